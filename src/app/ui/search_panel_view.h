#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace platform {
class ButtonPlus;
} // namespace platform

// The text search of the main window: the prompt, the search box and the search button
// with its drop-down of search modes. It owns these controls; the search itself is the
// main window's (searchRequested, modeItemChosen).
class SearchPanelView : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanelView(QWidget* parent);

    QLabel* Label1 = nullptr;              // the prompt of the search mode
    QLineEdit* Area = nullptr;             // the search box
    platform::ButtonPlus* combo = nullptr; // search button with the search modes

signals:
    // The search button, or Enter in the search box.
    void searchRequested();
    // Drop-down item 1 to 7.
    void modeItemChosen(int item);
};
