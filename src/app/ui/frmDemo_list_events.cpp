#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/timetable_view.h"

#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/block_menu.h"
#include "timetable/list_menus.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <memory>

// The course lists' own events that edit the timetable: the timetable list's double click
// and Delete key, the right press that opens a list's menu, and the three list menus. Every
// action is on the course shown in the detail panel. Also where the editing menus are built
// and the editing events of the lists, the timetable grid and the remove button connected.

namespace {

using preview::CourseList;

// A list's menu opens once the press that asked for it has been handled.
constexpr int MenuDelayMs = 50;
// The menu opens a little below and right of the press.
const QPoint MenuOffset(10, 10);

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
        QObject::connect(action, &QAction::triggered, parent,
                         [click, index = entry.index] { click(index); });
    }
    return menu;
}

QTimer* menuTimer(QObject* parent, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(MenuDelayMs);
    timer->setSingleShot(true);
    return timer;
}

// The search by professor leaves the name search and an empty box behind. A search waiting
// for a running one to stop reads the box and the mode only when it starts, so they change
// after that.
void afterProfessorSearch(frmDemo& w) {
    const auto reset = [&w] {
        w.searchSession.mode = search::SearchMode::CourseName;
        w.searchPanel->Area->clear();
    };
    if (!w.Timer1->isActive()) {
        reset();
        return;
    }
    auto started = std::make_shared<QMetaObject::Connection>();
    *started = QObject::connect(w.Timer1, &QTimer::timeout, &w, [&w, started, reset] {
        if (w.Timer1->isActive())
            return;
        QObject::disconnect(*started);
        reset();
    });
}

} // namespace

void frmDemo::createEditingActions() {
    for (const QString& caption : timetable::blockMenuCaptions()) {
        const int index = int(MNUContextTOP->actions().size());
        if (caption == u"-") {
            MNUContextTOP->addSeparator();
            continue;
        }
        QAction* action = MNUContextTOP->addAction(caption);
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { MNUContext_Click(index); });
    }
    connect(FramePlus1, &DetailPanelView::removeClicked, this, &frmDemo::command3_Click);

    MNUlist1TOP = listMenu(this, "MNUlist1TOP", CourseList::SearchResults,
                           [this](int index) { MNUlist1_Click(index); });
    MNUlist2TOP = listMenu(this, "MNUlist2TOP", CourseList::TimetableList,
                           [this](int index) { MNUlist2_Click(index); });
    MNUlist3TOP = listMenu(this, "MNUlist3TOP", CourseList::Favourites,
                           [this](int index) { MNUlist3_Click(index); });
    Timer5 = menuTimer(this, "Timer5");
    Timer6 = menuTimer(this, "Timer6");
    Timer7 = menuTimer(this, "Timer7");
    connect(Timer5, &QTimer::timeout, this, &frmDemo::Timer5_Timer);
    connect(Timer6, &QTimer::timeout, this, &frmDemo::Timer6_Timer);
    connect(Timer7, &QTimer::timeout, this, &frmDemo::Timer7_Timer);

    const std::pair<platform::vbalGrid*, CourseList> lists[] = {
        {grdThis, CourseList::SearchResults},
        {grdthis12, CourseList::TimetableList},
        {grdthisi, CourseList::Favourites}};
    for (const auto& [grid, list] : lists) {
        connect(grid, &platform::vbalGrid::mouseDown, this,
                [this, list](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y,
                             bool& proceed) { courseListMouseDown(list, button, x, y, proceed); });
    }
    connect(grdthis12, &platform::vbalGrid::doubleClick, this, &frmDemo::grdthis12_DblClick);
    connect(grdthis12, &platform::vbalGrid::keyDown, this, &frmDemo::grdthis12_KeyDown);

    connect(backbox->grdthis2, &platform::vbalGrid::selectionChange, this,
            &frmDemo::grdthis2_SelectionChange);
    connect(backbox->grdthis2, &platform::vbalGrid::doubleClick, this, &frmDemo::grdthis2_DblClick);
    connect(backbox->grdthis2, &platform::vbalGrid::mouseDown, this, &frmDemo::grdthis2_MouseDown);
}

void frmDemo::grdthis12_DblClick() {
    const bool rightButton = QGuiApplication::mouseButtons() & Qt::RightButton;
    if (timetable::doubleClickActs(FramePlus1->labelnum->text(), rightButton))
        command3_Click();
}

void frmDemo::grdthis12_KeyDown(int keyCode, Qt::KeyboardModifiers, bool& proceed) {
    proceed = grdthis12->redraw();
    if (keyCode == timetable::listEditingKey(CourseList::TimetableList))
        command3_Click();
}

void frmDemo::courseListMouseDown(CourseList list, Qt::MouseButton button, int x, int y,
                                  bool& proceed) {
    platform::vbalGrid* grid = list == CourseList::SearchResults   ? grdThis
                               : list == CourseList::TimetableList ? grdthis12
                                                                   : grdthisi;
    QTimer* timer = list == CourseList::SearchResults   ? Timer5
                    : list == CourseList::TimetableList ? Timer6
                                                        : Timer7;
    proceed = grid->redraw();
    if (!timetable::rightPressOpensMenu(button, grid->selectedRow(), FramePlus1->labelnum->text()))
        return;
    popupPosition = QPoint(x, y);
    popupList = grid;
    timer->start();
}

void frmDemo::Timer5_Timer() {
    showListMenu(MNUlist1TOP, Timer5);
}

void frmDemo::Timer6_Timer() {
    showListMenu(MNUlist2TOP, Timer6);
}

void frmDemo::Timer7_Timer() {
    showListMenu(MNUlist3TOP, Timer7);
}

void frmDemo::showListMenu(QMenu* menu, QTimer* timer) {
    const QWidget* at = popupList ? popupList->viewport() : static_cast<QWidget*>(m_canvas);
    menu->exec(at->mapToGlobal(popupPosition + MenuOffset));
    timer->stop();
}

void frmDemo::MNUlist1_Click(int index) {
    listMenuClick(CourseList::SearchResults, index);
}

void frmDemo::MNUlist2_Click(int index) {
    listMenuClick(CourseList::TimetableList, index);
}

void frmDemo::MNUlist3_Click(int index) {
    listMenuClick(CourseList::Favourites, index);
}

void frmDemo::listMenuClick(CourseList list, int index) {
    switch (index) {
    case timetable::AddOrRemoveItem:
        if (list == CourseList::TimetableList)
            command3_Click();
        else
            command2_Click();
        break;
    case timetable::FavouriteItem:
        if (list == CourseList::Favourites)
            ButtonPlus8_Click();
        else
            ButtonPlus7_Click();
        break;
    case timetable::SyllabusItem:
        ButtonPlus1->click();
        break;
    case timetable::CommunitySearchItem:
        emit FramePlus1->ButtonPlus6->mouseButton(Qt::LeftButton, Qt::NoModifier, 100, 10);
        break;
    case timetable::SameNameItem:
        searchPanel->Area->setText(FramePlus1->Labelname->text());
        searchSession.mode = search::SearchMode::CourseName;
        combo_Click();
        break;
    case timetable::SameProfessorItem:
        if (!timetable::professorSearchable(FramePlus1->Labelprof->text()))
            break;
        searchPanel->Area->setText(FramePlus1->Labelprof->text());
        searchSession.mode = search::SearchMode::Professor;
        combo_Click();
        afterProfessorSearch(*this);
        break;
    default:
        break;
    }
}
