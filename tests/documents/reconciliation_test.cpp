/*
 * Checks documents::reconcile and documents::applyReconciliation. reconcile looks each course row
 * up through a CourseLookup function and returns a report, a change count and a list of updates.
 * applyReconciliation applies those updates to the same rows. Lookup acts as an in-memory catalog
 * that records every number asked for, so tests can check how many lookups happen as well as their
 * result. The lookup key is cell 0, and cells 2, 6, 7 and 13 hold the professor, time, rooms and
 * remark that the catalog compares. A parameterised suite pins down when two time strings count as
 * the same.
 */
#include "documents/catalog_reconciliation.h"
#include "documents_fixture.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using documents::CatalogCourse;
using documents::ReconciledList;
using documentstest::Biology;
using documentstest::Chemistry;
using documentstest::listRow;
using documentstest::Physics;

// A catalog held in memory that records every course number asked for.
class Lookup {
public:
    // Returns *this so additions chain. QHash::insert replaces any course already stored under the
    // same number.
    Lookup& add(const QString& number, const CatalogCourse& course) {
        courses_.insert(number, course);
        return *this;
    }
    // The lambda captures this, so the Lookup must outlive every call to it. Each call records the
    // number before searching, so misses are recorded too.
    documents::CourseLookup function() {
        return [this](const QString& number) -> std::optional<CatalogCourse> {
            asked_ << number;
            const auto found = courses_.constFind(number);
            if (found == courses_.cend())
                return std::nullopt;
            return *found;
        };
    }
    // Numbers in call order with duplicates kept, which lets a test count the lookups.
    const QStringList& asked() const { return asked_; }

private:
    QHash<QString, CatalogCourse> courses_;
    QStringList asked_;
};

// Builds a catalog entry that matches the row in every compared field, taken in CatalogCourse's
// field order: professor from cell 2, time from cell 6, rooms from cell 7 and remark from cell 13.
CatalogCourse same(const CourseListRow& row) {
    return {row.cells[2], row.cells[6], row.cells[7], row.cells[13]};
}

// Its time has two day groups and its remark is not blank, so every compared field can show a
// change.
const CourseListRow Algorithms =
    listRow(QStringLiteral("1001-01"), QStringLiteral("알고리즘"), QStringLiteral("김교수"),
            QStringLiteral("월1,2 수3"), QStringLiteral("A101"), QStringLiteral("영어강의"));

// Both rows are found and match, so there is no report, no count and no update.
TEST(Reconciliation, NothingToTellWhenTheCatalogAgrees) {
    Lookup catalog;
    catalog.add(Algorithms.cells[0], same(Algorithms)).add(Physics.cells[0], same(Physics));
    const auto found =
        documents::reconcile({Algorithms, Physics}, ReconciledList::Timetable, catalog.function());
    EXPECT_EQ(found.changeCount, 0);
    EXPECT_TRUE(found.report.isEmpty());
    EXPECT_TRUE(found.updates.isEmpty());
}

// Two vanished courses side by side and a changed professor: the report in list order, and
// on OK both rows go while the others keep their order.
TEST(Reconciliation, AdjacentVanishedCoursesAndAChangedProfessor) {
    Lookup catalog;
    CatalogCourse newProf = same(Algorithms);
    newProf.prof = QStringLiteral("정교수");
    // Only Algorithms, with a new professor, and Biology are in the catalog. Physics and Chemistry
    // are absent, so they count as vanished.
    catalog.add(Algorithms.cells[0], newProf).add(Biology.cells[0], same(Biology));
    const QList<CourseListRow> rows{Algorithms, Physics, Chemistry, Biology};

    const auto found = documents::reconcile(rows, ReconciledList::Timetable, catalog.function());

    // The report follows list order, not kind of change. Algorithms' professor line comes first,
    // then each vanished course with the two-line timetable message. Biology matches and gets no
    // heading. Every line ends in CR LF.
    EXPECT_EQ(found.report.toStdString(),
              QStringLiteral("▶ 알고리즘\r\n"
                             "교수명 변경 : 김교수→정교수\r\n"
                             "▶ 물리학\r\n"
                             "이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"
                             "강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다.\r\n"
                             "▶ 화학\r\n"
                             "이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"
                             "강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다.\r\n")
                  .toStdString());
    // One change for the professor plus one for each vanished course: 1 + 2 = 3.
    EXPECT_EQ(found.changeCount, 3);
    EXPECT_EQ(catalog.asked(), (QStringList{Algorithms.cells[0], Physics.cells[0],
                                            Chemistry.cells[0], Biology.cells[0]}))
        << "each row is looked up once";

    // Applying drops both vanished rows and rewrites cell 2 of Algorithms, leaving Algorithms then
    // Biology in their old relative order.
    const QList<CourseListRow> updated = documents::applyReconciliation(rows, found);
    ASSERT_EQ(updated.size(), 2);
    CourseListRow expected = Algorithms;
    expected.cells[2] = QStringLiteral("정교수");
    EXPECT_EQ(updated[0], expected);
    EXPECT_EQ(updated[1], Biology);
}

// An empty catalog makes Physics vanish. For the favourites list the message has only its first
// line, not the second line the timetable variant adds.
TEST(Reconciliation, AVanishedFavouriteTakesTwoLines) {
    Lookup catalog;
    const auto found =
        documents::reconcile({Physics}, ReconciledList::Favourites, catalog.function());
    EXPECT_EQ(found.report,
              QStringLiteral("▶ 물리학\r\n"
                             "이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다.\r\n"));
    EXPECT_EQ(found.changeCount, 1);
}

// Every changed item under one heading, in the order professor, time, rooms, remark.
TEST(Reconciliation, EveryChangedItemInItsOrder) {
    Lookup catalog;
    // All four compared fields differ, so four change lines appear under one heading and the count
    // is 4.
    catalog.add(Algorithms.cells[0], {QStringLiteral("정교수"), QStringLiteral("화3,4"),
                                      QStringLiteral("B101"), QStringLiteral("폐강 예정")});
    const auto found =
        documents::reconcile({Algorithms}, ReconciledList::Timetable, catalog.function());
    EXPECT_EQ(found.report, QStringLiteral("▶ 알고리즘\r\n"
                                           "교수명 변경 : 김교수→정교수\r\n"
                                           "시간대 변경 : 월1,2 수3→화3,4\r\n"
                                           "강의실 변경 : A101→B101\r\n"
                                           "비고 변경 : 영어강의→폐강 예정\r\n"));
    EXPECT_EQ(found.changeCount, 4);
    // Each catalog value is written back into its own cell of the row.
    const auto updated = documents::applyReconciliation({Algorithms}, found);
    EXPECT_EQ(updated[0].cells[2], QStringLiteral("정교수"));
    EXPECT_EQ(updated[0].cells[6], QStringLiteral("화3,4"));
    EXPECT_EQ(updated[0].cells[7], QStringLiteral("B101"));
    EXPECT_EQ(updated[0].cells[13], QStringLiteral("폐강 예정"));
}

// One case of the time suite. listTime goes into cell 6 of the row, catalogTime is the catalog's
// time, reported says whether a time change line is expected, and timeAfterUpdate is what cell 6
// holds after applying.
struct TimeCase {
    const char* name;
    const char* listTime;
    const char* catalogTime; // nullptr: Null in the catalog
    bool reported;
    const char* timeAfterUpdate;
};

class ReconciledTime : public testing::TestWithParam<TimeCase> {};

// The time alone: what is reported, and what the update writes when the student agreed
// because of another change (the room here).
TEST_P(ReconciledTime, ReportAndUpdate) {
    const TimeCase& c = GetParam();
    CourseListRow row = Algorithms;
    row.cells[6] = QString::fromUtf8(c.listTime);
    CatalogCourse course = same(row);
    // A nullptr catalogTime becomes a null QString, which the catalog treats as having no value.
    course.fulltime = c.catalogTime ? QString::fromUtf8(c.catalogTime) : QString();
    // The catalog room always differs from the row's A101, so every case has at least one change
    // and an update to apply. Only the time decides whether the count is 1 or 2.
    course.wheredong = QStringLiteral("Z999");
    Lookup catalog;
    catalog.add(row.cells[0], course);

    const auto found = documents::reconcile({row}, ReconciledList::Timetable, catalog.function());
    EXPECT_EQ(found.report.contains(QStringLiteral("시간대 변경")), c.reported) << c.name;
    // 2 when the time is reported as well as the room, otherwise 1 for the room alone.
    EXPECT_EQ(found.changeCount, c.reported ? 2 : 1) << c.name;
    const auto updated = documents::applyReconciliation({row}, found);
    // An unreported time can still be rewritten. Swapped day groups leave the catalog's order in
    // cell 6, while equal untimed spellings and a missing catalog value keep the row's text.
    EXPECT_EQ(updated[0].cells[6], QString::fromUtf8(c.timeAfterUpdate)) << c.name;
}

// Two day groups in swapped order count as the same time, but three reordered groups are reported.
// Blank, empty and any letter case of null are one untimed value, while the undecided marker
// differs from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReconciledTime,
    testing::Values(
        TimeCase{"same", "월1,2", "월1,2", false, "월1,2"},
        TimeCase{"two day groups swapped", "월1,2 수3", "수3 월1,2", false, "수3 월1,2"},
        // Every spelling of the untimed marker is one value, whichever side holds it.
        TimeCase{"untimed against a blank", "null", " ", false, "null"},
        TimeCase{"untimed against upper case", "null", "NULL", false, "null"},
        TimeCase{"untimed against capitalised", "null", "Null", false, "null"},
        TimeCase{"untimed against empty", "null", "", false, "null"},
        TimeCase{"capitalised against lower case", "Null", "null", false, "Null"},
        TimeCase{"empty against a blank", "", " ", false, ""},
        TimeCase{"blank against upper case", " ", "NULL", false, " "},
        TimeCase{"undecided is not untimed", "null", "미정", true, "미정"},
        TimeCase{"untimed against a time", "null", "월1", true, "월1"},
        TimeCase{"catalog without value", "월1,2", nullptr, false, "월1,2"},
        TimeCase{"three groups reordered", "월1 수2 금3", "금3 월1 수2", true, "금3 월1 수2"},
        TimeCase{"changed", "월1,2", "월3,4", true, "월3,4"}));

// Null fields in the catalog entry never produce a change, whatever the row holds.
TEST(Reconciliation, FieldsWithoutValueNeverDiffer) {
    Lookup catalog;
    catalog.add(Algorithms.cells[0], {QString(), QString(), QString(), QString()});
    const auto found =
        documents::reconcile({Algorithms}, ReconciledList::Timetable, catalog.function());
    EXPECT_EQ(found.changeCount, 0);
    EXPECT_TRUE(found.updates.isEmpty());
}

// Rows numbered like this user block are never passed to the lookup, not even when one appears
// twice, so the catalog is never asked and nothing changes.
TEST(Reconciliation, UserBlocksAreNeverLookedUp) {
    const CourseListRow block =
        listRow(QStringLiteral("99.999007"), QStringLiteral("동아리"), QStringLiteral(" "),
                QStringLiteral("토1,2"), QStringLiteral(" "), QStringLiteral(" "));
    Lookup catalog;
    const auto found =
        documents::reconcile({block, block}, ReconciledList::Timetable, catalog.function());
    EXPECT_TRUE(catalog.asked().isEmpty());
    EXPECT_EQ(found.changeCount, 0);
}

} // namespace
