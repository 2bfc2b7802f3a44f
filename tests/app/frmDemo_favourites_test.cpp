/*
 * Drives the real main window through the favourites list: adding a favourite from the search
 * results or the timetable list, selecting it to show details and a preview on the timetable,
 * removing it, and carrying the list across restarts through the favourites file. Each test builds
 * a Session over its own data folder, starts the window, clicks grid cells and panel buttons, then
 * reads back grid rows, labels, preview blocks, files and the recorded message boxes. The
 * message-box count includes the first-run question asked at every start without an installed
 * catalog, so a count of one means no other message was shown. Scripted answers have to be queued
 * before the click that raises their box.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/colours.h"
#include "common/course_list_file.h"
#include "common/data_folder.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::shownPreviewBlocks;

using platform::MsgAnswer;
using platform::MsgIcon;

// One data folder in which the main window is started, closed and started again.
class Session : public testsupport::StartedMainWindow {
public:
    // Created with startNow false, so a test can write the favourites file or an installed catalog
    // into the folder before the window first starts.
    Session() : StartedMainWindow({.startNow = false}) {}

    // Starts the window; without a catalog the first-run question is answered No.
    frmDemo& start(bool catalogInstalled = false) {
        // With no catalog installed, start-up asks the first-run question, and it is answered No;
        // with one installed, no answer is queued.
        options.answers = startAnswers(catalogInstalled);
        EXPECT_TRUE(StartedMainWindow::start());
        return *w;
    }
    // Closes the window as the student does and starts it again.
    frmDemo& restart(bool catalogInstalled = false) {
        // Restarting closes the window the way a student does, so anything that is written at
        // closing reaches the folder before the next start reads it.
        EXPECT_TRUE(StartedMainWindow::restart(startAnswers(catalogInstalled)));
        return *w;
    }
    // Starts the window, start-up answering `answers`.
    frmDemo& startAnswering(const QList<MsgAnswer>& answers) {
        // Used when start-up asks more than one question, for example the first-run question
        // followed by a file-error box, answered in that order.
        options.answers = answers;
        EXPECT_TRUE(StartedMainWindow::start());
        return *w;
    }
    QString favouritesFile() const { return folder->file(QStringLiteral("Tavelor.fav")); }
    // The files of the data folder that keep a favourites file set aside.
    QStringList keptCopies() const {
        // The pattern needs at least one character after ".fav", so the favourites file itself is
        // never listed. Sorting by name lets tests compare the result with an ordered list.
        return QDir(datafolder::path())
            .entryList({QStringLiteral("Tavelor.fav?*")}, QDir::Files, QDir::Name);
    }
    // Counts every box shown since the session began, across restarts, so the first-run question
    // is included.
    size_t boxCount() const { return boxes.calls().size(); }
    const testsupport::MessageBoxCall& lastBox() const { return boxes.calls().back(); }

private:
    // An empty list means no start-up question is expected to need an answer.
    static QList<MsgAnswer> startAnswers(bool catalogInstalled) {
        return catalogInstalled ? QList<MsgAnswer>{} : QList<MsgAnswer>{MsgAnswer::No};
    }
};

// Builds a course row that differs only by number unless a time or rooms text is given.
CourseListRow courseRow(const QString& number, const QString& time = QStringLiteral("화5-2"),
                        const QString& rooms = QStringLiteral("A101")) {
    return testsupport::courseListRow({.number = number, .time = time, .rooms = rooms});
}

CourseListRow favouriteRow(const QString& number, const QString& time = QStringLiteral("화5-2"),
                           const QString& rooms = QStringLiteral("A101")) {
    // The data values match those of a row kept as a favourite. The last one is the semester stamp
    // that the start-up semester check compares.
    CourseListRow row = courseRow(number, time, rooms);
    row.data = {0, 40, 1101, 20141};
    return row;
}

void click(platform::vbalGrid* list, int row) {
    list->setFocus();
    // Grid rows are counted from 1, model rows from 0, hence row - 1; the click lands in the
    // centre of the first column's cell.
    const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Shows the course as a search result, selected with a click.
void showResult(frmDemo& w, const CourseListRow& row) {
    w.lists().setTab(CourseListsView::SearchResultTab);
    // Clearing first makes the given course row 1, so the click always selects it.
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->clearRows();
    testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->appendRows({row});
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis"), 1);
}

// Adds the course as a favourite from the search results, then removes it again.
void addThenRemoveFavourite(frmDemo& w, const CourseListRow& row) {
    showResult(w, row);
    // ButtonPlus7 adds the shown course to the favourites. The tab is then switched and row 1
    // clicked, which assumes the list was empty before, so the new favourite is its only row, and
    // ButtonPlus8 removes it.
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();
    w.lists().setTab(CourseListsView::FavouritesTab);
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), 1);
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->click();
}

// Fills the favourites list and selects one with a click.
void selectFavourite(frmDemo& w, const QList<CourseListRow>& rows, int row = 1) {
    w.lists().setTab(CourseListsView::FavouritesTab);
    // The rows are put in directly, so no favourites file is involved unless a later step writes
    // one.
    w.showFavourites(rows);
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), row);
}

QStringList favouriteNumbers(const frmDemo& w) {
    QStringList numbers;
    // Reads column 1, the course number, of every row in order.
    for (int row = 1; row <= testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows();
         ++row)
        numbers << testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellText(row, 1);
    return numbers;
}

// ---- Adding ------------------------------------------------------------------------------

TEST(AddingAFavourite, KeepsTheShownCourseWithTheCatalogSemester) {
    // A semester stamp of year "2014" and semester '2' should appear as 20142 in the fourth data
    // value of the kept row.
    Session s;
    frmDemo& w = s.start();
    w.applyCatalogStamp(catalog::CatalogStamp{QStringLiteral("2014"), QChar(u'2')});
    const CourseListRow first = courseRow(QStringLiteral("CSE2010-01"));
    showResult(w, first);
    ASSERT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus7"));
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->toolTip(),
              QStringLiteral("이 강의를 관심 강의 목록에 추가합니다."));

    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();

    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 1);
    const std::optional<CourseListRow> kept =
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->courseListRow(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cells, first.cells);
    // Only the last value comes from the catalog stamp; the others are what the add gives a row
    // from the search results.
    EXPECT_EQ(kept->data, (std::array<qint32, 4>{0x00FF8080, 40, 1101, 20142}));
    // Columns 1 and 14 are centred and column 2 keeps the default alignment; the restart test
    // checks that this look survives the file.
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellLook(1, 1).alignment,
        Qt::AlignCenter);
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellLook(1, 2).alignment,
        Qt::Alignment());
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellLook(1, 14).alignment,
        Qt::AlignCenter);
    // Nothing else changes: the tab, the selection, the preview, the file.
    EXPECT_EQ(w.lists().tab(), CourseListsView::SearchResultTab);
    // A selected row of 0 means the new favourite is not selected.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 0);
    // The preview of the shown search result, block 66, stays in place.
    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    // Adding writes nothing yet; the file is written when the window closes.
    EXPECT_FALSE(QFileInfo::exists(s.favouritesFile()));

    // With the stamp changed to '5', the next add stores 20145, so the stamp is read again at each
    // add and not fixed at start-up.
    w.applyCatalogStamp(catalog::CatalogStamp{QStringLiteral("2014"), QChar(u'5')});
    showResult(w, courseRow(QStringLiteral("MAT1010-02")));
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 2);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellData(2, 4), 20145);
    EXPECT_EQ(s.boxCount(), 1u); // the first-run question only
}

TEST(AddingAFavourite, ACourseKeptAlreadyIsRefused) {
    Session s;
    frmDemo& w = s.start();
    showResult(w, courseRow(QStringLiteral("CSE2010-01")));
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();
    // The same number with other texts is the same course.
    CourseListRow again = courseRow(QStringLiteral("CSE2010-01"), QStringLiteral("목1,2"));
    again.cells[1] = QStringLiteral("자료구조 (재수강)");
    showResult(w, again);
    // The duplicate warning needs an Ok answer queued before the click that raises it.
    s.boxes.expect(MsgAnswer::Ok);

    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();

    EXPECT_EQ(favouriteNumbers(w), QStringList{QStringLiteral("CSE2010-01")});
    // Column 7 still holds the first time text, so the refused row did not replace the kept one.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellText(1, 7),
              QStringLiteral("화5-2"));
    ASSERT_EQ(s.boxCount(), 2u);
    EXPECT_EQ(s.lastBox().text, QStringLiteral("이 강의는 이미 관심 과목에 등록되어 있습니다."));
    EXPECT_EQ(s.lastBox().title, QStringLiteral("중복 입력 불가"));
    EXPECT_EQ(s.lastBox().icon, MsgIcon::Exclamation);
}

TEST(AddingAFavourite, FromTheTimetableListKeepsTheBlockColour) {
    Session s;
    frmDemo& w = s.start();
    w.lists().setTab(CourseListsView::TimetableTab);
    CourseListRow entry = courseRow(QStringLiteral("MAT1010-02"), QStringLiteral("월1,2"));
    // Rows in the timetable list carry their own first two data values; these are copied into the
    // favourite rather than replaced.
    entry.data = {0x00ABCDEF, 30, 1101, 20141};
    testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->appendRows({entry});
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12"), 1);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("MAT1010-02"));

    // The button is found from the whole window here, not from the detail panel only.
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus7")->click();

    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellData(1, 1),
              0x00ABCDEF);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellData(1, 2), 30);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellText(1, 7),
              QStringLiteral("월1,2"));
}

TEST(AddingAFavourite, WithoutACourseShownIsRefused) {
    Session s;
    frmDemo& w = s.start();
    // Nothing has been shown yet, so the add raises an input-error box in place of adding a row.
    s.boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus7")->click();
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 0);
    ASSERT_EQ(s.boxCount(), 2u);
    EXPECT_EQ(s.lastBox().text, QStringLiteral("강의가 선택되지 않았습니다!"));
    EXPECT_EQ(s.lastBox().title, QStringLiteral("입력 오류"));
}

// ---- Selecting ---------------------------------------------------------------------------

TEST(SelectingAFavourite, ShowsItWithTheFavouritesButtonsAndPreviewsIt) {
    Session s;
    frmDemo& w = s.start();
    CourseListRow row = favouriteRow(QStringLiteral("CSE2010-01"), QStringLiteral("월1,2 월3"),
                                     QStringLiteral("A101"));
    // A null professor cell is shown as a single space both in the label and in the grid's column
    // 3.
    row.cells[2] = QString(); // a Null professor
    selectFavourite(w, {favouriteRow(QStringLiteral("MAT1010-02")), row}, 2);

    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("CSE2010-01"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelprof")->text(),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellText(2, 3),
              QStringLiteral(" "));
    // The two runs on the same day are merged for display into one text, while the tooltip keeps
    // the time as stored.
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("월1,2,3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->toolTip(),
              QStringLiteral("월1,2 월3"));
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(),
              QStringLiteral("전공기초"));
    // A selected favourite shows the remove button and the timetable add, and hides the favourite
    // add and command3.
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus8"));
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->toolTip(),
              QStringLiteral("이 강의를 관심 강의 목록에서 제외합니다."));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "ButtonPlus7"));
    EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
    EXPECT_FALSE(testsupport::panelButtonShown(w, "command3"));
    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
    // A worked block: Monday is at left 76, period 1 is at top 59, and three periods of 38 pixels
    // give a height of 114; every block is 97 wide.
    EXPECT_EQ(testsupport::timetableBlock(w, 66)->geometry(), QRect(76, 59, 97, 114));
    // redraw() reports true when the favourites grid is set to paint again after the selection.
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->redraw());
    ASSERT_TRUE(w.timetable().selected());
    EXPECT_EQ(w.timetable().selected()->source, preview::CourseList::Favourites);
    EXPECT_EQ(w.timetable().selected()->row.cells[0], QStringLiteral("CSE2010-01"));
    EXPECT_EQ(s.boxCount(), 1u);
}

// One expected preview block: its left, top and height in pixels and the room shown in its
// caption. The width is always 97, so it is not stored.
struct Block {
    int left;
    int top;
    int height;
    const char* room;
};

// One preview case, named by label: the time and rooms texts go in; the blocks and the rooms label
// text are what should come out.
struct GeometryCase {
    const char* label;
    const char* time;
    const char* rooms;
    QList<Block> blocks;
    const char* roomsShown;
};

// Lets GoogleTest print the case label when it reports a failing parameter.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.label;
}

class FavouritePreview : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FavouritePreview, DrawsTheBlocksOverTheTimetable) {
    const GeometryCase& c = GetParam();
    Session s;
    frmDemo& w = s.start();

    selectFavourite(w, {favouriteRow(QStringLiteral("CSE2010-01"), QString::fromUtf8(c.time),
                                     QString::fromUtf8(c.rooms))});

    QList<int> expected;
    // Preview blocks are numbered one after another from FirstPreviewBlock, in drawing order.
    for (int i = 0; i < c.blocks.size(); ++i)
        expected << TimetableView::FirstPreviewBlock + i;
    ASSERT_EQ(shownPreviewBlocks(w), expected);
    for (int i = 0; i < c.blocks.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::ButtonPlus* block =
            testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock + i);
        EXPECT_EQ(block->geometry(),
                  QRect(c.blocks[i].left, c.blocks[i].top, 97, c.blocks[i].height));
        // A caption is the course name, then a carriage return, then the room that the block was
        // given.
        EXPECT_EQ(block->caption(),
                  QStringLiteral("자료구조\r") + QString::fromUtf8(c.blocks[i].room));
        EXPECT_EQ(block->toolTip(), QStringLiteral("CSE2010-01  "));
        EXPECT_EQ(block->faceColor(), IdleBlockColour);
    }
    // The preview cursor moves on by one for each block drawn, counting from NoPreviewBlock.
    EXPECT_EQ(w.timetableView().previewCursor(),
              TimetableView::NoPreviewBlock + int(c.blocks.size()));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->text(),
              QString::fromUtf8(c.roomsShown));
    EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->redraw());
    EXPECT_EQ(s.boxCount(), 1u); // no message, not even for more than three runs of a day
}

// In these cases left is 76 plus 97 for each day after Monday (Wednesday 270, Thursday 367, Friday
// 464), top is 59 plus 38 for each period after the first, and height is 38 per period. For
// example, "월5-2" gives left 76, top 59 + 4 × 38 = 211, height 76.
INSTANTIATE_TEST_SUITE_P(
    OneThreeAndSixDayGroups, FavouritePreview,
    ::testing::Values(
        GeometryCase{"one", "월5-2", "공학관 301", {{76, 211, 76, "공학관 301"}}, "공학관 301"},
        GeometryCase{"one, three runs",
                     "목1,3,5",
                     "R",
                     {{367, 59, 38, "R"}, {367, 135, 38, "R"}, {367, 211, 38, "R"}},
                     "R"},
        GeometryCase{
            "one after merging", "월1 월3", "A,A", {{76, 59, 38, "A"}, {76, 135, 38, "A"}}, "A,A"},
        GeometryCase{"three",
                     "월1,2 수3,4 금5",
                     "A,B,C",
                     {{76, 59, 76, "A"}, {270, 135, 76, "B"}, {464, 211, 38, "C"}},
                     "A,B,C"},
        // The rooms run out at the third block: the second is captioned anew.
        GeometryCase{"three, two rooms",
                     "월1 수2 금3",
                     "A,B",
                     {{76, 59, 38, "A"}, {270, 97, 38, "A"}, {464, 135, 38, "B"}},
                     "A,A,B,B"},
        // Six DayGroups are drawn as one, in the column of the first day, from the number
        // at the start of each part between the commas: periods 1, 2, 4, 6, 8, 10 and 12.
        GeometryCase{"six",
                     "월1,2 화3,4 수5,6 목7,8 금9,10 토11,12",
                     "R",
                     {{76, 59, 76, "R"},
                      {76, 173, 38, "R"},
                      {76, 249, 38, "R"},
                      {76, 325, 38, "R"},
                      {76, 401, 38, "R"},
                      {76, 477, 38, "R"}},
                     "R"}));

TEST(SelectingAFavourite, ATakenCellOfTheFirstFiveDayGroupsGreysThePreview) {
    const QString six = QStringLiteral("월1,2 화3,4 수5,6 목7,8 금9,10 토11,12");
    // Each case puts one taken cell into the timetable's occupancy and gives the face colour that
    // every preview block should then have.
    const struct {
        const char* time;
        int row;
        int column;
        quint32 colour;
    } cases[] = {
        {"월1,2 수3,4 금5", 12, 6, ClashPreviewColour}, // Friday period 5
        {"월1,2 수3,4 금5", 13, 6, IdleBlockColour},
        {"월5-2", 14, 2, ClashPreviewColour},
        {"월5-2", 15, 2, IdleBlockColour},
        {nullptr, 19, 6, ClashPreviewColour}, // six DayGroups: Friday period 9
        {nullptr, 23, 7, IdleBlockColour},    // the sixth is not tested
    };
    // A single session serves all the cases, so each case clears its cell again before the next
    // one runs.
    Session s;
    frmDemo& w = s.start();
    for (const auto& c : cases) {
        // A null time stands for the six-DayGroup time text.
        const QString time = c.time ? QString::fromUtf8(c.time) : six;
        SCOPED_TRACE(testing::Message() << time.toStdString() << " " << c.row << "," << c.column);
        testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
            s.occupancy.setCell(c.row, c.column, QStringLiteral("MAT1010-02 "));
        });
        selectFavourite(w, {favouriteRow(QStringLiteral("CSE2010-01"), time)});
        const QList<int> shown = shownPreviewBlocks(w);
        // Checked so that the colour loop below cannot pass with no blocks at all.
        ASSERT_FALSE(shown.isEmpty());
        for (int index : shown)
            EXPECT_EQ(testsupport::timetableBlock(w, index)->faceColor(), c.colour) << index;
        testsupport::editTimetable(w, [&](timetable::TimetableState& s) {
            s.occupancy.setCell(c.row, c.column, QString());
        });
    }
}

TEST(SelectingAFavourite, APreviewThatCannotBeDrawnWarnsAndLeavesNoBlock) {
    // Each of these times should fail to be drawn; a fresh session per time keeps one failure from
    // leaking into the next.
    for (const char* time : {"월1,2,", "월13-2", "월1 화2 수x-2", "월 화"}) {
        SCOPED_TRACE(time);
        Session s;
        frmDemo& w = s.start();
        // The first favourite has a time that can be drawn, so selecting it shows block 66. This
        // proves the failing selection takes away a preview that was already shown.
        selectFavourite(w, {favouriteRow(QStringLiteral("MAT1010-02"), QStringLiteral("금1,2")),
                            favouriteRow(QStringLiteral("CSE2010-01"), QString::fromUtf8(time))});
        ASSERT_EQ(shownPreviewBlocks(w), QList<int>({66}));
        // The warning box is modal and is answered Ok.
        s.boxes.expect(MsgAnswer::Ok);

        click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), 2);

        EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
        EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
        EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->redraw());
        ASSERT_EQ(s.boxCount(), 2u);
        EXPECT_EQ(s.lastBox().title, QStringLiteral("스크롤 속도가 너무 빠릅니다!"));
        EXPECT_EQ(s.lastBox().text,
                  QStringLiteral("검색된 강의 리스트에서 과목을 다시 선택하여 주십시오.\r\n현재 "
                                 "화면에 잘못된 영역 표시가 나타날 수 있습니다.\r\n\r\n무시하시고 "
                                 "다시 강좌를 선택하여 주십시오."));
        EXPECT_EQ(s.lastBox().icon, MsgIcon::Exclamation);
        // The favourite stays shown and can be added or removed.
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
                  QStringLiteral("CSE2010-01"));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus8"));
    }
}

TEST(SelectingAFavourite, TimesWithoutAPreviewShowTheirMessageAndPaintTheListAgain) {
    const struct {
        const char* time;
        const char* name;
        // An empty title means no box is expected and no answer is queued.
        const char* title; // empty: no message
    } cases[] = {
        {"null", "자료구조", ""},        {"미정", "자료구조", "Tavelor"},
        {"월", "자료구조", "입력 불가"}, {"1,2", "자료구조", "입력 불가"},
        {"", "글쓰기(사이버강의)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        Session s;
        frmDemo& w = s.start();
        // Only the first character is tested, since an empty title is enough to say that no
        // message is expected.
        const bool message = *c.title != '\0';
        if (message)
            s.boxes.expect(MsgAnswer::Ok);
        CourseListRow row = favouriteRow(QStringLiteral("CSE2010-01"), QString::fromUtf8(c.time));
        // Only the empty-time case uses a different course name; all the other cases keep the same
        // name.
        row.cells[1] = QString::fromUtf8(c.name);

        selectFavourite(w, {row});

        EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
        EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
                  QString::fromUtf8(c.time));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus8"));
        EXPECT_TRUE(testsupport::panelButtonShown(w, "command2"));
        EXPECT_TRUE(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->redraw());
        ASSERT_EQ(s.boxCount(), message ? 2u : 1u);
        if (message) {
            EXPECT_EQ(s.lastBox().title, QString::fromUtf8(c.title));
        }
    }
}

TEST(SelectingAFavourite, UserBlockKeepsTheAreaBoxAndDropsTheRemark) {
    Session s;
    frmDemo& w = s.start();
    // The area box text is set before the selection, and the selection is expected to leave it
    // unchanged.
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("교양"));
    selectFavourite(w, {favouriteRow(QStringLiteral("99.999003"), QStringLiteral("수3,4"))});
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("교양"));
    // The remark label is emptied for this row.
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(), QString());
    EXPECT_EQ(shownPreviewBlocks(w), QList<int>({66}));
}

// ---- Removing ----------------------------------------------------------------------------

TEST(RemovingAFavourite, TheMiddleOneGoesAndTheNextIsShownWithoutPreview) {
    Session s;
    const QList<CourseListRow> kept = {
        favouriteRow(QStringLiteral("A-1")), favouriteRow(QStringLiteral("B-2")),
        favouriteRow(QStringLiteral("C-3"), QStringLiteral("월1,2 월3"), QStringLiteral("X,Y"))};
    // The favourites are saved before start-up, so the window loads them from the file.
    ASSERT_TRUE(courselistfile::save(s.favouritesFile(), kept));
    frmDemo& w = s.start();
    ASSERT_EQ(favouriteNumbers(w), QStringList({"A-1", "B-2", "C-3"}));
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), 2);
    ASSERT_EQ(shownPreviewBlocks(w), QList<int>({66}));

    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->click();

    EXPECT_EQ(favouriteNumbers(w), QStringList({"A-1", "C-3"}));
    // Row 2 is now C-3, so the selection stays on the same row number and moves to the next
    // favourite.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 2);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("C-3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral("월1,2 월3"));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelwhere")->text(),
              QStringLiteral("X,Y"));
    // The next favourite is shown in the panel, but no preview of it is drawn.
    EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus8"));
    ASSERT_TRUE(w.timetable().selected());
    EXPECT_EQ(w.timetable().selected()->row.cells[0], QStringLiteral("C-3"));
    // The file follows at closing.
    EXPECT_EQ(courselistfile::load(s.favouritesFile())->size(), 3);
    EXPECT_EQ(s.boxCount(), 1u);

    frmDemo& again = s.restart();
    // A restart with favourites in the file opens on the favourites tab.
    EXPECT_EQ(again.lists().tab(), CourseListsView::FavouritesTab);
    EXPECT_EQ(favouriteNumbers(again), QStringList({"A-1", "C-3"}));
    // The row after the removed one comes back with all its cells unchanged.
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")->courseListRow(2)->cells,
        kept[2].cells);
}

TEST(RemovingAFavourite, TheLastRowGoneShowsTheRowAboveIt) {
    Session s;
    frmDemo& w = s.start();
    selectFavourite(w, {favouriteRow(QStringLiteral("A-1")), favouriteRow(QStringLiteral("B-2"))},
                    2);
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus8")->click();
    EXPECT_EQ(favouriteNumbers(w), QStringList{"A-1"});
    // With the last row gone there is no next row, so the row above it is selected and shown.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->selectedRow(), 1);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("A-1"));
}

TEST(RemovingAFavourite, TheOnlyOneEmptiesTheListForGood) {
    Session s;
    ASSERT_TRUE(courselistfile::save(s.favouritesFile(), {favouriteRow(QStringLiteral("A-1"))}));
    frmDemo& w = s.start();
    click(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi"), 1);
    ASSERT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(),
              QStringLiteral("A-1"));

    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->click();

    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 0);
    // Emptying the list removes the file at once, not at closing as when rows remain.
    EXPECT_FALSE(QFileInfo::exists(s.favouritesFile()));
    // The panel labels fall back to a single space and the remark label to empty, and no course
    // stays selected.
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labeltimex")->text(),
              QStringLiteral(" "));
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelbigo2")->text(), QString());
    EXPECT_FALSE(w.timetable().selected());
    EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
    EXPECT_TRUE(testsupport::panelButtonShown(w, "ButtonPlus8"));
    EXPECT_EQ(s.boxCount(), 1u);

    // The button stays; a second click has no course to remove.
    s.boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->click();
    ASSERT_EQ(s.boxCount(), 2u);
    EXPECT_EQ(s.lastBox().text, QStringLiteral("강의가 선택되지 않았습니다!"));
    EXPECT_EQ(s.lastBox().title, QStringLiteral("입력 오류"));

    frmDemo& again = s.restart();
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")->rows(), 0);
    // With no favourites file, a restart opens on the search-result tab.
    EXPECT_EQ(again.lists().tab(), CourseListsView::SearchResultTab);
    EXPECT_FALSE(QFileInfo::exists(s.favouritesFile()));
}

TEST(RemovingAFavourite, AListFilledInThisRunEmptiesWithoutAFile) {
    Session s;
    frmDemo& w = s.start();
    // The favourites file did not exist when this run started, and removing the only row must not
    // create one.
    addThenRemoveFavourite(w, courseRow(QStringLiteral("CSE2010-01")));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 0);
    EXPECT_FALSE(QFileInfo::exists(s.favouritesFile()));
    EXPECT_EQ(s.boxCount(), 1u);
}

TEST(RemovingAFavourite, WhenTheFileCannotBeClearedItSaysSo) {
    Session s;
    frmDemo& w = s.start();
    // A directory with a child is made at the favourites file's path, so that path cannot be
    // removed as a file.
    ASSERT_TRUE(QDir().mkpath(QDir(s.favouritesFile()).filePath(QStringLiteral("inside"))));
    selectFavourite(w, {favouriteRow(QStringLiteral("A-1"))});
    s.boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus8")->click();
    // The list and panel are emptied even though the file could not be cleared; the failure is
    // only reported in a box.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 0);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), QStringLiteral(" "));
    ASSERT_EQ(s.boxCount(), 2u);
    EXPECT_EQ(s.lastBox().title, QStringLiteral("파일 오류"));
    EXPECT_EQ(s.lastBox().icon, MsgIcon::Exclamation);
}

// ---- Between runs ------------------------------------------------------------------------

TEST(FavouritesBetweenRuns, AddedFavouritesComeBackAfterARestart) {
    Session s;
    frmDemo& w = s.start();
    const CourseListRow first = courseRow(QStringLiteral("CSE2010-01"));
    const CourseListRow second = courseRow(QStringLiteral("MAT1010-02"), QStringLiteral("월1,3"));
    for (const CourseListRow& row : {first, second}) {
        showResult(w, row);
        testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();
    }
    // The look of the second row is noted before the restart, so it can be compared with the row
    // read back from the file.
    QList<Qt::Alignment> keptAlignments;
    for (int column = 1; column <= CourseListRow::CellCount; ++column)
        keptAlignments << testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                              ->cellLook(2, column)
                              .alignment;
    ASSERT_EQ(keptAlignments.at(0), Qt::AlignCenter);

    frmDemo& again = s.restart();

    EXPECT_EQ(again.lists().tab(), CourseListsView::FavouritesTab);
    ASSERT_EQ(favouriteNumbers(again), QStringList({"CSE2010-01", "MAT1010-02"}));
    EXPECT_EQ(
        testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")->courseListRow(2)->cells,
        second.cells);
    // The third data value, 1101, is kept in the file and read back.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")->cellData(2, 3),
              1101);
    // Read back from the file, the rows look as they did when they were kept.
    for (int column = 1; column <= CourseListRow::CellCount; ++column)
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")
                      ->cellLook(2, column)
                      .alignment,
                  keptAlignments.at(column - 1))
            << column;
    click(testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi"), 2);
    // "월1,3" has two runs on the same day that do not touch, so the preview draws two blocks, 66
    // and 67.
    EXPECT_EQ(shownPreviewBlocks(again), QList<int>({66, 67}));
}

TEST(FavouritesBetweenRuns, AFavouriteGoesOnTheTimetableThroughTheAdd) {
    Session s;
    frmDemo& w = s.start();
    selectFavourite(w, {favouriteRow(QStringLiteral("CSE2010-01"), QStringLiteral("월1,2 수3,4"))});

    // command2 adds the selected favourite to the timetable.
    testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2")->click();

    ASSERT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(1, 1),
              QStringLiteral("CSE2010-01"));
    EXPECT_EQ(testsupport::timetableGrid(w)->cellText(3, 2), QStringLiteral("CSE2010-01 "));
    // Adding it to the timetable takes the preview away.
    EXPECT_TRUE(shownPreviewBlocks(w).isEmpty());
    // The favourite stays a favourite.
    EXPECT_EQ(favouriteNumbers(w), QStringList{"CSE2010-01"});
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->cellText(1, 7),
              QStringLiteral("월1,2 수3,4"));
    EXPECT_EQ(s.boxCount(), 1u);
}

TEST(FavouritesBetweenRuns, FavouritesOfAnotherSemesterMayBeClearedAtStartUp) {
    // Cancel keeps the favourites from the other semester and Ok clears them; each answer gets a
    // fresh session.
    for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
        SCOPED_TRACE(answer == MsgAnswer::Ok ? "cleared" : "kept");
        Session s;
        // With a catalog installed, start(true) queues no first-run answer, so the semester
        // question is the only box at start-up.
        apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-02-20 오전 9:00:00")});
        CourseListRow old = favouriteRow(QStringLiteral("CSE2010-01"));
        // The stored semester stamp differs from that of the installed catalog, which makes
        // start-up ask the question.
        old.data[CourseListRow::SemesterStampData] = 20132;
        ASSERT_TRUE(courselistfile::save(s.favouritesFile(), {old}));
        s.boxes.expect(answer);

        frmDemo& w = s.start(true);

        ASSERT_EQ(s.boxCount(), 1u);
        EXPECT_EQ(s.lastBox().text, QStringLiteral("현재 수강편람의 학기와 관심 강의의 학기가 "
                                                   "다릅니다. 관심 강의를 초기화하시겠습니까?"));
        const bool cleared = answer == MsgAnswer::Ok;
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(),
                  cleared ? 0 : 1);
        // Clearing at start-up removes the file as well as the rows.
        EXPECT_EQ(QFileInfo::exists(s.favouritesFile()), !cleared);

        // A favourite kept now carries the installed catalog's semester.
        showResult(w, courseRow(QStringLiteral("MAT1010-02")));
        testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();
        // The new favourite is the last row, read by its row count, and carries the installed
        // catalog's stamp whichever answer was given.
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")
                      ->cellData(
                          testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 4),
                  20141);
    }
}

// ---- A favourites file that could not be read -------------------------------------------

QList<CourseListRow> threeFavourites() {
    return {favouriteRow(QStringLiteral("A-1")), favouriteRow(QStringLiteral("B-2")),
            favouriteRow(QStringLiteral("C-3"))};
}

// The file of three favourites cut by its last 40 bytes.
QByteArray cutFavourites() {
    // Serialising the three favourites gives the bytes of a file that reads; dropping the last 40
    // bytes makes one that does not. The whole file has to be longer than 40 bytes for this to
    // work.
    const QByteArray whole = courselistfile::serialise(threeFavourites());
    return whole.left(whole.size() - 40);
}

QString notAListStart(const QString& path) {
    // The message shows the path with the platform's native separators, so the expected text is
    // built the same way.
    return QStringLiteral("%1 파일은 올바른 강의 목록 파일이 아닙니다. ")
        .arg(QDir::toNativeSeparators(path));
}

QString keptBesideEnd(const QString& copy) {
    return QStringLiteral("\r\n\r\n관심 강의 파일을 다시 쓰거나 지우기 전에, 읽지 못한 이 파일을 "
                          "%1 파일로 옮겨 보관합니다.")
        .arg(QDir::toNativeSeparators(copy));
}

// Start-up says the favourites file cannot be read and where it will be kept; the student adds
// a favourite and closes. The file found is kept beside, byte for byte, never over a copy kept
// before, and the favourites file holds the new list. A file that was read is written as
// always, with no copy.
TEST(FavouritesFileNotRead, IsKeptBesideWhenTheFavouritesAreSaved) {
    // Each case gives whether the file found is damaged, which kept copies are already in the
    // folder, the name the damaged file should be kept under, and the favourite numbers expected
    // after the restart.
    const struct {
        const char* what;
        bool damaged;
        QStringList earlier;
        QString keptAs;
        QStringList afterRestart;
    } cases[] = {
        {"read", false, {}, {}, {"A-1", "B-2", "C-3", "CSE2010-01"}},
        {"cut short", true, {}, "Tavelor.fav.damaged", {"CSE2010-01"}},
        {"cut short, a copy kept before",
         true,
         {"Tavelor.fav.damaged"},
         "Tavelor.fav.damaged-2",
         {"CSE2010-01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        const QByteArray found =
            c.damaged ? cutFavourites() : courselistfile::serialise(threeFavourites());
        testsupport::writeBytes(s.favouritesFile(), found);
        // Earlier copies get their own contents, so the test can show they are never written over.
        for (const QString& name : c.earlier)
            testsupport::writeBytes(s.folder->file(name), "earlier " + name.toUtf8());

        // A damaged file adds a file-error box after the first-run question; the two are answered
        // No and then Ok.
        frmDemo& w = c.damaged ? s.startAnswering({MsgAnswer::No, MsgAnswer::Ok}) : s.start();

        ASSERT_EQ(s.boxCount(), c.damaged ? 2u : 1u);
        if (c.damaged) {
            EXPECT_EQ(s.lastBox().title, QStringLiteral("파일 오류"));
            EXPECT_EQ(s.lastBox().icon, MsgIcon::Exclamation);
            EXPECT_TRUE(s.lastBox().text.startsWith(notAListStart(s.favouritesFile())))
                << s.lastBox().text.toStdString();
            EXPECT_TRUE(s.lastBox().text.endsWith(keptBesideEnd(s.folder->file(c.keptAs))))
                << s.lastBox().text.toStdString();
        }
        // Start-up only reports the damaged file; it is moved aside only when the favourites are
        // written.
        EXPECT_EQ(testsupport::readBytes(s.favouritesFile()), found) << "nothing moves yet";
        EXPECT_EQ(s.keptCopies(), c.earlier);
        showResult(w, courseRow(QStringLiteral("CSE2010-01")));
        testsupport::child<platform::ButtonPlus>(w.detailPanel(), "ButtonPlus7")->click();

        // Closing writes the favourites: the damaged file is moved to the free copy name, and the
        // new list is written in its place.
        frmDemo& again = s.restart();

        // The restart adds only its own first-run question, so the file written at closing now
        // reads.
        EXPECT_EQ(s.boxCount(), c.damaged ? 3u : 2u) << "the file reads at the next start";
        EXPECT_EQ(favouriteNumbers(again), c.afterRestart);
        // The file holds exactly the rows that the restarted window shows.
        EXPECT_EQ(courselistfile::load(s.favouritesFile())->size(), c.afterRestart.size());
        QStringList copies = c.earlier;
        if (c.damaged)
            copies << c.keptAs;
        EXPECT_EQ(s.keptCopies(), copies);
        if (c.damaged) {
            EXPECT_EQ(testsupport::readBytes(s.folder->file(c.keptAs)), found);
        }
        for (const QString& name : c.earlier)
            EXPECT_EQ(testsupport::readBytes(s.folder->file(name)), "earlier " + name.toUtf8());
    }
}

// Removing the last favourite takes the favourites file away: one that could not be read is
// kept beside instead of deleted.
TEST(FavouritesFileNotRead, IsKeptBesideWhenTheLastFavouriteIsRemoved) {
    Session s;
    // The damaged file is the only favourites file in the folder when the window starts.
    testsupport::writeBytes(s.favouritesFile(), cutFavourites());
    frmDemo& w = s.startAnswering({MsgAnswer::No, MsgAnswer::Ok});

    // Emptying the list would take the favourites file away; here the unreadable file is moved
    // aside in place of being deleted.
    addThenRemoveFavourite(w, courseRow(QStringLiteral("CSE2010-01")));

    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthisi")->rows(), 0);
    EXPECT_EQ(s.boxCount(), 2u);
    EXPECT_FALSE(QFileInfo::exists(s.favouritesFile()));
    EXPECT_EQ(s.keptCopies(), QStringList{QStringLiteral("Tavelor.fav.damaged")});
    EXPECT_EQ(testsupport::readBytes(s.folder->file(QStringLiteral("Tavelor.fav.damaged"))),
              cutFavourites());

    frmDemo& again = s.restart();
    // Only the restart's first-run question is added, since there is no favourites file left to
    // report.
    EXPECT_EQ(s.boxCount(), 3u);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(again.lists(), "grdthisi")->rows(), 0);
    // The restart leaves the kept copy as it was and adds no new one.
    EXPECT_EQ(s.keptCopies(), QStringList{QStringLiteral("Tavelor.fav.damaged")});
}

} // namespace
