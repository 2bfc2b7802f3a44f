#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ButtonPlus;
} // namespace platform

// The search controls of the main window: the prompt, the search box and the search button
// with its drop-down of search modes, and lower in the same column the option frame
// FramePlus4 with the area box, the area search and the search conditions. It owns these
// controls; the searches themselves are the main window's (searchRequested,
// modeItemChosen and the buttons' clicks).
class SearchPanelView : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanelView(QWidget* parent);

    QLabel* Label1 = nullptr;              // the prompt of the search mode
    QLineEdit* Area = nullptr;             // the search box
    platform::ButtonPlus* combo = nullptr; // search button with the search modes

    // The option frame, a child of the same column.
    QGroupBox* FramePlus4 = nullptr;
    QComboBox* Combo1 = nullptr;                  // the area box
    QCheckBox* Check1 = nullptr;                  // in the area above
    QCheckBox* Check2 = nullptr;                  // in the chosen time slots
    QCheckBox* Check6 = nullptr;                  // DIRAD OZAV conditions
    platform::ButtonPlus* ButtonPlus2 = nullptr;  // area search
    platform::ButtonPlus* ButtonPlus9 = nullptr;  // DIRAD OZAV dialog
    platform::ButtonPlus* ButtonPlus3 = nullptr;  // time-slot picker
    platform::ButtonPlus* ButtonPlus10 = nullptr; // the area finder, "찾기"

    // Builds the option frame on the panel's parent. The window calls it once the panes
    // above the frame stand, so the focus moves through the column from top to bottom.
    void createOptionFrame();

signals:
    // The search button, or Enter in the search box.
    void searchRequested();
    // Drop-down item 1 to 7.
    void modeItemChosen(int item);
};
