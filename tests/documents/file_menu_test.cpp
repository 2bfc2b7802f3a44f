/*
 * Drives the main window's File menu through its QActions, found by object name, with scripted
 * message-box answers and file dialogs. It checks what New, Open and Save do to the timetable
 * state, the list grid "grdthis12", the drawn blocks and the search box. Answers and dialog
 * results must be queued on window.boxes and window.dialogs before an action is triggered, because
 * the action uses them in order. boxes.calls() records every box shown, and the first is a
 * question the window asks on its first run. Parameterised suites cover the save question on New,
 * files that skip the catalog check, and memos kept through the catalog check and the replay.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "catalog/catalog_file.h"
#include "common/course_list_file.h"
#include "documents/document_texts.h"
#include "documents_fixture.h"
#include "documents_window.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/main_window_readers.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using documents::SaveResult;
using documentstest::Algorithms;
using documentstest::Biology;
using documentstest::Chemistry;
using documentstest::listRow;
using documentstest::Physics;
using documentstest::Window;
using platform::MsgAnswer;
using testsupport::ScriptedFileDialogs;

// The values are the suffixes of the "mnufile_%1" object names. For example, Save gives
// "mnufile_2", the third row of the table in ItemsWithTheirShortcuts.
enum Item { New = 0, Open = 1, Save = 2 };

// A user block row that the replay places like a course. Its colour 0x00ABCDEF is looked for among
// the shown blocks after a save and open round trip.
CourseListRow userBlock() {
    CourseListRow row = listRow(QStringLiteral("99.999007"), QStringLiteral("동아리"),
                                QStringLiteral("사용자"), QStringLiteral("토1,2"),
                                QStringLiteral(" "), QStringLiteral(" "), 20141, 0x00ABCDEF);
    // Cell 5 is overwritten after listRow has filled the row.
    row.cells[5] = QStringLiteral("0학점");
    return row;
}

// Copies cells 0, 2, 6, 7 and 13 in the order the CatalogEntry aggregate takes them. Callers then
// change single fields such as prof or fulltime.
documentstest::CatalogEntry entryOf(const CourseListRow& row) {
    return {row.cells[0], row.cells[2], row.cells[6], row.cells[7], row.cells[13]};
}

// Collects colours in block index order, so two lists compare equal only when the same colours sit
// in the same slots.
QList<quint32> shownColours(const frmDemo& w) {
    QList<quint32> colours;
    for (int i = 0; i <= TimetableView::LastCourseBlock; ++i) {
        // isVisibleTo(&w) asks whether the block would be visible with the window shown, so the
        // check works without putting the window on screen.
        if (testsupport::timetableBlock(w, i)->isVisibleTo(&w))
            colours << testsupport::timetableBlock(w, i)->faceColor();
    }
    return colours;
}

// A timetable of a replayed file (a course and a user block) and a course added by hand, so
// it counts as changed.
void buildChangedTimetable(Window& window) {
    // The replay gives two entries, and adding Physics by the button makes three and sets
    // timetableModified. The save question on New and on Open depends on that flag.
    window->ReplayTimetableList(courselistfile::withoutMemos({Algorithms, userBlock()}));
    documentstest::addByButton(*window, Physics);
    ASSERT_EQ(window->timetable().state().timetableEntryCount(), 3);
    ASSERT_TRUE(window->timetable().state().timetableModified);
}

TEST(FileMenu, ItemsWithTheirShortcuts) {
    Window window;
    ASSERT_TRUE(window.started);
    // Rows follow the object names mnufile_0 to mnufile_14. An empty text marks a separator, which
    // has no shortcut either.
    const std::array<std::pair<const char*, const char*>, 15> expected{{
        {"새 시간표", "Ctrl+N"},
        {"시간표 불러오기", "Ctrl+L"},
        {"시간표 저장하기", "Ctrl+S"},
        {"", ""},
        {"텍스트 파일로 저장", ""},
        {"그림 파일로 저장", ""},
        {"다른 형식으로 내보내기", ""},
        {"클립보드로 텍스트 복사", ""},
        {"", ""},
        {"학기 강의 폴더 생성", ""},
        {"프린터 인쇄", "Ctrl+P"},
        {"", ""},
        {"환경 설정", "F9"},
        {"", ""},
        {"끝내기", "Ctrl+X"},
    }};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* item =
            testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(i));
        ASSERT_NE(item, nullptr) << i;
        // A separator is expected exactly when the table text is empty, which is tested through
        // its first character being NUL.
        EXPECT_EQ(item->isSeparator(), *expected[i].first == '\0') << i;
        EXPECT_EQ(item->text(), QString::fromUtf8(expected[i].first)) << i;
        // An empty shortcut string gives an empty QKeySequence, so items listed without a shortcut
        // must have none.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(expected[i].second))) << i;
    }
    // Every command can be chosen.
    for (const QAction* item : testsupport::child<QMenu>(*window, "mnuFileTOP")->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// Saved and opened again, the timetable is the same: every entry with its colour, the user
// block with its code, and nothing left to save.
TEST(FileMenu, SaveAndOpenRestoreTheTimetable) {
    Window window;
    buildChangedTimetable(window);
    QTemporaryDir dir;
    // The path has no extension, yet the open below reads "week.tvl", so Save must append ".tvl".
    window.dialogs.expectSave(dir.filePath(QStringLiteral("week")));
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Save))->trigger();
    // A completed save clears the modified flag.
    EXPECT_FALSE(window->timetable().state().timetableModified);
    // The snapshot is taken after the save, so it holds timetableModified false, and the equality
    // after Open needs Open to leave the flag false too.
    const timetable::TimetableState saved = window->timetable().state();
    const QList<quint32> colours = shownColours(*window);

    // The timetable is unmodified here, so New asks nothing; the single recorded box checked at
    // the end depends on this.
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(New))->trigger();
    EXPECT_EQ(window->timetable().state().timetableEntryCount(), 0);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 0);
    EXPECT_TRUE(shownColours(*window).isEmpty());

    window.dialogs.expectOpen(dir.filePath(QStringLiteral("week.tvl")));
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    EXPECT_EQ(window->timetable().state(), saved);
    EXPECT_EQ(shownColours(*window), colours);
    EXPECT_TRUE(colours.contains(0x00ABCDEF)) << "the user block keeps its colour";
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 3);
    // Open switches the lists view to the timetable tab, whereas New switches it to the search
    // result tab.
    EXPECT_EQ(window->lists().tab(), CourseListsView::TimetableTab);
    EXPECT_FALSE(window->timetable().isReplaying());
    EXPECT_TRUE(window.boxes.calls().size() == 1u) << "only the first-run question";
}

TEST(FileMenu, SaveCancelledKeepsTheTimetableChanged) {
    Window window;
    buildChangedTimetable(window);
    // The dialog returns no path, so nothing is written and the flag stays set.
    window.dialogs.expectCancel();
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Save))->trigger();
    EXPECT_TRUE(window->timetable().state().timetableModified);
}

// One run of the save question that New asks about a changed timetable.
struct NewCase {
    const char* name;
    MsgAnswer answer;
    std::optional<SaveResult> save; // how the save after Yes ends
    // Whether New goes through and clears the timetable.
    bool cleared;
};

class NewTimetable : public testing::TestWithParam<NewCase> {};

// New goes on after No and after a save that happened; Cancel, a cancelled save dialog and a
// failed write keep the timetable.
TEST_P(NewTimetable, AfterTheSaveQuestion) {
    const NewCase& c = GetParam();
    Window window;
    buildChangedTimetable(window);
    const timetable::TimetableState before = window->timetable().state();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.tvl"));
    // The first queued answer is for the save question. Then comes the dialog script for the save
    // outcome, and for Failed an Ok for the error box that the failed write shows.
    window.boxes.expect(c.answer);
    // An empty optional compares unequal to every SaveResult, so the No and Cancel cases queue no
    // dialog.
    if (c.save == SaveResult::Saved || c.save == SaveResult::Failed)
        window.dialogs.expectSave(path);
    if (c.save == SaveResult::Cancelled)
        window.dialogs.expectCancel();
    if (c.save == SaveResult::Failed)
        window.boxes.expect(MsgAnswer::Ok);
    // Text typed into the search box lets the test see whether New cleared it.
    testsupport::child<QLineEdit>(*window, "Area")->setText(QStringLiteral("검색어"));

    {
        // In the Failed case, a FileSizeLimit of 100 exists only inside these braces, so it is
        // active while New saves and is gone before the checks and QFile::exists run.
        std::optional<testsupport::FileSizeLimit> limit;
        if (c.save == SaveResult::Failed)
            limit.emplace(100);
        testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(New))->trigger();
    }

    const auto& calls = window.boxes.calls();
    // calls[0] is the first-run question and calls[1] is the save question asked by New.
    ASSERT_GE(calls.size(), 2u) << c.name;
    EXPECT_EQ(calls[1].title, QStringLiteral("새 시간표 확인")) << c.name;
    if (c.cleared) {
        EXPECT_EQ(window->timetable().state().timetableEntryCount(), 0) << c.name;
        EXPECT_TRUE(shownColours(*window).isEmpty()) << c.name;
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 0)
            << c.name;
        EXPECT_TRUE(testsupport::child<QLineEdit>(*window, "Area")->text().isEmpty()) << c.name;
        EXPECT_EQ(window->lists().tab(), CourseListsView::SearchResultTab) << c.name;
        // Clearing restarts user block codes at "001".
        EXPECT_EQ(window->timetable().state().nextUserBlockCode, QStringLiteral("001")) << c.name;
        // After No the cleared timetable still counts as changed; after a saved Yes it does not.
        // For example, "yes, saved" expects false and "no" expects true.
        EXPECT_EQ(window->timetable().state().timetableModified, c.answer == MsgAnswer::No)
            << c.name;
    } else {
        EXPECT_EQ(window->timetable().state(), before) << c.name;
        EXPECT_EQ(testsupport::child<QLineEdit>(*window, "Area")->text(), QStringLiteral("검색어"))
            << c.name;
    }
    // Only the Saved case leaves a file; a cancelled dialog or a failed write leaves none at the
    // path.
    EXPECT_EQ(QFile::exists(path), c.save == SaveResult::Saved) << c.name;
}

// Five answers to the save question. Each name is printed with its failures through << c.name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewTimetable,
    testing::Values(NewCase{"yes, saved", MsgAnswer::Yes, SaveResult::Saved, true},
                    NewCase{"no", MsgAnswer::No, std::nullopt, true},
                    NewCase{"cancel", MsgAnswer::Cancel, std::nullopt, false},
                    NewCase{"yes, dialog cancelled", MsgAnswer::Yes, SaveResult::Cancelled, false},
                    NewCase{"yes, write failed", MsgAnswer::Yes, SaveResult::Failed, false}));

// Two period labels are replaced by clock times, and New must rebuild the 28-row grid with the
// labels pinned below for rows 1, 2 and 15.
TEST(FileMenu, NewAfterClockLabelsBringsThePeriodsBack) {
    Window window;
    testsupport::timetableGrid(*window)->setCellText(1, 1, QStringLiteral("08:00"));
    testsupport::timetableGrid(*window)->setCellText(2, 1, QStringLiteral("08:30"));
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(New))->trigger();
    EXPECT_EQ(testsupport::timetableGrid(*window)->rows(), 28);
    EXPECT_EQ(testsupport::timetableGrid(*window)->cellText(1, 1), QStringLiteral("0교시"));
    EXPECT_EQ(testsupport::timetableGrid(*window)->cellText(2, 1), QStringLiteral("08:00"));
    EXPECT_EQ(testsupport::timetableGrid(*window)->cellText(15, 1), QStringLiteral("7교시"));
}

// Open must reject a file that does not parse as a course list without touching the changed
// timetable.
TEST(FileMenu, OpenOfAnotherShapeChangesNothing) {
    Window window;
    buildChangedTimetable(window);
    const timetable::TimetableState before = window->timetable().state();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.tvl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The written bytes do not form a course list.
    file.write("VBALGRID\x01\x02 not a course list");
    file.close();
    // No answers the save question asked before opening over a changed timetable, and Ok dismisses
    // the file error.
    window.boxes.expect(MsgAnswer::No).expect(MsgAnswer::Ok);
    window.dialogs.expectOpen(path);

    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    // The three boxes are the first-run question, the save question and the file error.
    ASSERT_EQ(window.boxes.calls().size(), 3u);
    EXPECT_EQ(window.boxes.calls()[2].title, QStringLiteral("파일 오류"));
    EXPECT_EQ(window->timetable().state(), before);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 3);
}

// A file beyond the course-list limits is refused with the file error before anything
// changes: no replay, no message per row.
TEST(FileMenu, OpenBeyondTheLimitsChangesNothing) {
    // One case has one row more than MaxRows, and the other has a name one character longer than
    // MaxCellLength.
    CourseListRow longName = Chemistry;
    longName.cells[1] = QString(courselistfile::MaxCellLength + 1, QChar(u'화'));
    const std::pair<const char*, QList<CourseListRow>> files[] = {
        {"rows", QList<CourseListRow>(courselistfile::MaxRows + 1, Biology)},
        {"cell", {Biology, longName}},
    };
    for (const auto& [what, rows] : files) {
        SCOPED_TRACE(what);
        Window window;
        buildChangedTimetable(window);
        const timetable::TimetableState before = window->timetable().state();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.tvl"));
        // writeBytes puts the serialised rows on disk as they are, so the file holds the oversize
        // content.
        testsupport::writeBytes(path, courselistfile::serialise(rows));
        window.boxes.expect(MsgAnswer::No).expect(MsgAnswer::Ok);
        window.dialogs.expectOpen(path);

        testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

        // Three boxes in all: no per-row message and no report follow the file error.
        ASSERT_EQ(window.boxes.calls().size(), 3u);
        EXPECT_EQ(window.boxes.calls()[2].title, QStringLiteral("파일 오류"));
        EXPECT_TRUE(window.boxes.calls()[2].text.contains(QStringLiteral("넘을 수 없습니다.")));
        // The state is unchanged, so the refusal happens before any replay starts.
        EXPECT_EQ(window->timetable().state(), before);
        EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 3);
    }
}

TEST(FileMenu, OpenCancelledKeepsTheTimetable) {
    Window window;
    buildChangedTimetable(window);
    const timetable::TimetableState before = window->timetable().state();
    // No to the save question; then the cancelled dialog leaves everything as it was.
    window.boxes.expect(MsgAnswer::No);
    window.dialogs.expectCancel();
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();
    EXPECT_EQ(window->timetable().state(), before);
}

// A file of the installed semester is checked first: two vanished courses side by side and
// a changed professor, updated on OK, and only what is left is placed.
TEST(FileMenu, OpenReconcilesAFileOfTheInstalledSemester) {
    // The fresh window is unmodified, so no save question precedes the catalog report.
    Window window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.tvl"));
    ASSERT_TRUE(courselistfile::save(path, {Algorithms, Physics, Chemistry, Biology}));
    documentstest::CatalogEntry changed = entryOf(Algorithms);
    changed.prof = QStringLiteral("정교수");
    // The catalog keeps Algorithms with a new professor and Biology; Physics and Chemistry are
    // missing from it.
    documentstest::writeCatalog(catalog::catalogPath(), {changed, entryOf(Biology)});
    window.dialogs.expectOpen(path);
    // Ok answers the report and asks for the update.
    window.boxes.expect(MsgAnswer::Ok);

    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    ASSERT_EQ(window.boxes.calls().size(), 2u);
    // The report lists changed and missing courses in file order, with lines ending in "\r\n".
    // Biology matches its catalog entry and is not mentioned.
    EXPECT_EQ(window.boxes.calls()[1].title, documenttexts::TimetableDiffersTitle);
    EXPECT_EQ(window.boxes.calls()[1].text,
              QStringLiteral("▶ 알고리즘\r\n"
                             "교수명 변경 : 김교수→정교수\r\n"
                             "▶ 물리학\r\n"
                             "이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"
                             "강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다.\r\n"
                             "▶ 화학\r\n"
                             "이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"
                             "강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다.\r\n"
                             "\r\n"
                             "시간표의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?"));
    // After the update only the two catalog courses remain, and Algorithms has the new professor.
    const QList<CourseListRow> list = window->timetable().state().listRows();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].cells[0], Algorithms.cells[0]);
    EXPECT_EQ(list[0].cells[2], QStringLiteral("정교수"));
    EXPECT_EQ(list[1].cells[0], Biology.cells[0]);
    // Row 1, column 3 of the list grid shows the updated professor.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->cellText(1, 3),
              QStringLiteral("정교수"));
    EXPECT_EQ(shownColours(*window).size(), 2);
    // The installed catalog's year and term are read as the strings "2014" and "1".
    EXPECT_EQ(window->catalogInUse().year, QStringLiteral("2014"));
    EXPECT_EQ(window->catalogInUse().term, QStringLiteral("1"));
}

// A case where Open skips the catalog check.
struct UnreconciledCase {
    const char* name;
    // Written into the SemesterStampData of the first row only.
    qint32 stamp;
};

class OpenUnreconciled : public testing::TestWithParam<UnreconciledCase> {};

// Another semester's file, or one saved without a stamp, is placed as stored, vanished
// courses and all, without a word.
TEST_P(OpenUnreconciled, ReplayedAsStored) {
    Window window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.tvl"));
    CourseListRow first = Algorithms;
    first.data[CourseListRow::SemesterStampData] = GetParam().stamp;
    ASSERT_TRUE(courselistfile::save(path, {first, Physics}));
    // The catalog is empty, so a check would have dropped every course. The exact listRows
    // comparison shows that nothing was dropped.
    documentstest::writeCatalog(catalog::catalogPath(), {});
    window.dialogs.expectOpen(path);

    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    // Only the first-run question is shown: no report and no save question.
    EXPECT_EQ(window.boxes.calls().size(), 1u) << GetParam().name;
    EXPECT_EQ(window->timetable().state().listRows(), (QList<CourseListRow>{first, Physics}))
        << GetParam().name;
    EXPECT_FALSE(window->timetable().state().timetableModified) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenUnreconciled,
                         testing::Values(UnreconciledCase{"other semester", 20132},
                                         UnreconciledCase{"no stamp", 0}));

// A course the installed catalog lists without a time: the check turns its row untimed, and
// the replay places it without blocks once the student answers 예.
const CourseListRow Seminar =
    listRow(QStringLiteral("5005-01"), QStringLiteral("세미나"), QStringLiteral("정교수"),
            QStringLiteral("수5,6"), QStringLiteral("E505"), QStringLiteral(" "));

// A catalog entry for the row whose time is the text "null". The check turns such a row untimed.
documentstest::CatalogEntry untimedEntryOf(const CourseListRow& row) {
    documentstest::CatalogEntry entry = entryOf(row);
    entry.fulltime = QStringLiteral("null");
    return entry;
}

// The memos of a saved timetable file, by course name.
QMap<QString, QString> savedMemos(const QString& path) {
    // On a load failure the EXPECT records it, and value_or makes the function return an empty
    // map.
    const std::optional<QList<courselistfile::MemoRow>> rows = courselistfile::loadWithMemos(path);
    EXPECT_TRUE(rows);
    QMap<QString, QString> memos;
    for (const courselistfile::MemoRow& row : rows.value_or(QList<courselistfile::MemoRow>())) {
        // Rows without a memo are left out, so the maps hold only the memos that exist, keyed by
        // course name (cell 1).
        if (!row.memo.isEmpty())
            memos.insert(row.row.cells[1], row.memo);
    }
    return memos;
}

// What the timetable shows of each course's memo: the third line of its blocks' captions, by
// the course name on their first line.
QMap<QString, QString> shownMemos(const frmDemo& w) {
    QMap<QString, QString> memos;
    for (int index : testsupport::shownBlocks(w, 0, TimetableView::LastCourseBlock)) {
        const platform::ButtonPlus* block = testsupport::timetableBlock(w, index);
        // Captions split on '\r' into name, room and memo. A course with several blocks writes the
        // same key more than once.
        const QStringList lines = block->caption().split(u'\r');
        // Captions of fewer lines carry no memo and are skipped.
        if (lines.size() == 3)
            memos.insert(lines[0], lines[2]);
    }
    return memos;
}

struct MemoCase {
    // Also used to build the test name and by PrintTo.
    const char* name;
    QList<courselistfile::MemoRow> file;
    QMap<QString, QString> memos;             // course name -> memo shown, after check and replay
    QList<MsgAnswer> replayAnswers = {};      // to the replay's boxes, in order
    QMap<QString, QString> unshownMemos = {}; // of courses placed without blocks: saved, not shown
};

// Makes gtest print only the case name when it reports a parameter.
void PrintTo(const MemoCase& c, std::ostream* out) {
    *out << c.name;
}

class MemosThroughTheCatalogCheck : public testing::TestWithParam<MemoCase> {};

// A memo belongs to its row: the catalog check may drop rows, change a row's fields and the
// replay may refuse one, and every memo still lands on its own course, on the blocks and in
// the next save.
TEST_P(MemosThroughTheCatalogCheck, EachMemoStaysWithItsCourse) {
    const MemoCase& c = GetParam();
    Window window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memos.tvl"));
    // The rows are saved together with their memos, in the order the case gives.
    ASSERT_TRUE(courselistfile::saveWithMemos(path, c.file));
    // The catalog moves Algorithms to "수3,4" and keeps Chemistry, Biology and an untimed Seminar.
    // Physics is missing, so the check drops it. User blocks are not listed, yet the cases expect
    // them to keep their memos.
    documentstest::CatalogEntry algorithmsMoved = entryOf(Algorithms);
    algorithmsMoved.fulltime = QStringLiteral("수3,4");
    documentstest::writeCatalog(
        catalog::catalogPath(),
        {algorithmsMoved, entryOf(Chemistry), entryOf(Biology), untimedEntryOf(Seminar)});
    window.dialogs.expectOpen(path);
    window.boxes.expect(MsgAnswer::Ok); // the report: update
    for (MsgAnswer answer : c.replayAnswers)
        window.boxes.expect(answer);

    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    // The expected boxes are the first-run question, the report and one box for each replay
    // answer.
    EXPECT_EQ(window.boxes.calls().size(), 2u + c.replayAnswers.size());
    EXPECT_EQ(shownMemos(*window), c.memos);
    const QString saved = dir.filePath(QStringLiteral("saved.tvl"));
    window.dialogs.expectSave(saved);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Save))->trigger();
    // The next save must hold the memos shown on blocks plus those of courses placed without
    // blocks.
    QMap<QString, QString> kept = c.memos;
    kept.insert(c.unshownMemos);
    EXPECT_EQ(savedMemos(saved), kept);
}

// Physics is not in the catalog any more and Algorithms meets on Wednesday now; a second
// user block on Biology's time clashes and is refused by the replay.
CourseListRow clashingUserBlock() {
    // The new code keeps this row apart from userBlock. Cell 6 is taken from Biology so that this
    // block's time clashes with Biology.
    CourseListRow row = userBlock();
    row.cells[0] = QStringLiteral("99.999008");
    row.cells[6] = Biology.cells[6];
    return row;
}

// For example, in "changed and refused rows" the check drops Physics (M2), Biology is placed, the
// clashing block is refused after Ok (M6 lost), and Algorithms lands on its new time. That leaves
// M5, M1 and M4 shown.
INSTANTIATE_TEST_SUITE_P(Cases, MemosThroughTheCatalogCheck,
                         testing::Values(MemoCase{"dropped between",
                                                  {{Algorithms, QStringLiteral("M1")},
                                                   {Physics, QStringLiteral("M2")},
                                                   {Chemistry, QStringLiteral("M3")},
                                                   {userBlock(), QStringLiteral("M4")}},
                                                  {{Algorithms.cells[1], QStringLiteral("M1")},
                                                   {Chemistry.cells[1], QStringLiteral("M3")},
                                                   {userBlock().cells[1], QStringLiteral("M4")}}},
                                         MemoCase{"dropped first, a row without memo between",
                                                  {{Physics, QStringLiteral("M2")},
                                                   {Biology, QString()},
                                                   {Chemistry, QStringLiteral("M3")},
                                                   {userBlock(), QStringLiteral("M4")}},
                                                  {{Chemistry.cells[1], QStringLiteral("M3")},
                                                   {userBlock().cells[1], QStringLiteral("M4")}}},
                                         MemoCase{"dropped last",
                                                  {{Chemistry, QStringLiteral("M3")},
                                                   {userBlock(), QStringLiteral("M4")},
                                                   {Physics, QStringLiteral("M2")}},
                                                  {{Chemistry.cells[1], QStringLiteral("M3")},
                                                   {userBlock().cells[1], QStringLiteral("M4")}}},
                                         MemoCase{"changed and refused rows",
                                                  {{Physics, QStringLiteral("M2")},
                                                   {Biology, QStringLiteral("M5")},
                                                   {clashingUserBlock(), QStringLiteral("M6")},
                                                   {Algorithms, QStringLiteral("M1")},
                                                   {userBlock(), QStringLiteral("M4")}},
                                                  {{Biology.cells[1], QStringLiteral("M5")},
                                                   {Algorithms.cells[1], QStringLiteral("M1")},
                                                   {userBlock().cells[1], QStringLiteral("M4")}},
                                                  {MsgAnswer::Ok}},
                                         MemoCase{"turned untimed, answered yes",
                                                  {{Algorithms, QStringLiteral("M1")},
                                                   {Seminar, QStringLiteral("M7")},
                                                   {Chemistry, QStringLiteral("M3")}},
                                                  {{Algorithms.cells[1], QStringLiteral("M1")},
                                                   {Chemistry.cells[1], QStringLiteral("M3")}},
                                                  {MsgAnswer::Yes},
                                                  {{Seminar.cells[1], QStringLiteral("M7")}}},
                                         MemoCase{"turned untimed first, then a refused row",
                                                  {{Seminar, QStringLiteral("M7")},
                                                   {Biology, QStringLiteral("M5")},
                                                   {clashingUserBlock(), QStringLiteral("M6")}},
                                                  {{Biology.cells[1], QStringLiteral("M5")}},
                                                  {MsgAnswer::Yes, MsgAnswer::Ok},
                                                  {{Seminar.cells[1], QStringLiteral("M7")}}}),
                         [](const testing::TestParamInfo<MemoCase>& info) {
                             // Each character that is not alphanumeric becomes '_', because gtest
                             // allows only letters, digits and underscores in parameter names. For
                             // example, "dropped between" becomes "dropped_between".
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// The memo of a course placed without a time is kept through the save, and shows on its
// blocks again once the catalog gives the course a time and the file is opened anew.
TEST(FileMenu, MemoOfACoursePlacedWithoutATimeShowsAgainWithATime) {
    Window window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seminar.tvl"));
    ASSERT_TRUE(courselistfile::saveWithMemos(
        path, {{Seminar, QStringLiteral("발표 준비")}, {Algorithms, QString()}}));
    documentstest::writeCatalog(catalog::catalogPath(),
                                {untimedEntryOf(Seminar), entryOf(Algorithms)});
    window.dialogs.expectOpen(path);
    // Ok answers the report, and Yes answers the question about placing the untimed Seminar.
    window.boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Yes);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();
    ASSERT_EQ(window.boxes.calls().size(), 3u);
    EXPECT_EQ(window.boxes.calls()[2].title, QStringLiteral("강제 입력 확인"));
    // Both courses are entries, even though Seminar has no blocks to carry its memo.
    ASSERT_EQ(window->timetable().state().timetableEntryCount(), 2);
    // Nothing is shown: Seminar has no blocks and Algorithms has an empty memo.
    EXPECT_TRUE(shownMemos(*window).isEmpty());

    const QString saved = dir.filePath(QStringLiteral("saved.tvl"));
    window.dialogs.expectSave(saved);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Save))->trigger();
    EXPECT_EQ(savedMemos(saved), (QMap<QString, QString>{{Seminar.cells[1], "발표 준비"}}));

    // The catalog now gives Seminar its time, so the second open reports the saved untimed row as
    // differing, and Ok updates it.
    documentstest::writeCatalog(catalog::catalogPath(), {entryOf(Seminar), entryOf(Algorithms)});
    window.dialogs.expectOpen(saved);
    window.boxes.expect(MsgAnswer::Ok);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();
    // There is one more box, the report. The saved timetable is unmodified, so no save question is
    // asked, and no forced-placement question is asked either.
    EXPECT_EQ(window.boxes.calls().size(), 4u);
    EXPECT_EQ(shownMemos(*window), (QMap<QString, QString>{{Seminar.cells[1], "발표 준비"}}));
}

// A row that cannot be placed is left out, and the timetable then counts as changed.
TEST(FileMenu, RowsTheReplayRefusesAreLeftOut) {
    Window window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clash.tvl"));
    CourseListRow clash = Physics;
    // Cell 6 is copied from Algorithms so that the Physics row's time clashes with Algorithms.
    clash.cells[6] = Algorithms.cells[6];
    ASSERT_TRUE(courselistfile::save(path, {Algorithms, clash, Chemistry}));
    window.dialogs.expectOpen(path);
    // Ok dismisses the clash message for the refused row.
    window.boxes.expect(MsgAnswer::Ok);

    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Open))->trigger();

    ASSERT_EQ(window.boxes.calls().size(), 2u);
    EXPECT_EQ(window.boxes.calls()[1].text,
              QStringLiteral("선택하신 시간대에 다른 강의가 있습니다."));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window->lists(), "grdthis12")->rows(), 2);
    EXPECT_EQ(window->timetable().state().timetableEntryCount(), 2);
    // What is placed differs from the file, so the opened timetable counts as changed.
    EXPECT_TRUE(window->timetable().state().timetableModified);
}

} // namespace
