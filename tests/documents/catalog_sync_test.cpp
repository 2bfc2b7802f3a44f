/*
 * Checks how a saved timetable or favourites list is compared with a catalog file and brought up
 * to date. Each test writes a catalog with the fixture's writeCatalog, scripts the message-box
 * answers, runs the sync, and then checks the text shown, the outcome and the rows left. On Ok,
 * changed rows take the catalog's values and rows whose course vanished are removed; on Cancel the
 * rows stay. Semester mismatches, missing or damaged catalogs and failing queries each take their
 * own path. Favourites can also lose their file.
 */
#include "common/course_list_file.h"
#include "documents/catalog_sync.h"
#include "documents/document_texts.h"
#include "documents_fixture.h"
#include "platform/ui/message_show.h"
#include "support/scripted_message_boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using documentstest::Algorithms;
using documentstest::AlgorithmsNewProf;
using documentstest::Biology;
using documentstest::Chemistry;
using documentstest::Physics;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::ScriptedMessageBoxes;

// The timetable's check on rows without memos; `rows` become the rows the check leaves.
documents::SyncOutcome syncTimetable(QList<CourseListRow>& rows, const QString& catalogFile) {
    // Each row is wrapped as a MemoRow, and the loop below reads it back through row.row; the sync
    // edits this list in place.
    QList<courselistfile::MemoRow> checked = courselistfile::withoutMemos(rows);
    const documents::SyncOutcome outcome =
        documents::syncTimetableWithCatalog(checked, platform::show, catalogFile);
    // The caller's rows are rebuilt from what the sync left, so removed rows disappear and updated
    // cells show.
    rows.clear();
    for (const courselistfile::MemoRow& row : checked)
        rows.append(row.row);
    return outcome;
}

class CatalogSync : public testing::Test {
protected:
    // Both files sit in the fixture's temporary folder, which is made fresh for each test.
    QString catalogFile() const { return dir_.filePath(QStringLiteral("Tavelor.mdb")); }
    QString favouritesFile() const { return dir_.filePath(QStringLiteral("Tavelor.fav")); }
    void writeFavouritesFile() const {
        QFile file(favouritesFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Any content will do, since the tests check only whether the file still exists after the
        // sync.
        file.write("old");
    }

    QTemporaryDir dir_;
};

TEST_F(CatalogSync, ChangedProfessorUpdatedOnOk) {
    documentstest::writeCatalog(catalogFile(), {AlgorithmsNewProf});
    QList<CourseListRow> rows{Algorithms};
    ScriptedMessageBoxes boxes;
    // A single scripted Ok answers the one question, and calls() records every box that was shown.
    boxes.expect(MsgAnswer::Ok);

    const documents::SyncOutcome outcome = syncTimetable(rows, catalogFile());

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, documenttexts::TimetableDiffersTitle);
    // The text names each changed course with its old and new professor, then asks whether to
    // update.
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("▶ 알고리즘\r\n교수명 변경 : 김교수→정교수\r\n\r\n"
                             "시간표의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?"));
    EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::None);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(rows[0].cells[2], QStringLiteral("정교수"));
    // The outcome also carries the stamp of the catalog that was written, here year 2014 and term
    // 1.
    ASSERT_TRUE(outcome.catalogStamp);
    EXPECT_EQ(outcome.catalogStamp->year, QStringLiteral("2014"));
    EXPECT_EQ(outcome.catalogStamp->termCode(), QStringLiteral("1"));
}

// Memos go with their rows: a vanished row takes its memo along, a changed row keeps its own.
TEST_F(CatalogSync, MemosStayWithTheirRows) {
    // The second entry is built from Chemistry's own cells, so Chemistry matches without a change.
    documentstest::writeCatalog(catalogFile(),
                                {AlgorithmsNewProf,
                                 {Chemistry.cells[0], Chemistry.cells[2], Chemistry.cells[6],
                                  Chemistry.cells[7], Chemistry.cells[13]}});
    // Physics and Biology are absent from this catalog, so on Ok their rows leave and take memos
    // M0 and M2 with them.
    QList<courselistfile::MemoRow> rows{{Physics, QStringLiteral("M0")},
                                        {Algorithms, QStringLiteral("M1")},
                                        {Biology, QStringLiteral("M2")},
                                        {Chemistry, QStringLiteral("M3")}};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);

    // The sync is called on the MemoRows directly, without syncTimetable, so the memos can be
    // checked afterwards.
    EXPECT_TRUE(documents::syncTimetableWithCatalog(rows, platform::show, catalogFile()).changed);

    CourseListRow algorithms = Algorithms;
    algorithms.cells[2] = QStringLiteral("정교수");
    EXPECT_EQ(rows, (QList<courselistfile::MemoRow>{{algorithms, QStringLiteral("M1")},
                                                    {Chemistry, QStringLiteral("M3")}}));
}

// Each row is compared with its own course, also after a course the catalog lacks.
TEST_F(CatalogSync, EveryRowMeetsItsOwnCourse) {
    // Physics's entry differs from its row only in the room, so only that cell is updated.
    const documentstest::CatalogEntry physicsMoved{
        QStringLiteral("2002-01"), QStringLiteral("이교수"), QStringLiteral("화5-1.5"),
        QStringLiteral("B303"), QStringLiteral(" ")};
    const documentstest::CatalogEntry chemistry{QStringLiteral("3003-02"), QStringLiteral("박교수"),
                                                QStringLiteral("목1,2"), QStringLiteral("C303"),
                                                QStringLiteral(" ")};
    // The entries are written in a different order from the rows, and Biology has no entry at all.
    documentstest::writeCatalog(catalogFile(), {chemistry, physicsMoved, AlgorithmsNewProf});
    QList<CourseListRow> rows{Algorithms, Biology, Physics, Chemistry};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);

    EXPECT_TRUE(syncTimetable(rows, catalogFile()).changed);

    ASSERT_EQ(boxes.calls().size(), 1u);
    // Reports follow the rows' order, and a vanished course gets the not-found text in place of a
    // list of changes.
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("▶ 알고리즘\r\n교수명 변경 : 김교수→정교수\r\n"
                             "▶ 생물학\r\n이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"
                             "강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다.\r\n"
                             "▶ 물리학\r\n강의실 변경 : B202→B303\r\n\r\n"
                             "시간표의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?"));
    CourseListRow algorithms = Algorithms;
    algorithms.cells[2] = QStringLiteral("정교수");
    CourseListRow physics = Physics;
    physics.cells[7] = QStringLiteral("B303");
    // On Ok, Biology is dropped and the other rows keep their order.
    EXPECT_EQ(rows, (QList<CourseListRow>{algorithms, physics, Chemistry}));
}

TEST_F(CatalogSync, CancelLeavesTheRows) {
    documentstest::writeCatalog(catalogFile(), {AlgorithmsNewProf});
    QList<CourseListRow> rows{Algorithms, Physics};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Cancel);
    // Cancel reports no change and keeps every row, including Physics, which this catalog lacks.
    EXPECT_FALSE(syncTimetable(rows, catalogFile()).changed);
    EXPECT_EQ(rows, (QList<CourseListRow>{Algorithms, Physics}));
}

// Each case has a name for failure output, the stamp stored on the first row, and the catalog's
// load-record texts.
struct SilentCase {
    const char* name;
    qint32 stamp;
    QStringList log;
};

class SilentTimetableSync : public CatalogSync, public testing::WithParamInterface<SilentCase> {};

// Another semester, a list saved without a stamp, or a catalog whose semester is no
// number: the rows are replayed as stored, without a word, even with vanished courses.
TEST_P(SilentTimetableSync, RowsStayAsStored) {
    const SilentCase& c = GetParam();
    // The catalog holds no courses, so every row would count as vanished if the rows were
    // compared.
    documentstest::writeCatalog(catalogFile(), {}, c.log);
    CourseListRow first = Algorithms;
    // Only the first row's stamp is set; Physics keeps the stamp from the fixture.
    first.data[CourseListRow::SemesterStampData] = c.stamp;
    QList<CourseListRow> rows{first, Physics};
    const QList<CourseListRow> before = rows;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(syncTimetable(rows, catalogFile()).changed) << c.name;
    EXPECT_EQ(rows, before) << c.name;
}

// The cases are 20132 against a 2014 first-term record, 0 for a list saved without a stamp, 20141
// against a summer record, and a record text with no year.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentTimetableSync,
    testing::Values(
        SilentCase{"other semester", 20132, {QStringLiteral("2014 1학기 - 비공학계열")}},
        SilentCase{"saved without stamp", 0, {QStringLiteral("2014 1학기 - 비공학계열")}},
        SilentCase{"summer term stamp", 20141, {QStringLiteral("2014 하계 - 공학계열")}},
        SilentCase{"no number", 0, {QStringLiteral("올해의 수강편람")}}));

TEST_F(CatalogSync, SummerTermIsFive) {
    // With this load-record text, stamp 20145 counts as the same semester, so the rows are
    // compared.
    documentstest::writeCatalog(catalogFile(), {}, {QStringLiteral("2014 하계 계절학기")});
    CourseListRow row = Algorithms;
    row.data[CourseListRow::SemesterStampData] = 20145;
    QList<CourseListRow> rows{row};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Cancel);
    syncTimetable(rows, catalogFile());
    ASSERT_EQ(boxes.calls().size(), 1u) << "the vanished course is reported";
}

TEST_F(CatalogSync, NoCatalogNoWord) {
    QList<CourseListRow> rows{Algorithms};
    ScriptedMessageBoxes boxes;
    const auto outcome = syncTimetable(rows, catalogFile());
    // With no catalog file the outcome carries no stamp and the rows are untouched.
    EXPECT_FALSE(outcome.catalogStamp);
    EXPECT_EQ(rows, QList<CourseListRow>{Algorithms});
}

TEST_F(CatalogSync, EmptyListAsksNothing) {
    documentstest::writeCatalog(catalogFile(), {}, {});
    QList<CourseListRow> rows;
    ScriptedMessageBoxes boxes;
    // An empty favourites list returns unchanged.
    EXPECT_FALSE(
        documents::syncFavouritesWithCatalog(rows, platform::show, favouritesFile(), catalogFile())
            .changed);
}

TEST_F(CatalogSync, CatalogWithoutLoadRecord) {
    // The catalog has its tables but no load record, so the sync reports a damaged catalog and
    // keeps the rows.
    documentstest::writeCatalog(catalogFile(), {}, {});
    QList<CourseListRow> rows{Algorithms};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    syncTimetable(rows, catalogFile());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, documenttexts::DamagedCatalog);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(rows, QList<CourseListRow>{Algorithms});
}

// A number from a file is a value of the query, never part of its text.
TEST_F(CatalogSync, QuotedCourseNumberIsJustAnUnknownCourse) {
    documentstest::writeCatalog(catalogFile(), {AlgorithmsNewProf});
    CourseListRow crafted = Algorithms;
    // The crafted text matches no course, so it is reported as not found and the row is removed on
    // Ok.
    crafted.cells[0] = QStringLiteral("x' OR '1'='1");
    QList<CourseListRow> rows{crafted};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    syncTimetable(rows, catalogFile());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].text.contains(
        QStringLiteral("이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.")));
    EXPECT_TRUE(rows.isEmpty());
}

TEST_F(CatalogSync, CatalogFailureLeavesEveryRow) {
    // This catalog's course table has no prof column, so the comparison cannot run.
    documentstest::writeCatalogWithoutProf(catalogFile());
    CourseListRow row = Algorithms;
    QList<CourseListRow> rows{row};
    {
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        syncTimetable(rows, catalogFile());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, documenttexts::TimetableCheckFailed);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor"));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        // Favourites show their own failure text for the same catalog, and neither sync changes
        // the rows.
        documents::syncFavouritesWithCatalog(rows, platform::show, favouritesFile(), catalogFile());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text,
                  QStringLiteral("알 수 없는 오류로 인하여 관심 강의 목록과 현재 수강편람을 대조 "
                                 "확인할 수 없습니다."));
    }
    EXPECT_EQ(rows, QList<CourseListRow>{row});
}

TEST_F(CatalogSync, FavouritesOfAnotherSemesterClearedOnOk) {
    documentstest::writeCatalog(catalogFile(), {AlgorithmsNewProf});
    writeFavouritesFile();
    CourseListRow old = Algorithms;
    // For favourites, a stamp of 0 differs from the catalog's semester, and the sync asks to clear
    // the whole list rather than compare it.
    old.data[CourseListRow::SemesterStampData] = 0;
    QList<CourseListRow> rows{old, Physics};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);

    EXPECT_TRUE(
        documents::syncFavouritesWithCatalog(rows, platform::show, favouritesFile(), catalogFile())
            .changed);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("현재 수강편람의 학기와 관심 강의의 학기가 다릅니다. 관심 강의를 "
                             "초기화하시겠습니까?"));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor"));
    EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(rows.isEmpty());
    // Clearing on Ok also deletes the favourites file.
    EXPECT_FALSE(QFile::exists(favouritesFile()));
}

TEST_F(CatalogSync, FavouritesOfAnotherSemesterKeptOnCancel) {
    documentstest::writeCatalog(catalogFile(), {AlgorithmsNewProf});
    writeFavouritesFile();
    CourseListRow old = Algorithms;
    old.data[CourseListRow::SemesterStampData] = 20132;
    QList<CourseListRow> rows{old};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Cancel);
    EXPECT_FALSE(
        documents::syncFavouritesWithCatalog(rows, platform::show, favouritesFile(), catalogFile())
            .changed);
    EXPECT_EQ(rows, QList<CourseListRow>{old});
    // On Cancel both the rows and the file remain.
    EXPECT_TRUE(QFile::exists(favouritesFile()));
}

// Favourites that all vanished do not come back from the old file at the next start.
TEST_F(CatalogSync, FavouritesEmptiedByTheUpdateDeleteTheFile) {
    // The catalog has no courses, so both favourites vanish.
    documentstest::writeCatalog(catalogFile(), {});
    writeFavouritesFile();
    QList<CourseListRow> rows{Algorithms, Physics};
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    documents::syncFavouritesWithCatalog(rows, platform::show, favouritesFile(), catalogFile());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, documenttexts::FavouritesDifferTitle);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("▶ 알고리즘\r\n이 강의를 현재 Tavelor 수강편람에서 찾을 수 "
                             "없습니다.\r\n▶ 물리학\r\n이 강의를 현재 Tavelor 수강편람에서 찾을 수 "
                             "없습니다.\r\n\r\n관심 강의의 내용을 현재 수강편람에 맞게 "
                             "갱신하시겠습니까?"));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_FALSE(QFile::exists(favouritesFile()));
}

} // namespace
