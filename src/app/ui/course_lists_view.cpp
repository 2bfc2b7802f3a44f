/*
 * Builds and runs the three course lists on the main window's tabs: the search results, the
 * timetable list and the favourites. The constructor creates each tab's grid and its two option
 * check boxes, the search tab's two buttons and the six tab pictures, then the right-click menus
 * and their timers. list() maps a CourseList to its grid. What the student does in the lists
 * leaves as signals, while the typed methods write, read and select rows. A right press records
 * where it happened and starts a single-shot timer that opens that list's menu; tab clicks swap
 * the tab pictures and clear selections.
 */
#include "app/ui/course_lists_view.h"

#include "app/ui/button_pictures.h"
#include "app/ui/course_list_look.h"
#include "common/colours.h"
#include "common/course_list_row.h"
#include "platform/course_list_model.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/list_menus.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>

namespace {

using namespace controls;
using preview::CourseList;

const QString FreeSlotsOnly = QStringLiteral("빈 시간대에서만 검색");
const QString FreeSlotsOnlyTip =
    QStringLiteral("현재 시간표에 있는 강의를 제외하고 비어 있는 시간대에서만 강의를 검색합니다.");
const QString WithinResults = QStringLiteral("결과 내");
const QString WithinResultsTip = QStringLiteral("직전에 입력하였던 검색 조건 하에서 재검색합니다.");

// A list's menu opens once the press that asked for it has been handled.
constexpr int MenuDelayMs = 50;
// The menu opens a little below and right of the press.
const QPoint MenuOffset(10, 10);

// Entries captioned "-" become separators. Every other entry becomes an action that carries its
// entry index as data, which is what setMenuItemCaption matches on and what click receives when
// the action is triggered.
QMenu* listMenu(QWidget* parent, const char* name, CourseList list,
                const std::function<void(int)>& click) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    for (const timetable::ListMenuEntry& entry : timetable::listMenuEntries(list)) {
        if (entry.caption == u"-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.caption);
        action->setData(entry.index);
        // parent is the connection's context, so the connection goes away with parent.
        QObject::connect(action, &QAction::triggered, parent,
                         [click, index = entry.index] { click(index); });
    }
    return menu;
}

QTimer* menuTimer(QObject* parent, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // Single-shot, so one right press opens the menu at most once.
    timer->setInterval(MenuDelayMs);
    timer->setSingleShot(true);
    return timer;
}

struct ListColumn {
    const char* header;
    int width;
};

// The columns of every course list, in the order of CourseListRow's keys.
const std::array<ListColumn, CourseListRow::CellCount> ListColumns{{
    {"학수번호", 80},
    {"교과목명", 160},
    {"교수명", 60},
    {"학년", 40},
    {"이수", 40},
    {"학점", 40},
    {"강의시간", 120},
    {"강의실", 60},
    {"영역 (개설학과)", 270},
    {"제한인원", 100},
    {"수강인원", 65},
    {"폐강인원", 65},
    {"수강구분", 65},
    {"비고", 180},
}};

constexpr int ListRowHeight = 20;
// Each of these values has the same byte in all three positions, so whatever byte order
// colourFromBgr reads, they stay the same greys.
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 ListText = 0x404040;
constexpr quint32 GridLines = 0xE0E0E0;

void setupList(platform::vbalGrid* list) {
    // The batch lives until the function returns, so every column definition below happens inside
    // it.
    const platform::vbalGrid::ColumnBatch batch(*list);
    for (std::size_t i = 0; i < ListColumns.size(); ++i) {
        list->defineColumn(QString::fromLatin1(CourseListRow::Keys.at(i)),
                           QString::fromUtf8(ListColumns.at(i).header), ListColumns.at(i).width,
                           Qt::AlignCenter);
    }
    centreColumnsButName(*list);
    // The key column is looked up by its key "fullnum" among the columns just defined, so this
    // call must come after the loop.
    list->setKeyColumn(list->columnIndex(QStringLiteral("fullnum")));
    list->setDefaultRowHeight(ListRowHeight);
}

void setListLook(platform::vbalGrid* list) {
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, colourFromBgr(White));
    // AlternateBase equals Base, so alternate rows are not banded.
    colours.setColor(QPalette::AlternateBase, colourFromBgr(White));
    colours.setColor(QPalette::Text, colourFromBgr(ListText));
    list->setPalette(colours);
    list->setGridLineColour(colourFromBgr(GridLines));
}

} // namespace

CourseListsView::CourseListsView(QWidget* parent)
    : ListTabs(parent), m_shownCourse([] { return QStringLiteral(" "); }) {
    setGeometry(0, 0, 680, 113);
    createLists();
    createMenus();
    connect(this, &ListTabs::tabClicked, this, &CourseListsView::SSTab1_Click);
}

void CourseListsView::createLists() {
    // Pointers to the member pointers let one loop fill grdThis, Check3 and the rest; element i of
    // each array belongs to tab i.
    std::array<platform::vbalGrid**, TabCount> lists{&grdThis, &grdthis12, &grdthisi};
    const std::array<const char*, TabCount> names{"grdThis", "grdthis12", "grdthisi"};
    std::array<QCheckBox**, TabCount> freeSlots{&Check3, &Check4, &Check5};
    std::array<QCheckBox**, TabCount> within{&Check7, &Check8, &Check9};
    const std::array<const char*, TabCount> freeNames{"Check3", "Check4", "Check5"};
    const std::array<const char*, TabCount> withinNames{"Check7", "Check8", "Check9"};
    for (int tab = 0; tab < TabCount; ++tab) {
        QWidget* onPage = page(tab);
        *lists.at(tab) = named(new platform::vbalGrid(onPage), names.at(tab));
        (*lists.at(tab))->setGeometry(0, tw(360), tw(10200), tw(1335));
        *freeSlots.at(tab) =
            checkBox(onPage, freeNames.at(tab), FreeSlotsOnly, QRect(368, 3, 126, 18));
        (*freeSlots.at(tab))->setToolTip(FreeSlotsOnlyTip);
        *within.at(tab) =
            checkBox(onPage, withinNames.at(tab), WithinResults, QRect(498, 3, 62, 18));
        (*within.at(tab))->setToolTip(WithinResultsTip);
    }
    QWidget* results = page(SearchResultTab);
    ButtonPlus5 =
        button(results, "ButtonPlus5", QStringLiteral("검색 중단"), QRect(562, 1, 78, 22));
    ButtonPlus4 = button(results, "ButtonPlus4", QString(), QRect(644, 1, 32, 22));
    ButtonPlus4->setIcon(buttonpictures::userBlock());
    ButtonPlus4->setToolTip(QStringLiteral("사용자 정의 시간대를 추가합니다."));

    Image2 = ::tabPicture(QStringLiteral("검색 결과"), true, font());
    Image3 = ::tabPicture(QStringLiteral("검색 결과"), false, font());
    Image4 = ::tabPicture(QStringLiteral("시간표"), true, font());
    Image5 = ::tabPicture(QStringLiteral("시간표"), false, font());
    Image1 = ::tabPicture(QStringLiteral("관심 강의"), true, font());
    Image6 = ::tabPicture(QStringLiteral("관심 강의"), false, font());
    setTabPicture(SearchResultTab, Image2);
    setTabPicture(TimetableTab, Image5);
    setTabPicture(FavouritesTab, Image6);

    for (int tab = 0; tab < TabCount; ++tab) {
        // Each grid is tied to its CourseList through courseList(tab), so a selection change emits
        // courseChosen for that list and a press goes to courseListMouseDown.
        const CourseList shown = courseList(tab);
        platform::vbalGrid* grid = list(shown);
        connect(grid, &platform::vbalGrid::selectionChange, this,
                [this, shown](int row, int) { emit courseChosen(shown, row); });
        connect(
            grid, &platform::vbalGrid::mouseDown, this,
            [this, shown](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y,
                          bool& proceed) { courseListMouseDown(shown, button, x, y, proceed); });
    }
    connect(grdThis, &platform::vbalGrid::columnClick, this, &CourseListsView::grdThis_ColumnClick);
    connect(grdthis12, &platform::vbalGrid::columnClick, this,
            &CourseListsView::grdthis12_ColumnClick);
    connect(grdthisi, &platform::vbalGrid::columnClick, this,
            &CourseListsView::grdthisi_ColumnClick);

    for (platform::vbalGrid* adding : {grdThis, grdthisi}) {
        connect(adding, &platform::vbalGrid::doubleClick, this, [this] {
            // The right button is read from the application's button state when the double click
            // arrives; doubleClickActs then decides from it and the shown course.
            const bool rightButton = QGuiApplication::mouseButtons() & Qt::RightButton;
            if (timetable::doubleClickActs(m_shownCourse(), rightButton))
                emit addAsked();
        });
        // Only the search results and the favourites add. The key is looked up once per list,
        // here, when the connection is made.
        const int addKey = timetable::listEditingKey(adding == grdThis ? CourseList::SearchResults
                                                                       : CourseList::Favourites);
        connect(adding, &platform::vbalGrid::keyDown, this,
                [this, adding, addKey](int key, Qt::KeyboardModifiers, bool& proceed) {
                    // Keys wait while the list is being filled.
                    if (!adding->redraw()) {
                        // A key pressed while the list is not painting goes no further and asks
                        // for nothing.
                        proceed = false;
                        return;
                    }
                    if (key == addKey)
                        emit addAsked();
                });
    }
    connect(grdthis12, &platform::vbalGrid::doubleClick, this, [this] {
        const bool rightButton = QGuiApplication::mouseButtons() & Qt::RightButton;
        if (timetable::doubleClickActs(m_shownCourse(), rightButton))
            emit removeAsked();
    });
    connect(grdthis12, &platform::vbalGrid::keyDown, this,
            [this](int keyCode, Qt::KeyboardModifiers, bool& proceed) {
                // In the timetable list proceed follows redraw(), and the removal key emits
                // removeAsked.
                proceed = grdthis12->redraw();
                if (keyCode == timetable::listEditingKey(CourseList::TimetableList))
                    emit removeAsked();
            });

    // One state shown on every tab: each copy gives its value to the others.
    const std::array<QCheckBox*, TabCount> freeSlotCopies{Check3, Check4, Check5};
    for (QCheckBox* freeSlots : freeSlotCopies) {
        // Ticking one copy sets the others. setChecked emits toggled only when the state changes,
        // so the copies settle after one pass instead of re-triggering each other without end.
        connect(freeSlots, &QCheckBox::toggled, this, [freeSlotCopies](bool on) {
            for (QCheckBox* copy : freeSlotCopies)
                copy->setChecked(on);
        });
    }
    for (QCheckBox* within : {Check7, Check8, Check9})
        connect(within, &QCheckBox::toggled, this, &CourseListsView::withinResultsToggled);
    connect(ButtonPlus5, &QPushButton::clicked, this, &CourseListsView::stopSearchClicked);
    connect(ButtonPlus4, &QPushButton::clicked, this, &CourseListsView::userBlockClicked);
}

void CourseListsView::createMenus() {
    MNUlist1TOP = listMenu(this, "MNUlist1TOP", CourseList::SearchResults,
                           [this](int index) { MNUlist1_Click(index); });
    MNUlist2TOP = listMenu(this, "MNUlist2TOP", CourseList::TimetableList,
                           [this](int index) { MNUlist2_Click(index); });
    MNUlist3TOP = listMenu(this, "MNUlist3TOP", CourseList::Favourites,
                           [this](int index) { MNUlist3_Click(index); });
    Timer5 = menuTimer(this, "Timer5");
    Timer6 = menuTimer(this, "Timer6");
    Timer7 = menuTimer(this, "Timer7");
    // Each timer opens its own list's menu at the position stored by the last arming press.
    connect(Timer5, &QTimer::timeout, this, [this] { showListMenu(MNUlist1TOP, Timer5); });
    connect(Timer6, &QTimer::timeout, this, [this] { showListMenu(MNUlist2TOP, Timer6); });
    connect(Timer7, &QTimer::timeout, this, [this] { showListMenu(MNUlist3TOP, Timer7); });
}

void CourseListsView::setShownCourse(std::function<QString()> shownCourse) {
    m_shownCourse = std::move(shownCourse);
}

platform::vbalGrid* CourseListsView::list(CourseList list) const {
    switch (list) {
    case CourseList::TimetableList:
        return grdthis12;
    case CourseList::Favourites:
        return grdthisi;
    default:
        // SearchResults and any other value map to the search results grid.
        return grdThis;
    }
}

CourseList CourseListsView::courseList(int tab) {
    // Any tab number other than 1 or 2 maps to the search results, matching list()'s fallback.
    return tab == TimetableTab    ? CourseList::TimetableList
           : tab == FavouritesTab ? CourseList::Favourites
                                  : CourseList::SearchResults;
}

// After a switch no selection out of view remains, and the list shown keeps its selection
// only when it was shown before.
void CourseListsView::SSTab1_Click(int previousTab) {
    const int shown = tab();
    // A click on the tab already shown keeps that list's selection. For example, clicking tab 2
    // while on tab 2 leaves the favourites selection, but arriving at tab 2 from tab 0 clears it.
    // The other two lists are always cleared.
    const bool changed = previousTab != shown;
    switch (shown) {
    case FavouritesTab:
        if (changed)
            grdthisi->deselectAll();
        grdThis->deselectAll();
        grdthis12->deselectAll();
        // Only the tab shown gets its raised picture; the other two get their dimmed ones.
        setTabPicture(SearchResultTab, Image3);
        setTabPicture(TimetableTab, Image5);
        setTabPicture(FavouritesTab, Image1);
        break;
    case TimetableTab:
        grdThis->deselectAll();
        grdthisi->deselectAll();
        if (changed)
            grdthis12->deselectAll();
        setTabPicture(SearchResultTab, Image3);
        setTabPicture(TimetableTab, Image4);
        setTabPicture(FavouritesTab, Image6);
        break;
    default:
        grdthis12->deselectAll();
        grdthisi->deselectAll();
        if (changed)
            grdThis->deselectAll();
        setTabPicture(SearchResultTab, Image2);
        setTabPicture(TimetableTab, Image5);
        setTabPicture(FavouritesTab, Image6);
        break;
    }
    emit switched(previousTab, shown);
}

void CourseListsView::grdThis_ColumnClick(int column) {
    sortList(CourseList::SearchResults, column);
}

void CourseListsView::grdthis12_ColumnClick(int column) {
    sortList(CourseList::TimetableList, column);
}

void CourseListsView::grdthisi_ColumnClick(int column) {
    sortList(CourseList::Favourites, column);
}

// A header click sorts the list by that column alone, ascending and descending by turns;
// each list keeps the turns of its columns for the life of the program.
void CourseListsView::sortList(CourseList shown, int column) {
    emit headerClicked(shown);
    // The list's own SortTurns gives the order for this click on this column.
    const Qt::SortOrder order = m_sortTurns.at(std::size_t(shown)).take(column);
    // The wait cursor is pushed for the sort alone; each setOverrideCursor needs its
    // restoreOverrideCursor, or the cursor stays changed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list(shown)->sortRows(column, order);
    QApplication::restoreOverrideCursor();
    emit listSorted(shown);
}

void CourseListsView::courseListMouseDown(CourseList shown, Qt::MouseButton button, int x, int y,
                                          bool& proceed) {
    platform::vbalGrid* grid = list(shown);
    QTimer* timer = shown == CourseList::SearchResults   ? Timer5
                    : shown == CourseList::TimetableList ? Timer6
                                                         : Timer7;
    // A press goes on only while the list paints, in the same way keys wait.
    proceed = grid->redraw();
    // rightPressOpensMenu decides from the button, the selected row and the shown course.
    // Otherwise nothing is armed and no menu opens.
    if (!timetable::rightPressOpensMenu(button, grid->selectedRow(), m_shownCourse()))
        return;
    // The position and grid are kept for showListMenu, which runs later, when the timer fires.
    m_popupPosition = QPoint(x, y);
    m_popupList = grid;
    timer->start();
}

void CourseListsView::showListMenu(QMenu* menu, QTimer* timer) {
    // Before any arming press m_popupList is null, and the view itself serves as the origin. A
    // press at (30, 40) in the viewport opens the menu at (40, 50), mapped to screen coordinates.
    const QWidget* at = m_popupList ? m_popupList->viewport() : static_cast<QWidget*>(this);
    // exec returns only once the menu has closed.
    menu->exec(at->mapToGlobal(m_popupPosition + MenuOffset));
    timer->stop();
}

void CourseListsView::MNUlist1_Click(int index) {
    emit menuItemChosen(CourseList::SearchResults, index);
}

void CourseListsView::MNUlist2_Click(int index) {
    emit menuItemChosen(CourseList::TimetableList, index);
}

void CourseListsView::MNUlist3_Click(int index) {
    emit menuItemChosen(CourseList::Favourites, index);
}

void CourseListsView::setMenuItemCaption(int index, const QString& caption) {
    // All three menus are searched, so every list's item with this index gets the caption.
    // Separators carry no index and are skipped, and an index no item has changes nothing.
    for (QMenu* menu : {MNUlist1TOP, MNUlist2TOP, MNUlist3TOP}) {
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->data().toInt() == index)
                item->setText(caption);
        }
    }
}

void CourseListsView::setupColumns() {
    for (platform::vbalGrid* each : {grdThis, grdthis12, grdthisi})
        setupList(each);
}

void CourseListsView::applyLook() {
    for (platform::vbalGrid* each : {grdThis, grdthis12, grdthisi})
        setListLook(each);
}

void CourseListsView::setRedraw(bool on) {
    for (platform::vbalGrid* each : {grdThis, grdthis12, grdthisi})
        each->setRedraw(on);
}

void CourseListsView::setPainting(CourseList shown, bool on) {
    list(shown)->setRedraw(on);
}

void CourseListsView::setListGeometry(const QRect& at) {
    for (platform::vbalGrid* each : {grdThis, grdthis12, grdthisi})
        each->setGeometry(at);
}

const QPixmap& CourseListsView::tabImage(int tab, bool active) const {
    switch (tab) {
    case TimetableTab:
        return active ? Image4 : Image5;
    case FavouritesTab:
        return active ? Image1 : Image6;
    default:
        return active ? Image2 : Image3;
    }
}

int CourseListsView::rowCount(CourseList shown) const {
    return list(shown)->rows();
}

std::optional<CourseListRow> CourseListsView::row(CourseList shown, int row) const {
    return list(shown)->courseListRow(row);
}

QList<CourseListRow> CourseListsView::rows(CourseList shown) const {
    // When the model cannot give the rows whole, the result is an empty list rather than a partial
    // one.
    return list(shown)->listModel()->courseListRows().value_or(QList<CourseListRow>());
}

QStringList CourseListsView::courseNumbers(CourseList shown) const {
    const platform::vbalGrid* grid = list(shown);
    QStringList numbers;
    // Rows run from 1 to rows(); column 1 holds the course number.
    for (int row = 1; row <= grid->rows(); ++row)
        numbers << grid->cellText(row, 1);
    return numbers;
}

void CourseListsView::appendRows(CourseList shown, const QList<CourseListRow>& rows) {
    list(shown)->appendRows(rows);
}

void CourseListsView::showRows(CourseList shown, const QList<CourseListRow>& rows) {
    // Clearing first makes the list hold exactly these rows, with none of its own left.
    list(shown)->clearRows();
    list(shown)->appendRows(rows);
}

void CourseListsView::removeRow(CourseList shown, int row) {
    list(shown)->removeRow(row);
}

void CourseListsView::clearRows(CourseList shown) {
    list(shown)->clearRows();
}

void CourseListsView::setCellText(CourseList shown, int row, int column, const QString& text) {
    list(shown)->setCellText(row, column, text);
}

void CourseListsView::writeRow(CourseList shown, int row, const CourseListRow& entry) {
    platform::vbalGrid* grid = list(shown);
    // Cell texts go to columns 1 to CellCount and the data numbers to columns 1 to DataCount, each
    // read from index column - 1.
    for (int column = 1; column <= CourseListRow::CellCount; ++column)
        grid->setCellText(row, column, entry.cells.at(std::size_t(column - 1)));
    for (int column = 1; column <= CourseListRow::DataCount; ++column)
        grid->setCellData(row, column, entry.data.at(std::size_t(column - 1)));
}

int CourseListsView::selectedRow(CourseList shown) const {
    return list(shown)->selectedRow();
}

void CourseListsView::selectRow(CourseList shown, int row) {
    list(shown)->setSelectedRow(row);
}

void CourseListsView::deselect(CourseList shown) {
    list(shown)->deselectAll();
}

void CourseListsView::startSearchResults() {
    grdThis->clearRows();
    // The rows come in the query's order, whatever the list was sorted by.
    grdThis->horizontalHeader()->setSortIndicatorShown(false);
}

platform::CourseListModel& CourseListsView::searchResultModel() const {
    return *grdThis->listModel();
}

QFont CourseListsView::searchResultFont() const {
    return grdThis->font();
}

void CourseListsView::showUserBlock(const CourseListRow& row) {
    constexpr int CourseNameColumn = 2;
    // The result list is emptied so the block stands alone in row 1.
    grdThis->clearRows();
    for (int column = 1; column <= CourseListRow::CellCount; ++column) {
        const QString& text = row.cells.at(std::size_t(column - 1));
        // The name column is written with plain text and keeps its column alignment; every other
        // cell is centred explicitly.
        if (column == CourseNameColumn)
            grdThis->setCellText(1, column, text);
        else
            grdThis->setCell(1, column, text, Qt::AlignCenter);
    }
    for (int column = 1; column <= CourseListRow::DataCount; ++column)
        grdThis->setCellData(1, column, row.data.at(std::size_t(column - 1)));
}

bool CourseListsView::freeSlotsOnly() const {
    // The copies are kept equal, so tab 0's copy speaks for all three.
    return Check3->isChecked();
}

bool CourseListsView::withinResults() const {
    // Tab 0's copy is read. The three copies agree only as far as setWithinResults has set them.
    return Check7->isChecked();
}

void CourseListsView::setWithinResults(bool ticked) {
    for (QCheckBox* copy : {Check7, Check8, Check9})
        copy->setChecked(ticked);
}
