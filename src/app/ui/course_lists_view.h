#pragma once

#include "app/ui/list_tabs.h"
#include "common/sort_turns.h"
#include "preview/selected_course.h"

#include <QPixmap>
#include <array>
#include <functional>

class QCheckBox;
class QMenu;
class QTimer;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

// The course lists of the main window (`SSTab1`): the search results, the timetable list and
// the favourites, each on its tab with its copy of the search options, its menu and the
// menu's timer, and header sorting. It owns these controls; what a click means for the
// timetable or the detail panel is a signal, and the main window decides.
class CourseListsView : public ListTabs {
    Q_OBJECT
public:
    enum Tab { SearchResultTab = 0, TimetableTab = 1, FavouritesTab = 2 };

    explicit CourseListsView(QWidget* parent);

    // The course number shown in the detail panel (" " while blank): a list's menu and the
    // timetable list's double click act only on a course shown.
    void setShownCourse(std::function<QString()> shownCourse);

    platform::vbalGrid* list(preview::CourseList list) const;
    // The fourteen columns of every list, once at start-up.
    void setupColumns();
    // The lists' colours and grid lines.
    void applyLook();
    // Painting of all three lists on or off.
    void setRedraw(bool on);
    static preview::CourseList courseList(int tab);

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

private:
    void createLists();
    void createMenus();
    void showListMenu(QMenu* menu, QTimer* timer);
    void sortList(preview::CourseList list, int column);

    std::function<QString()> m_shownCourse;
    // The header-click turns of the three lists, by tab.
    std::array<SortTurns, TabCount> m_sortTurns;
    // PopupX and PopupY: the last right press that armed a menu, in that list's viewport.
    QPoint m_popupPosition;
    platform::vbalGrid* m_popupList = nullptr;
};
