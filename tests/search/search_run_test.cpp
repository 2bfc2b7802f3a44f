/*
 * Runs every kind of search through the window and checks what each leaves behind: the result list
 * and its tab, the status strip and its progress bar, the cursor, the message boxes and the stored
 * queries. SearchWindow's search() types a text and starts a search in a mode, and waitForRest()
 * waits until the status is back at rest. Calling slowFill() lets a test act while rows are still
 * arriving, with waitForRows waiting for a given number of them, and results() reads the course
 * numbers listed. The last tests count rows through search::countSearchRows and search::RowCount
 * on a FixtureCatalog of the window's courses, with no window at all.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/search_commands.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "search_window_fixture.h"
#include "support/main_window_readers.h"

#include "app/ui/list_tabs.h"
#include "common/status_texts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "search/course_search_query.h"
#include "search/result_fill.h"
#include "search/row_count.h"
#include "search/search_message.h"
#include "search/search_mode.h"
#include "search/search_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using searchtest::SearchWindow;
namespace messages = search::messages;

// The window catalog's seven course numbers in number order, which is the order a search lists
// them; StopInTheMiddleOfAFill compares against a prefix of it.
const QStringList everyCourse{"0001-01", "0002-01", "0003-01", "0004-01",
                              "0005-01", "0006-01", "0007-01"};

// Compares every part of a shown box with the message, so a box with the right text but the wrong
// title, icon or buttons fails.
void expectBox(const testsupport::MessageBoxCall& call, const search::SearchMessage& message) {
    EXPECT_EQ(call.text, message.text);
    EXPECT_EQ(call.title, message.title);
    EXPECT_EQ(call.icon, message.icon);
    EXPECT_EQ(call.buttons, message.buttons);
}

// mode is the raw number handed to search() and later compared, cast, with SearchMode; found is
// the expected list, in order.
struct ModeCase {
    int mode;
    const char* typed;
    QStringList found;
};

class SearchModes : public testing::TestWithParam<ModeCase> {};

// Whatever the mode, a search shows the searching status and the wait cursor at once. It then ends
// at rest with the results tab shown, the arrow cursor, an empty progress bar, the mode's prompt
// in Label1 and one ordering in the last query.
TEST_P(SearchModes, FillTheResultListAndEndAtTheReadyStatus) {
    const ModeCase& c = GetParam();
    SearchWindow s;
    frmDemo& w = s.w();
    QStringList statuses;
    QObject::connect(&w.status(), &StatusStrip::textChanged,
                     [&](const QString& text) { statuses << text; });
    w.lists().setTab(CourseListsView::FavouritesTab);

    // Status and cursor are read straight after search() returns, before the event loop runs, so
    // the window has to set them before any row is filled.
    s.search(QString::fromUtf8(c.typed), c.mode);
    EXPECT_EQ(w.status().text(), statustexts::SearchingStatus);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    ASSERT_TRUE(s.waitForRest());

    EXPECT_EQ(s.results(), c.found);
    EXPECT_EQ(w.lists().tab(), CourseListsView::SearchResultTab);
    // Exactly two status changes happen: searching, then the final rest text, whichever it is.
    EXPECT_EQ(statuses, (QStringList{statustexts::SearchingStatus, w.status().text()}));
    EXPECT_TRUE(statustexts::isAtRest(w.status().text()));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w.status().bar()->value(), 0);
    EXPECT_EQ(w.search().mode, static_cast<search::SearchMode>(c.mode));
    EXPECT_EQ(testsupport::child<QLabel>(w, "Label1")->text(),
              search::searchModePrompt(w.search().mode));
    // Area's text is left selected after the search so that typing replaces it; an empty text has
    // nothing to select.
    EXPECT_TRUE(testsupport::child<QLineEdit>(w, "Area")->hasSelectedText() ||
                testsupport::child<QLineEdit>(w, "Area")->text().isEmpty());
    EXPECT_EQ(w.search().lastQuery().sql.count(QStringLiteral("order by num")), 1);
}

// The mode 1 cases cover commas and odd characters. "글쓰기,독일어" lists only 0001-01, the one course
// both words find, and "'[" lists all seven courses.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, SearchModes,
    testing::Values(ModeCase{1, "글쓰기", {"0001-01", "0002-01"}},
                    ModeCase{1, "글쓰기,독일어", {"0001-01"}},
                    ModeCase{1, "자료!", {"0004-01", "0005-01"}},
                    ModeCase{1, "자료구조", {"0004-01"}}, // found only by the retry
                    ModeCase{1, "'[", everyCourse}, ModeCase{1, "a,!b", {"0006-01"}},
                    ModeCase{2, "0003", {"0003-01"}}, ModeCase{3, "철수", {"0006-01"}},
                    ModeCase{4, "수2", {"0004-01", "0006-01"}}, ModeCase{5, "인문관", {"0007-01"}},
                    ModeCase{6, "3", {"0001-01", "0003-01", "0004-01", "0006-01"}},
                    ModeCase{7, "교육", {"0005-01"}}),
    [](const testing::TestParamInfo<ModeCase>& info) {
        // Test names are built from the index, because the typed texts are not characters a test
        // name may hold.
        return "case" + std::to_string(info.index);
    });

TEST(SearchRun, TheSearchButtonAndItsDropDown) {
    SearchWindow s;
    frmDemo& w = s.w();
    // The search button's drop-down holds seven items.
    ASSERT_EQ(testsupport::child<platform::ButtonPlus>(w, "combo")->menuItemCount(), 7);
    // A drop-down item sets the mode and the prompt and does not search.
    testsupport::child<platform::ButtonPlus>(w, "combo")->dropMenu()->actions().at(2)->trigger();
    EXPECT_EQ(w.search().mode, search::SearchMode::Professor);
    EXPECT_EQ(testsupport::child<QLabel>(w, "Label1")->text(),
              search::searchModePrompt(search::SearchMode::Professor));
    // A click reported for item 8, past the seven, changes neither the mode nor the list.
    emit testsupport::child<platform::ButtonPlus>(w, "combo")->menuItemClick(8, QString());
    EXPECT_EQ(w.search().mode, search::SearchMode::Professor);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->rows(), 0);

    // A click on the picture searches; the mode is read when it runs.
    testsupport::child<QLineEdit>(w, "Area")->setText(QStringLiteral("철수"));
    // A click on the button's picture runs the search in the mode now set, so this text finds
    // 0006-01, as mode 3 does in the mode tests.
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w, "combo"), Qt::LeftButton, {},
                      QPoint(8, 10));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), QStringList{"0006-01"});
}

TEST(SearchRun, MessagesBeforeTheQuery) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    const QStringList before = s.results();
    w.lists().setTab(CourseListsView::TimetableTab);

    // Three Ok answers for three refusals: an empty text, a text of commas only, and a major area
    // search with no major chosen.
    s.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    s.search(QString());
    s.search(QStringLiteral(",,"));
    // Both refusals come before the list's tab is shown.
    EXPECT_EQ(w.lists().tab(), CourseListsView::TimetableTab);
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral(":: 전공과목 ::"));
    testsupport::child<QCheckBox>(w, "Check1")->setChecked(true);
    s.search(QStringLiteral("글쓰기"));
    ASSERT_EQ(s.boxes.calls().size(), 3u);
    expectBox(s.boxes.calls()[0], messages::emptySearchText());
    expectBox(s.boxes.calls()[1], messages::onlyCommas());
    expectBox(s.boxes.calls()[2], messages::majorNotChosen());
    // The third refusal comes after the tab switch, so the results tab is showing by then.
    EXPECT_EQ(w.lists().tab(), CourseListsView::SearchResultTab);
    // After these refusals the last query is the log query. The list still holds the rows of the
    // earlier search, and the status is at rest.
    EXPECT_EQ(w.search().lastQuery().sql, QStringLiteral("SELECT * FROM log"));
    EXPECT_EQ(s.results(), before);
    EXPECT_TRUE(statustexts::isAtRest(w.status().text()));
}

// A text that would make too many conditions is refused with its own message, not run into
// the catalog's refusal; the longest text allowed runs (with its character retry) to the end.
TEST(SearchRun, TooLongSearchText) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    const QStringList before = s.results();

    s.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    // A thousand characters, and a thousand words separated by commas, are both refused with the
    // length message for MaxSearchTextLength.
    s.search(QString(1000, QChar(u'가')));
    s.search(QStringLiteral("글,").repeated(1000));
    const QString longest(search::MaxSearchTextLength, QChar(u'뷁'));
    // A text of exactly the maximum length is accepted and runs to the end. It finds nothing, so
    // the no-result box names the text and the earlier rows stay.
    s.search(longest);
    ASSERT_TRUE(s.waitForRest());
    ASSERT_EQ(s.boxes.calls().size(), 3u);
    expectBox(s.boxes.calls()[0], messages::searchTextTooLong(search::MaxSearchTextLength));
    expectBox(s.boxes.calls()[1], messages::searchTextTooLong(search::MaxSearchTextLength));
    expectBox(s.boxes.calls()[2], messages::textNoResult(longest));
    EXPECT_EQ(s.results(), before);
    EXPECT_TRUE(statustexts::isAtRest(w.status().text()));
}

TEST(SearchRun, NoResultKeepsThePreviousRows) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());

    s.boxes.expect(MsgAnswer::Ok);
    // A leading quote in a text that matches nothing gives the no-result box, and the list keeps
    // the earlier rows.
    s.search(QStringLiteral("'없는과목"));
    ASSERT_EQ(s.boxes.calls().size(), 1u);
    // The text as typed, before cleaning.
    expectBox(s.boxes.calls()[0], messages::textNoResult(QStringLiteral("'없는과목")));
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01"}));
    // Focus returns to Area with the text as typed and selected, so it can be retyped at once.
    // Focus is checked only while the window is active.
    EXPECT_TRUE(testsupport::child<QLineEdit>(w, "Area")->hasFocus() || !w.isActiveWindow());
    EXPECT_EQ(testsupport::child<QLineEdit>(w, "Area")->selectedText(),
              QStringLiteral("'없는과목"));
}

TEST(SearchRun, MissingAndEmptyCatalog) {
    SearchWindow s;
    frmDemo& w = s.w();
    // The catalog file is removed under the open window. Each of the three kinds of search, by
    // text, by area and by time slot, then shows catalogMissing instead of running.
    QFile::remove(w.catalogInUse().path);
    s.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    s.search(QStringLiteral("글쓰기"));
    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral(":: 교양 - 전체 ::"));
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    w.search().timeSlotFilter = {QStringLiteral("(nouse4 like ? )"), {QStringLiteral("*(3,2)*")}};
    w.searches().timeSlotSearch();
    ASSERT_EQ(s.boxes.calls().size(), 3u);
    for (const auto& call : s.boxes.calls())
        expectBox(call, messages::catalogMissing());
}

TEST(SearchRun, AreaSearch) {
    SearchWindow s;
    frmDemo& w = s.w();
    w.lists().setTab(CourseListsView::FavouritesTab);
    testsupport::child<QComboBox>(w, "Combo1")
        ->setEditText(QStringLiteral(":: 공통교양 - 전체 ::"));
    const int entries = testsupport::child<QComboBox>(w, "Combo1")->count();
    // Enter in the area box runs the area search at once.
    QTest::keyClick(testsupport::child<QComboBox>(w, "Combo1"), Qt::Key_Return);
    EXPECT_EQ(w.status().text(), statustexts::SearchingStatus);
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0002-01", "0003-01"}));
    EXPECT_EQ(w.lists().tab(), CourseListsView::SearchResultTab);
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->count(), entries); // Enter adds no entry
    // The area text is left selected for retyping.
    EXPECT_EQ(testsupport::child<QComboBox>(w, "Combo1")->lineEdit()->selectedText(),
              QStringLiteral(":: 공통교양 - 전체 ::"));

    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral(":: 수강편람 전체 ::"));
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results().size(), 6); // every course whose area has a group

    // Refusals and an empty result keep the list and its tab.
    w.lists().setTab(CourseListsView::TimetableTab);
    // Each of these is refused, or finds nothing, with its own message and one Ok answer each.
    // None of them changes the list or its tab.
    const std::vector<std::pair<QString, search::SearchMessage>> refused{
        {QStringLiteral("검색어 입력 / 영역 선택"), messages::areaDesignText()},
        {QString(), messages::areaEmpty()},
        {QStringLiteral(":: 전공과목 ::"), messages::majorNotChosen()},
        {QStringLiteral("영역선택 #2"), messages::areaSlotNotChosen()},
        {QStringLiteral("없는 영역"), messages::areaNoResult()},
    };
    for (const auto& [area, message] : refused) {
        s.boxes.expect(MsgAnswer::Ok);
        testsupport::child<QComboBox>(w, "Combo1")->setEditText(area);
        testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
        expectBox(s.boxes.calls().back(), message);
    }
    EXPECT_EQ(w.lists().tab(), CourseListsView::TimetableTab);
    EXPECT_EQ(s.results().size(), 6);
}

TEST(SearchRun, StopInTheMiddleOfAFill) {
    SearchWindow s;
    frmDemo& w = s.w();
    testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus5")->click(); // at rest: nothing
    EXPECT_EQ(w.search().fill(), nullptr);

    s.search(QStringLiteral("'"));
    // slowFill is called after search() so that rows can be seen arriving; waitForRows(2) returns
    // once two are listed.
    s.slowFill();
    ASSERT_TRUE(s.waitForRows(2));
    EXPECT_EQ(w.status().text(), statustexts::SearchingStatus);
    // The count comes from its own thread while the fill goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.status().bar()->maximum() == 7; }));
    // The bar's value follows the rows filled so far.
    EXPECT_EQ(w.status().bar()->value(),
              testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->rows());
    const int read = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->rows();
    // Stopping mid-fill keeps exactly the rows already listed, which are a prefix of the seven in
    // order.
    testsupport::child<platform::ButtonPlus>(w.lists(), "ButtonPlus5")->click();
    ASSERT_TRUE(s.waitForRest());
    // The rows read so far and nothing else.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->rows(), read);
    EXPECT_LT(read, 7);
    EXPECT_EQ(s.results(), everyCourse.mid(0, read));
    EXPECT_TRUE(statustexts::isAtRest(w.status().text()));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    // At rest again, the bar is back at zero and the cursor is the arrow.
    EXPECT_EQ(w.status().bar()->value(), 0);
}

TEST(SearchRun, ANewSearchDuringAFillAsksStopsAndRunsOnceAtRest) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("'"));
    s.slowFill();
    ASSERT_TRUE(s.waitForRows(2));
    // A preview block is shown in the timetable so the test can see the new search clear it.
    testsupport::timetableBlock(w, 70)->show();
    w.timetableView().setPreviewCursor(70);

    // No: the preview goes, the fill goes on.
    s.boxes.expect(MsgAnswer::No);
    s.search(QStringLiteral("글쓰기"));
    expectBox(s.boxes.calls().back(), messages::stopRunningSearch());
    EXPECT_EQ(w.timetableView().previewCursor(), TimetableView::NoPreviewBlock);
    EXPECT_FALSE(testsupport::timetableBlock(w, 70)->isVisible());
    // Timer1 restarts the text search. A No answer leaves it unarmed, and the fill is still there.
    EXPECT_FALSE(testsupport::child<search::AfterSearch>(w, "Timer1")->isArmed());
    ASSERT_NE(w.search().fill(), nullptr);

    // Yes: the fill stops and the search runs again once the status is at rest, with the
    // box as it is then.
    s.boxes.expect(MsgAnswer::Yes);
    // Yes stops the fill and arms Timer1; the search runs again only once the status reaches rest.
    s.search(QStringLiteral("글쓰기"));
    EXPECT_TRUE(testsupport::child<search::AfterSearch>(w, "Timer1")->isArmed());
    // The Area text changes after the answer, and the results belong to this new text. The rerun
    // therefore reads the box when it runs, not the text it was asked with.
    testsupport::child<QLineEdit>(w, "Area")->setText(QStringLiteral("독일어"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0003-01"}));
    // The rerun raises no further box.
    EXPECT_EQ(s.boxes.calls().size(), 2u);
}

TEST(SearchRun, TheOtherSearchesRestartWithTheirOwnTimer) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("'"));
    s.slowFill();
    ASSERT_TRUE(s.waitForRows(1));
    s.boxes.expect(MsgAnswer::Yes);
    testsupport::child<QComboBox>(w, "Combo1")
        ->setEditText(QStringLiteral(":: MSC 교과 - 전체 ::"));
    // An area search during a fill arms Timer2 rather than Timer1, then runs once at rest.
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    EXPECT_TRUE(testsupport::child<search::AfterSearch>(w, "Timer2")->isArmed());
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0006-01", "0007-01"}));

    testsupport::child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral(":: 수강편람 전체 ::"));
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus2")->click();
    s.slowFill();
    ASSERT_TRUE(s.waitForRows(1));
    s.boxes.expect(MsgAnswer::Yes);
    // A time-slot search during a fill arms Timer3.
    w.search().timeSlotFilter = {QStringLiteral("(nouse4 like ? )"), {QStringLiteral("*(3,5)*")}};
    w.searches().timeSlotSearch();
    EXPECT_TRUE(testsupport::child<search::AfterSearch>(w, "Timer3")->isArmed());
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), QStringList{"0007-01"});
}

TEST(SearchRun, AnEngineErrorIsShownAndTheProgramStaysUsable) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.search(QStringLiteral("글쓰기"));
    ASSERT_TRUE(s.waitForRest());
    // A previous course search whose conditions the engine refuses at the fourth course.
    const search::SearchQuery failing{
        {QStringLiteral("SELECT * FROM sugang WHERE abs(CASE WHEN num = ? THEN "
                        "-9223372036854775808 ELSE 0 END) = 0 order by num"),
         {QStringLiteral("0004-01")}},
        true,
        true};
    // setLastSearch stores the failing query as the one to search within, and ticking Check8 ticks
    // Check7 along with it.
    w.search().setLastSearch(failing);
    testsupport::child<QCheckBox>(w.lists(), "Check8")->setChecked(true);
    ASSERT_TRUE(testsupport::child<QCheckBox>(w.lists(), "Check7")->isChecked());

    s.boxes.expect(MsgAnswer::Ok);
    // The quote search runs inside the failing query, so the engine's error ends the fill with one
    // fillFailed box.
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    ASSERT_EQ(s.boxes.calls().size(), 1u);
    expectBox(s.boxes.calls()[0], messages::fillFailed());
    // The list holds 0001-01 and 0002-01, the status is back at rest and the within option is
    // unticked.
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01"}));
    EXPECT_TRUE(statustexts::isAtRest(w.status().text()));
    EXPECT_FALSE(testsupport::child<QCheckBox>(w.lists(), "Check7")->isChecked());

    // A professor search afterwards runs through to its result, so nothing was left running after
    // the failure.
    s.search(QStringLiteral("철수"), 3);
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), QStringList{"0006-01"});
}

TEST(SearchRun, TimeSlotSearch) {
    SearchWindow s;
    frmDemo& w = s.w();
    s.boxes.expect(MsgAnswer::Ok);
    // With no time-slot filter set there is nothing to search, and noTimeSlots is shown.
    w.searches().timeSlotSearch();
    expectBox(s.boxes.calls().back(), messages::noTimeSlots());

    testsupport::timetableBlock(w, 70)->show();
    // Two patterns joined by OR, so courses using either slot are listed, in number order.
    w.search().timeSlotFilter = {QStringLiteral("(nouse4 like ? OR nouse4 like ? )"),
                                 {QStringLiteral("*(5,3)*"), QStringLiteral("*(3,5)*")}};
    w.searches().timeSlotSearch();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0004-01", "0005-01", "0007-01"}));
    // The time-slot search leaves the preview as it was.
    EXPECT_TRUE(testsupport::timetableBlock(w, 70)->isVisibleTo(&w.timetableView()));

    s.boxes.expect(MsgAnswer::Ok);
    // A slot no course uses gives timeSlotNoResult and keeps the three rows already listed.
    w.search().timeSlotFilter = {QStringLiteral("(nouse4 like ? )"), {QStringLiteral("*(27,7)*")}};
    w.searches().timeSlotSearch();
    expectBox(s.boxes.calls().back(), messages::timeSlotNoResult());
    EXPECT_EQ(s.results().size(), 3);
}

} // namespace

namespace {

TEST(SearchRows, CountsTheRowsOfEveryKindOfQuery) {
    const FixtureCatalog catalog(searchtest::windowCourses());
    const catalog::Catalog db = catalog.open();
    // countSearchRows runs a query against the catalog and returns the number of rows it yields.
    const auto count = [&](const search::SearchQuery& query) {
        return search::countSearchRows(db, query);
    };
    const search::CourseSearch names =
        search::textSearchQuery(QStringLiteral("글쓰기"), search::SearchMode::CourseName, {});
    EXPECT_EQ(count(names.query), 2);
    // The log query yields one row.
    EXPECT_EQ(count(search::SearchQuery::logQuery()), 1);

    // A within-results search counts only courses found by both queries: the names search gives
    // two, the refined one gives one.
    search::SearchOptions within;
    within.withinResults = true;
    within.withinResultsQuery = names.query;
    const search::CourseSearch refined =
        search::textSearchQuery(QStringLiteral("대학"), search::SearchMode::CourseName, within);
    EXPECT_EQ(count(refined.query), 1);
    // A course name holding the words of the ordering is no ordering.
    EXPECT_EQ(count(search::textSearchQuery(QStringLiteral(" order by num"),
                                            search::SearchMode::CourseName, {})
                        .query),
              0);
}

// The count runs on a connection and thread of its own and comes back in the window's
// thread; a catalog that cannot be opened gives no number, and a count dropped before its
// number arrives neither delivers it nor outlives its thread.
TEST(SearchRows, CountsBesideTheWindowOnItsOwnThread) {
    const FixtureCatalog catalog(searchtest::windowCourses());
    const search::CourseSearch names =
        search::textSearchQuery(QStringLiteral("글쓰기"), search::SearchMode::CourseName, {});

    // RowCount starts on construction, so counted arrives without any further call.
    search::RowCount count(catalog.path(), names.query);
    QSignalSpy counted(&count, &search::RowCount::counted);
    ASSERT_TRUE(counted.wait(5000));
    EXPECT_EQ(counted[0][0].toLongLong(), 2);

    QTemporaryDir empty;
    // A path inside an empty directory cannot be opened as a catalog, and counted does not arrive
    // within 200 ms.
    search::RowCount missing(empty.filePath(QStringLiteral("없음.mdb")), names.query);
    QSignalSpy none(&missing, &search::RowCount::counted);
    EXPECT_FALSE(none.wait(200));

    bool delivered = false;
    {
        // The count is dropped at the end of this block, before its number can come back. The wait
        // below gives a late signal time to arrive, if one would.
        search::RowCount dropped(catalog.path(), names.query);
        QObject::connect(&dropped, &search::RowCount::counted, [&] { delivered = true; });
    }
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

} // namespace
