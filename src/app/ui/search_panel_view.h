#pragma once

#include "search/search_mode.h"
#include "search/search_options.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ButtonPlus;
} // namespace platform

namespace settings {
struct FavouriteAreas;
} // namespace settings

// The search controls of the main window: the prompt, the search box and the search button
// with its drop-down of search modes, and lower in the same column the option frame with
// the area box, the area search and the search conditions. It keeps these controls to
// itself: it tells what the student asks for by its signals and shows what it is given by
// its calls. The searches themselves are the window's.
class SearchPanelView : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanelView(QWidget* parent);

    // Builds the option frame on the panel's parent. The window calls it once the panes
    // above the frame stand, so the focus moves through the column from top to bottom.
    void createOptionFrame();
    // The option frame moves down by `by` pixels (the taller layouts).
    void moveOptionFrameDown(int by);

    // ---- The search box and the search modes ---------------------------------------------
    QString searchText() const;
    void setSearchText(const QString& text);
    // The focus to the search box, its text as it is; or with its whole text selected.
    void focusSearchBox();
    void selectSearchText();
    // The prompt above the search box for the mode chosen.
    void showModePrompt(search::SearchMode mode);
    // One more item at the end of the search button's drop-down.
    void addModeItem(const QString& caption);

    // ---- The area box --------------------------------------------------------------------
    QString areaText() const;
    // The box's text, as the student could have typed it: "'" and "[" never stay in it.
    void setAreaText(const QString& text);
    // The focus to the area box with its whole text selected.
    void focusAreaBox();
    QStringList areaEntries() const;
    void setAreaEntry(int index, const QString& text);
    // The areas of the track the caption names and the favourite areas, with the box's
    // design text shown.
    void fillAreaBox(const QString& caption);
    // New favourite areas into their slots at the end of the box, where it has them.
    void replaceFavouriteAreas(const QString& caption, const settings::FavouriteAreas& areas);

    // ---- The search conditions -----------------------------------------------------------
    // The conditions ticked here and the area box's text; the rest of the options (the
    // filters, the list tabs' boxes) are left at their defaults for the window to fill in.
    search::SearchOptions options() const;
    void setAreaOption(bool ticked);
    void setTimeSlotOption(bool ticked);
    void setSmartLifeOption(bool ticked);

signals:
    // The search button, or Enter in the search box, with the box's text.
    void textSearchAsked(const QString& text);
    // Drop-down item 1 to 7.
    void modeItemChosen(int item);
    // "위 영역의 강좌 목록 보기", or Enter in the area box (which then keeps the focus).
    void areaSearchAsked();
    // "찾기", or a free favourite-area slot chosen from the area box.
    void areaFinderAsked();
    // "특정 시간대 선택 검색".
    void timeSlotPickerAsked();
    // "DIRAD OZAV! 조건 설정".
    void smartLifeDialogAsked();
    // "위 영역에서 검색하기" or "선택된 시간대에서 검색하기" ticked (not unticked).
    void areaOptionTicked();
    void timeSlotOptionTicked();

private:
    void areaTextEdited();
    void areaEntryChosen();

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
};
