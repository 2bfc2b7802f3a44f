#pragma once

#include "app/ui/list_tabs.h"
#include "common/sort_turns.h"
#include "preview/selected_course.h"

#include <QFont>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QMenu;
class QTimer;

namespace platform {
class ButtonPlus;
class CourseListModel;
class vbalGrid;
} // namespace platform

// The course lists of the main window (`SSTab1`): the search results, the timetable list and
// the favourites, each on its tab with its copy of the search options, its menu and the
// menu's timer, and header sorting. It keeps these controls to itself: what the student does
// in them is a signal, and the main window decides; what they show is set by typed calls.
class CourseListsView : public ListTabs {
    Q_OBJECT
public:
    enum Tab { SearchResultTab = 0, TimetableTab = 1, FavouritesTab = 2 };

    explicit CourseListsView(QWidget* parent);

    // The course number shown in the detail panel (" " while blank): a list's menu and the
    // timetable list's double click act only on a course shown.
    void setShownCourse(std::function<QString()> shownCourse);

    static preview::CourseList courseList(int tab);

    // ---- Set-up and looks ------------------------------------------------------------------
    // The fourteen columns of every list, once at start-up.
    void setupColumns();
    // The lists' colours and grid lines.
    void applyLook();
    // Painting of all three lists on or off.
    void setRedraw(bool on);
    // Painting of one list on or off; keys wait while a list does not paint.
    void setPainting(preview::CourseList list, bool on);
    // Where the lists stand on their tabs (the same place on each).
    void setListGeometry(const QRect& at);
    // Tab pictures: the tab's caption raised (the tab shown) or dimmed.
    const QPixmap& tabImage(int tab, bool active) const;

    // ---- What a list holds (rows counted from 1) --------------------------------------------
    int rowCount(preview::CourseList list) const;
    // The fourteen texts and four numbers of a row; nullopt for a row that does not exist.
    std::optional<CourseListRow> row(preview::CourseList list, int row) const;
    // Every row in the order shown; empty when a row cannot be read whole.
    QList<CourseListRow> rows(preview::CourseList list) const;
    // The course number (column 1) of every row in the order shown.
    QStringList courseNumbers(preview::CourseList list) const;
    void appendRows(preview::CourseList list, const QList<CourseListRow>& rows);
    // The list shows these rows in place of its own.
    void showRows(preview::CourseList list, const QList<CourseListRow>& rows);
    void removeRow(preview::CourseList list, int row);
    void clearRows(preview::CourseList list);
    void setCellText(preview::CourseList list, int row, int column, const QString& text);
    // Row `row` with the entry's fourteen texts and four numbers.
    void writeRow(preview::CourseList list, int row, const CourseListRow& entry);
    // The selected row, 0 when none.
    int selectedRow(preview::CourseList list) const;
    // Selects the row (0 deselects); a selection change is signalled as a course chosen.
    void selectRow(preview::CourseList list, int row);
    void deselect(preview::CourseList list);

    // ---- The search results -------------------------------------------------------------------
    // An empty result list for a new search, its rows in the query's order: no sort
    // indicator.
    void startSearchResults();
    // The model a search fills.
    platform::CourseListModel& searchResultModel() const;
    // The font the search results are drawn in.
    QFont searchResultFont() const;
    // A user-defined block as the only search result, in row 1.
    void showUserBlock(const CourseListRow& row);

    // ---- The options standing on every tab -------------------------------------------------
    // "빈 시간대에서만 검색": its copies follow each other.
    bool freeSlotsOnly() const;
    // "결과 내"; a copy ticked or unticked is signalled, and the window sets all copies.
    bool withinResults() const;
    void setWithinResults(bool ticked);

    // ---- Events ------------------------------------------------------------------------------
    // A tab was clicked or set: the tab pictures, and no selection left in another list.
    void SSTab1_Click(int previousTab);
    // Header clicks: sort by the column, ascending and descending by turns.
    void grdThis_ColumnClick(int column);
    void grdthis12_ColumnClick(int column);
    void grdthisi_ColumnClick(int column);
    // A press in a list; the right button arms the list's menu (x, y in the list's viewport
    // pixels).
    void courseListMouseDown(preview::CourseList list, Qt::MouseButton button, int x, int y,
                             bool& proceed);
    // An item of a list's menu chosen.
    void MNUlist1_Click(int index);
    void MNUlist2_Click(int index);
    void MNUlist3_Click(int index);
    // The caption of item `index` of every list's menu.
    void setMenuItemCaption(int index, const QString& caption);

signals:
    // A row of a list became the selected one.
    void courseChosen(preview::CourseList list, int row);
    // Item `index` of a list's menu.
    void menuItemChosen(preview::CourseList list, int index);
    // The timetable list's double click or Delete key on the course shown.
    void removeAsked();
    // The double click or the Insert key in the search results or the favourites on the
    // course shown.
    void addAsked();
    // A header of a list was clicked; the list is sorted right after.
    void headerClicked(preview::CourseList list);
    // A list was sorted by a header click: its rows are in another order.
    void listSorted(preview::CourseList list);
    // After SSTab1_Click: the tab shown, and the one shown before.
    void switched(int previousTab, int shownTab);
    // A copy of "결과 내" was ticked or unticked.
    void withinResultsToggled(bool ticked);
    // "검색 중단".
    void stopSearchClicked();
    // The add-user-block button.
    void userBlockClicked();

private:
    void createLists();
    void createMenus();
    platform::vbalGrid* list(preview::CourseList list) const;
    void showListMenu(QMenu* menu, QTimer* timer);
    void sortList(preview::CourseList list, int column);

    platform::vbalGrid* grdThis = nullptr;   // the search results, tab 0
    platform::vbalGrid* grdthis12 = nullptr; // the timetable list, tab 1
    platform::vbalGrid* grdthisi = nullptr;  // the favourites, tab 2
    // Options that stand on every tab, one copy per tab.
    QCheckBox* Check3 = nullptr;                 // free slots only, tab 0
    QCheckBox* Check4 = nullptr;                 // tab 1
    QCheckBox* Check5 = nullptr;                 // tab 2
    QCheckBox* Check7 = nullptr;                 // within results, tab 0
    QCheckBox* Check8 = nullptr;                 // tab 1
    QCheckBox* Check9 = nullptr;                 // tab 2
    platform::ButtonPlus* ButtonPlus5 = nullptr; // stop a running search
    platform::ButtonPlus* ButtonPlus4 = nullptr; // add a user-defined block
    // The lists' menus and their timers (50 ms, armed by a right press).
    QMenu* MNUlist1TOP = nullptr;
    QMenu* MNUlist2TOP = nullptr;
    QMenu* MNUlist3TOP = nullptr;
    QTimer* Timer5 = nullptr;
    QTimer* Timer6 = nullptr;
    QTimer* Timer7 = nullptr;
    // Tab pictures, active and inactive: tab 0 Image2/Image3, tab 1 Image4/Image5,
    // tab 2 Image1/Image6.
    QPixmap Image1, Image2, Image3, Image4, Image5, Image6;

    std::function<QString()> m_shownCourse;
    // The header-click turns of the three lists, by tab.
    std::array<SortTurns, TabCount> m_sortTurns;
    // PopupX and PopupY: the last right press that armed a menu, in that list's viewport.
    QPoint m_popupPosition;
    platform::vbalGrid* m_popupList = nullptr;
};
