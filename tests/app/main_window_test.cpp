/*
 * Starts the main window on screens of different heights and checks its layout, the timetable grid
 * and blocks, and the three fourteen-column lists. It also covers collapsing and resizing, the
 * detail panel, the drop menus, the search prompts, status painting and tab switching. MainWindow
 * adds a screen height to StartedMainWindow and reports the menu bar's height, since the window
 * sizes include the menu while the cases' content heights do not. ListTabsTest gives every list a
 * selected row, fills the detail panel and shows preview blocks before each test, so that a tab
 * switch has something to clear.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/list_tabs.h"
#include "app/ui/pane_layout.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/timetable_geometry.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "preview/selected_course.h"
#include "search/search_mode.h"
#include "support/label_fit.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A main window started on a fresh data folder (no catalog: the first-run question is
// answered No) on a screen of the given height.
class MainWindow : public testsupport::StartedMainWindow {
public:
    explicit MainWindow(int screenHeight) : StartedMainWindow({.screenHeight = screenHeight}) {}

    // Expected window heights are the content height plus this value.
    int menuHeight() const { return w->menuBar()->sizeHint().height(); }
};

// One screen height with the layout it should choose, the content height below the menu bar,
// whether the page scroll bar shows, and that bar's height.
struct ScreenCase {
    int height;
    app::ScreenLayout kind;
    int contentHeight;
    bool paged;
    int scrollBarHeight;
};

class MainWindowLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MainWindowLayoutTest, KeyGeometryOfTheLayout) {
    const ScreenCase& c = GetParam();
    MainWindow m(c.height);
    frmDemo& w = *m.w;
    ASSERT_TRUE(m.started);
    EXPECT_EQ(w.paneLayout().chosen().kind, c.kind);
    EXPECT_TRUE(w.paneLayout().ready());
    // Never narrower than the minimum, which the tall layout's design width is below.
    EXPECT_EQ(w.size(), QSize(938, c.contentHeight + m.menuHeight()));
    EXPECT_EQ(w.minimumSize(), QSize(938, 518 + m.menuHeight()));
    // The status strip is the bottom 21 pixels of the content; for example, on the 1080 screen y =
    // 894 - 21 = 873.
    EXPECT_EQ(w.status().geometry(), QRect(0, c.contentHeight - 21, 938, 21));

    // The lists are 200 pixels taller than designed; the timetable sits below them. The
    // tall layout has no page scroll bar, and the width the minimum adds goes to the lists.
    const int wider = c.paged ? 0 : 18;
    EXPECT_EQ(w.lists().geometry(), QRect(0, 0, 680 + wider, 313));
    // Each list starts 24 pixels down, under the tab pictures, and fills the remaining 289 of the
    // lists' 313.
    for (platform::vbalGrid* list : {testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"),
                                     testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"),
                                     testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")})
        EXPECT_EQ(list->geometry(), QRect(0, 24, 680 + wider, 289));
    // The lists cover rows 0 to 312, so the timetable starting at 312 overlaps them by one row of
    // pixels.
    EXPECT_EQ(w.timetableView().geometry(), QRect(0, 312, 681, 561));
    EXPECT_EQ(testsupport::timetableGrid(w)->geometry(), QRect(0, 0, 681, 561));
    EXPECT_EQ(testsupport::child<QFrame>(w, "fraOptions")->geometry(),
              QRect(688 + wider, 0, 225, 860));

    // isVisibleTo(&w) is used so the check holds whether or not the window itself is on screen.
    EXPECT_EQ(testsupport::child<QScrollBar>(w, "Scrollbar")->isVisibleTo(&w), c.paged);
    if (c.paged) {
        EXPECT_EQ(testsupport::child<QScrollBar>(w, "Scrollbar")->geometry(),
                  QRect(920, 0, 17, c.scrollBarHeight));
    }
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1"))
                  ->isVisibleTo(&w),
              c.paged);
    // listdown1 appears only once the lists are collapsed, so it starts hidden on every screen.
    EXPECT_FALSE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listdown1"))
            ->isVisibleTo(&w));
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1"))
                  ->geometry(),
              QRect(658, 0, 23, 21));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainWindowLayoutTest,
    ::testing::Values(ScreenCase{1080, app::ScreenLayout::Tall, 894, false, 665},
                      ScreenCase{900, app::ScreenLayout::Compact, 694, true, 665},
                      ScreenCase{700, app::ScreenLayout::Short, 518, true, 487}));

TEST(MainWindow, TimetableGridMatchesTheBlockGeometry) {
    MainWindow m(1080);
    platform::vbalGrid& grid = *testsupport::timetableGrid(*m.w);
    ASSERT_EQ(grid.columns(), 7);
    // The grid has one label column 77 wide followed by six columns of 97.
    EXPECT_EQ(grid.columnWidth(0), 77);
    for (int column = 1; column < 7; ++column)
        EXPECT_EQ(grid.columnWidth(column), 97);
    EXPECT_EQ(grid.defaultRowHeight(), 19);
    EXPECT_EQ(grid.rows(), 28);
    EXPECT_EQ(grid.columnKey(1), "kyoshi");
    EXPECT_EQ(grid.keyColumn(), 1);

    // Every cell lies under the block that placement draws for it.
    const QPoint viewport = grid.viewport()->geometry().topLeft();
    // Rows 1, 11 and 28 and columns 2 and 7 sample the first, a middle and the last row, and the
    // first and last block columns. Grid calls are 0-based, hence row - 1 and column - 1, while
    // blockRect takes the 1-based numbers.
    for (int row : {1, 11, 28}) {
        for (int column : {2, 7}) {
            const QRect cell(viewport.x() + grid.columnViewportPosition(column - 1),
                             viewport.y() + grid.rowViewportPosition(row - 1),
                             grid.columnWidth(column - 1), grid.rowHeight(row - 1));
            const QRect block = TimetableGeometry::blockRect(column, row, row);
            EXPECT_EQ(cell.top(), block.top()) << row << "," << column;
            EXPECT_EQ(cell.height(), block.height());
            // Left edges may differ by one pixel; tops, heights and widths must match exactly.
            EXPECT_LE(std::abs(cell.left() - block.left()), 1);
            EXPECT_EQ(cell.width(), block.width());
        }
    }
    // Column 1 holds the row labels: row 15 a period label and row 28 a clock time. Row 10 has
    // empty block columns.
    EXPECT_EQ(grid.cellText(15, 1), "7교시");
    EXPECT_EQ(grid.cellText(28, 1), "21:00");
    for (int column = 2; column <= 7; ++column)
        EXPECT_EQ(grid.cellText(10, column), "");
}

TEST(MainWindow, ListsHaveTheFourteenColumns) {
    MainWindow m(1080);
    const QStringList headers{
        "학수번호", "교과목명",        "교수명",   "학년",     "이수",     "학점",     "강의시간",
        "강의실",   "영역 (개설학과)", "제한인원", "수강인원", "폐강인원", "수강구분", "비고"};
    // Widths pair with the headers by index: for example, the name column, the second, is 160
    // wide.
    const QList<int> widths{80, 160, 60, 40, 40, 40, 120, 60, 270, 100, 65, 65, 65, 180};
    for (platform::vbalGrid* list :
         {testsupport::child<platform::vbalGrid>(m.w->lists(), "grdThis"),
          testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthis12"),
          testsupport::child<platform::vbalGrid>(m.w->lists(), "grdthisi")}) {
        ASSERT_EQ(list->columns(), 14);
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
            EXPECT_EQ(list->columnWidth(i), widths[i]);
        }
        EXPECT_EQ(list->keyColumn(), 1);
        EXPECT_EQ(list->defaultRowHeight(), 20);
        EXPECT_TRUE(list->redraw());
    }
}

TEST(MainWindow, BlocksWaitHiddenOnTheTimetable) {
    MainWindow m(1080);
    for (int i = 0; i < TimetableView::BlockCount; ++i) {
        platform::ButtonPlus* block = testsupport::timetableBlock(*m.w, i);
        EXPECT_EQ(block->parentWidget(), &m.w->timetableView());
        EXPECT_FALSE(block->isVisibleTo(m.w.get()));
        // Blocks 0 to 64 have a face colour set and the rest do not; block 0 is white and block 64
        // draws its text in dark grey.
        EXPECT_EQ(block->faceColorSet(), i <= 64) << i;
        EXPECT_TRUE(block->wrapAnywhere()) << i;
    }
    EXPECT_EQ(testsupport::timetableBlock(*m.w, 0)->faceColor(), 0xFFFFFFu);
    EXPECT_EQ(testsupport::timetableBlock(*m.w, 64)->textColor(), QColor(0x40, 0x40, 0x40));
}

TEST(MainWindow, CollapsingAndExpandingTheListsMovesTheTimetable) {
    MainWindow m(900);
    frmDemo& w = *m.w;
    // Each button has its arrow by the time it is seen.
    EXPECT_FALSE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1"))
            ->icon()
            .isNull());
    // Collapsing hides listup1 and shows listdown1, with its arrow. The lists shrink by 145, from
    // 313 to 168, and their grids from 289 to 144, keeping the 24-pixel tab row. The timetable
    // follows them up to 167, again overlapping them by one pixel.
    QTest::mouseClick(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1")),
        Qt::LeftButton);
    EXPECT_TRUE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listdown1"))
            ->isVisibleTo(&w));
    EXPECT_FALSE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listdown1"))
            ->icon()
            .isNull());
    EXPECT_FALSE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1"))
            ->isVisibleTo(&w));
    EXPECT_EQ(w.lists().height(), 168);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->height(), 144);
    EXPECT_EQ(w.timetableView().y(), 167);

    // Expanding restores the designed heights of 313 and 289 and the timetable's y of 312.
    QTest::mouseClick(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listdown1")),
        Qt::LeftButton);
    EXPECT_EQ(w.lists().height(), 313);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->height(), 289);
    EXPECT_EQ(w.timetableView().y(), 312);
    EXPECT_TRUE(
        testsupport::child<platform::ButtonPlus>(w.timetableView(), QStringLiteral("listup1"))
            ->isVisibleTo(&w));
}

TEST(MainWindow, ResizingFollowsTheRightEdgeAndGivesTheListsTheHeight) {
    MainWindow m(900);
    frmDemo& w = *m.w;
    // Growing by 100 wide and 40 high moves the options frame from 688 to 788. The lists go from
    // 680 by 313 to 780 by 353, and their grids gain the same 40 (289 to 329). The timetable moves
    // down 40, to 352. The scroll bar moves to x 1020 and grows from 665 to 705. The timetable
    // grid keeps its 681 by 561.
    w.resize(w.width() + 100, w.height() + 40);
    EXPECT_EQ(testsupport::child<QFrame>(w, "fraOptions")->x(), 788);
    EXPECT_EQ(w.lists().size(), QSize(780, 353));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->height(), 329);
    EXPECT_EQ(w.timetableView().y(), 352);
    EXPECT_EQ(testsupport::child<QScrollBar>(w, "Scrollbar")->geometry(), QRect(1020, 0, 17, 705));
    EXPECT_EQ(w.status().bar()->x(), 892);
    EXPECT_EQ(testsupport::timetableGrid(w)->size(), QSize(681, 561));
}

TEST(MainWindow, DetailPanelMakesRoomForTheRemarkAndButtons) {
    MainWindow m(1080);
    frmDemo& w = *m.w;
    // On the 1080 screen the remark label, the two community buttons and the controls below the
    // panel all get room: Labeljungwon stays hidden while labelbigo2, ButtonPlus6 and ButtonPlus7
    // show.
    EXPECT_EQ(w.detailPanel().geometry(), QRect(8, 96, 209, 367));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->y(), 227);
    EXPECT_TRUE(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->isVisibleTo(&w));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->y(), 67);
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2")->y(), 280);
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus6")->y(), 336);
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus6"));
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus7"));
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w, "ButtonPlus1")->y(), 376);
    EXPECT_EQ(testsupport::child<QGroupBox>(w, "FramePlus2")->y(), 469);
    EXPECT_EQ(testsupport::child<QGroupBox>(w, "FramePlus4")->y(), 581);
    EXPECT_FALSE(testsupport::child<QLabel>(w.detailPanel(), "Labeljungwon")->isVisibleTo(&w));
}

// A course with long texts: each wraps within its label, the room list without a blank
// breaking after its commas, and no label runs into another control.
TEST(MainWindow, DetailPanelLabelsFitTheirWrappedTexts) {
    MainWindow m(1080);
    DetailPanelView& panel = m.w->detailPanel();
    preview::DetailPanel course;
    course.number = QStringLiteral("GEDU123-01");
    course.name = QStringLiteral("창의적사고와문제해결 세미나");
    course.professor = QStringLiteral("김철수, 이영희");
    course.credits = QStringLiteral("3");
    course.time = QStringLiteral("월1,2,3,4,5,6,7,8,9,10");
    course.rooms = QStringLiteral("공학관B101,공학관B102,인문관301");
    course.remark = QStringLiteral("영어강의, 팀 프로젝트 있음");
    panel.show(course);
    testsupport::expectLabelsFitClearOfControls(panel);
    // The room list must come through unchanged, with no blanks added after its commas to help it
    // wrap.
    EXPECT_EQ(testsupport::child<QLabel>(panel, "Labelwhere")->text(), course.rooms);
}

TEST(MainWindow, DropMenusHoldTheSearchModesAndTheCommunitySearches) {
    MainWindow m(1080);
    // Menu items are numbered from 1, so captions 1 and 7 are the first and last of the seven
    // search modes.
    ASSERT_EQ(testsupport::child<platform::ButtonPlus>(*m.w, "combo")->menuItemCount(), 7);
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(*m.w, "combo")->menuItemCaption(1),
              "과목명으로 찾기");
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(*m.w, "combo")->menuItemCaption(7),
              "개설학과명으로 찾기");
    ASSERT_EQ(testsupport::child<platform::ButtonPlus>(m.w->detailPanel(), "ButtonPlus6")
                  ->menuItemCount(),
              2);
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(m.w->detailPanel(), "ButtonPlus6")
                    ->menuItemCaption(1)
                    .endsWith(" 강의명 검색"));
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(m.w->detailPanel(), "ButtonPlus6")
                    ->menuItemCaption(2)
                    .endsWith(" 교수명 검색"));
}

TEST(MainWindow, EverySearchPromptFitsAboveTheSearchBox) {
    MainWindow m(1080);
    frmDemo& w = *m.w;
    QLabel* prompt = testsupport::child<QLabel>(w, "Label1");
    EXPECT_LE(prompt->geometry().bottom(), testsupport::child<QLineEdit>(w, "Area")->y())
        << "the prompt stays clear of the box";
    // Each mode is chosen by triggering its menu action, which must set the prompt to that mode's
    // text.
    const QList<QAction*> modes =
        testsupport::child<platform::ButtonPlus>(w, "combo")->dropMenu()->actions();
    ASSERT_EQ(modes.size(), 7);
    for (int item = 1; item <= 7; ++item) {
        modes.at(item - 1)->trigger();
        const QString text = search::searchModePrompt(*search::searchModeOfItem(item));
        ASSERT_EQ(prompt->text(), text) << item;
        // The needed rectangle is measured with the label's own font, alignment and word wrap
        // within its contents rect. The 7-point floor below keeps the fit from being reached with
        // an unreadably small font.
        const QRect needed = QFontMetrics(prompt->font())
                                 .boundingRect(prompt->contentsRect(),
                                               int(prompt->alignment()) | Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), prompt->contentsRect().height()) << item;
        EXPECT_LE(needed.width(), prompt->contentsRect().width()) << item;
        EXPECT_GE(prompt->font().pointSizeF(), 7.0) << item << ": still readable";
    }
}

// ---- Status strip -----------------------------------------------------------------------

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts paint events on the watched object but never stops them, so the status strip still
    // paints.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(MainWindow, StatusIsPaintedBeforeTheCallerGoesOn) {
    MainWindow m(1080);
    PaintCounter counter;
    m.w->status().installEventFilter(&counter);
    QStringList seen;
    QObject::connect(&m.w->status(), &StatusStrip::textChanged,
                     [&](const QString& text) { seen << text; });
    // setText must paint before it returns, so exactly one paint is counted per call. textChanged
    // must fire for each new text, the empty one included.
    m.w->status().setText("긴 작업 중");
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(m.w->status().text(), "긴 작업 중");
    m.w->status().setText("");
    EXPECT_EQ(counter.paints, 2);
    EXPECT_EQ(m.w->status().text(), "");
    EXPECT_EQ(seen, QStringList({"긴 작업 중", ""}));
}

// ---- List tabs --------------------------------------------------------------------------

class ListTabsTest : public ::testing::Test {
protected:
    // Each list gets one row, "A-1", which is selected. The panel is filled, and every seventh
    // preview block from FirstPreviewBlock is shown with the preview cursor at 70. This gives a
    // switch selections, panel text and preview blocks to clear.
    void SetUp() override {
        for (platform::vbalGrid* list :
             {testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"),
              testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"),
              testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")}) {
            list->appendRow();
            list->setCellText(1, 1, "A-1");
            list->setSelectedRow(1);
        }
        fillPanel();
        for (int i = TimetableView::FirstPreviewBlock; i < TimetableView::BlockCount; i += 7)
            testsupport::timetableBlock(w, i)->show();
        w.timetableView().setPreviewCursor(70);
    }
    void fillPanel() {
        testsupport::child<QLabel>(w.detailPanel(), "labelnum")->setText("A-1");
        testsupport::child<QLabel>(w.detailPanel(), "Labelname")->setText("강의");
        testsupport::child<QLabel>(w.detailPanel(), "Labelname")->setToolTip("강의");
        testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->setText("비고");
    }
    bool previewHidden() const {
        for (int i = TimetableView::FirstPreviewBlock; i < TimetableView::BlockCount; ++i) {
            if (testsupport::timetableBlock(w, i)->isVisibleTo(&w))
                return false;
        }
        // The preview counts as hidden only when no preview block is visible and the cursor is
        // back at NoPreviewBlock.
        return w.timetableView().previewCursor() == TimetableView::NoPreviewBlock;
    }
    bool panelEmpty() const {
        // An emptied panel has a single blank in the number and name labels but nothing at all in
        // the remark label.
        return testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text() == " " &&
               testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text() == " " &&
               testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text().isEmpty();
    }
    // Counts the tabs whose shown picture has the same cache key as their active image; after any
    // switch exactly one should.
    int activePictures() const {
        const std::array<QPixmap, 3> active{
            w.lists().tabImage(0, true), w.lists().tabImage(1, true), w.lists().tabImage(2, true)};
        int count = 0;
        for (int tab = 0; tab < 3; ++tab)
            count += w.lists().tabPicture(tab).cacheKey() == active.at(tab).cacheKey();
        return count;
    }

    // m is declared before w, so it is built first; w is bound to the window that m owns.
    MainWindow m{1080};
    frmDemo& w = *m.w;
};

TEST_F(ListTabsTest, SwitchingHidesThePreviewDeselectsAndEmptiesThePanel) {
    w.lists().setTab(CourseListsView::FavouritesTab);
    // FavouritesTab is index 2.
    EXPECT_EQ(w.lists().tab(), 2);
    EXPECT_TRUE(previewHidden());
    EXPECT_TRUE(panelEmpty());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 0);
    // The chosen tab shows its active image and the others show their inactive ones.
    EXPECT_EQ(w.lists().tabPicture(2).cacheKey(), w.lists().tabImage(2, true).cacheKey());
    EXPECT_EQ(w.lists().tabPicture(0).cacheKey(), w.lists().tabImage(0, false).cacheKey());
    EXPECT_EQ(activePictures(), 1);

    // From the favourites to the timetable: the favourite's selection goes too.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->setSelectedRow(1);
    fillPanel();
    w.lists().setTab(CourseListsView::TimetableTab);
    EXPECT_TRUE(panelEmpty());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 0);
    EXPECT_EQ(w.lists().tabPicture(1).cacheKey(), w.lists().tabImage(1, true).cacheKey());
    EXPECT_EQ(activePictures(), 1);
}

TEST_F(ListTabsTest, SameTabKeepsTheListInViewAndThePanel) {
    // Running the click handler with the tab already shown still hides the preview but keeps the
    // search list's selection and the panel. The other lists stay deselected.
    w.lists().SSTab1_Click(CourseListsView::SearchResultTab);
    EXPECT_TRUE(previewHidden());
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->selectedRow(), 1);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), "A-1");
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 0);
    EXPECT_EQ(activePictures(), 1);
}

TEST_F(ListTabsTest, ClickingATabPictureRunsTheSwitch) {
    // The point (130, 10) in the lists view falls on the tab pictures over tab 1; mapFrom turns it
    // into the strip's own coordinates for the click.
    QWidget* strip = w.lists().childAt(130, 10);
    ASSERT_NE(strip, nullptr);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->mapFrom(&w.lists(), QPoint(130, 10)));
    EXPECT_EQ(w.lists().tab(), 1);
    EXPECT_TRUE(panelEmpty());
    EXPECT_TRUE(w.lists().page(1)->isVisible());
    EXPECT_FALSE(w.lists().page(0)->isVisible());

    // Clicking the tab already shown runs the switch with the same tab before and after.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->setSelectedRow(1);
    fillPanel();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->mapFrom(&w.lists(), QPoint(130, 10)));
    // With the same tab before and after, the selection and the panel survive the click.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->selectedRow(), 1);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), "A-1");
}

TEST_F(ListTabsTest, EachTabShowsItsOwnOptionCopies) {
    // Check3 shows on the first tab and Check4 is hidden there. The favourites tab shows Check5
    // and Check9 and hides Check3.
    EXPECT_TRUE(testsupport::child<QCheckBox>(w.lists(), "Check3")->isVisible());
    EXPECT_FALSE(testsupport::child<QCheckBox>(w.lists(), "Check4")->isVisible());
    w.lists().setTab(CourseListsView::FavouritesTab);
    EXPECT_TRUE(testsupport::child<QCheckBox>(w.lists(), "Check5")->isVisible());
    EXPECT_TRUE(testsupport::child<QCheckBox>(w.lists(), "Check9")->isVisible());
    EXPECT_FALSE(testsupport::child<QCheckBox>(w.lists(), "Check3")->isVisible());
}

} // namespace
