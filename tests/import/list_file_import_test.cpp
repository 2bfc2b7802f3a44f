#include "import/course_merge.h"
#include "import/list_file_loader.h"
#include "import_fixture.h"
#include "test_pages.h"

#include "common/cell_token.h"
#include "common/data_folder.h"
#include "common/time_string.h"
#include "import/page_lines.h"
#include "support/named_pipes.h"

#include <gtest/gtest.h>

namespace {

using import::ListFileLayout;
using importpages::cellLines;
using importpages::savedListFile;
using importtest::course;
using importtest::storedCourses;
using importtest::storedLoadRecords;

const QString Null;

// A saved course list: a compulsory course without a time yet, a name with an apostrophe,
// a start and a length inside a comma list, one course split over two rows, and two
// different courses whose number and section would run together.
QString savedList() {
    return savedListFile(
        "교양과목 수강편람",
        {cellLines({"1", "GEB1001", "01", "글'쓰기", "교필", "3", "미정", "교양학부", "C101",
                    "박교수", "40", "x"}),
         cellLines({"2", "GEB1002", "01", "통계입문", "교선", "3", "월1-3,5", "수학과", "C102",
                    "이교수", "30", "x"}),
         cellLines({"2", "GEB1003", "02", "실험", "전선", "1", "화5-2", "화학과", "L1", "최교수",
                    "20", "x"}),
         cellLines({"2", "GEB1003", "02", "실험", "전선", "1", "목5-2", "화학과", "L1", "최교수",
                    "20", "x"}),
         cellLines({"3", "1234", "56", "가", "전선", "3", "금1", "", "R1", "가교수", "10", "x"}),
         cellLines({"3", "12345", "6", "나", "전선", "3", "금2", "", "R2", "나교수", "10", "x"})});
}

CourseRecord savedRow(std::initializer_list<QString> thirteen) {
    // Year, Num, subnum, Name, att, nouse1, fulltime, nouse2, wheredong, prof, jungwon,
    // nouse4, dongzone; the rest Null.
    const QStringList f(thirteen);
    return course({f[0], f[1],  f[2],  f[3],  f[4], f[5], f[6], f[7], f[8], f[9],
                   Null, f[11], f[10], f[12], Null, Null, Null, Null, Null, Null});
}

class ListFileImport : public ::testing::Test, public importtest::CatalogFolder {};

TEST_F(ListFileImport, SavedListLoadsAndMergesWithinTheImport) {
    importtest::writeDataFile("temp_nm3.txt", savedList());

    const auto result = import::importListFile(
        import::savedListPath("any\\temp_nm3.txt", ListFileLayout::SavedList),
        ListFileLayout::SavedList);

    ASSERT_FALSE(result.failure) << result.failure->text.toStdString();
    EXPECT_EQ(result.added, 5);
    EXPECT_EQ(
        storedCourses(),
        std::vector<CourseRecord>(
            {savedRow({"3", "1234", "56", "가", "전선", "3", "금1", " ", "R1", "가교수", "10",
                       "(3,6)(4,6)", "U"}),
             savedRow({"3", "12345", "6", "나", "전선", "3", "금2", " ", "R2", "나교수", "10",
                       "(5,6)(6,6)", "U"}),
             savedRow({"1", "GEB1001", "01", "글`쓰기", "교필", "3", "미정", "교양학부", "C101",
                       "박교수", "40", "null", "U"}),
             savedRow({"2", "GEB1002", "01", "통계입문", "교선", "3", "월1,2,3,5", "수학과", "C102",
                       "이교수", "30", "(3,2)(4,2)(5,2)(6,2)(7,2)(8,2)(11,2)(12,2)", "U"}),
             savedRow({"2", "GEB1003", "02", "실험", "전선", "1", "화5-2 목5-2", "화학과", "L1",
                       "최교수", "20", "(11,3)(12,3)(13,3)(14,3) (11,5)(12,5)(13,5)(14,5)",
                       "U"})}));
    ASSERT_EQ(storedLoadRecords().size(), 1u);
    EXPECT_EQ(storedLoadRecords()[0].first, "2014 1학기 교양과목 수강편람 (교양 - 일반)");
}

TEST_F(ListFileImport, TheSameFileTwiceChangesNothing) {
    importtest::writeDataFile("temp_nm1.txt", savedList());
    const QString path = import::savedListPath("temp_nm1.txt", ListFileLayout::SavedList);
    ASSERT_FALSE(import::importListFile(path, ListFileLayout::SavedList).failure);
    const auto before = storedCourses();

    const auto again = import::importListFile(path, ListFileLayout::SavedList);

    ASSERT_FALSE(again.failure);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(storedCourses(), before);
    EXPECT_EQ(storedLoadRecords().size(), 1u);
}

TEST_F(ListFileImport, GeneralElectivesAreRenamed) {
    const import::ParsedListFile parsed = import::parseListFile(
        import::splitPageLines(savedListFile("일반선택과목 수강", {})), ListFileLayout::SavedList);
    EXPECT_EQ(parsed.logText, "2014 1학기 일반선택 수강편람 (일반선택)");
}

TEST_F(ListFileImport, AreaListCutsNamesAndTakesTheBoxes) {
    const QStringList rows = {
        cellLines({"전공 - 경영", "3", "BUS1", "01", "회계원리(영어)", "전필", "3", "월1,2",
                   "경영학과", "C1", "김교수", "40", "x", "y"}),
        cellLines({"", "3", "BUS2", "01", "마케팅", "전선", "3", "null", "경영학과", "C2", "이교수",
                   "40", "x", "y"}),
    };
    importtest::writeDataFile("temp_nmd.txt", savedListFile("전공과목 수강편람", rows));
    import::ImportChoices choices{"2014", "2", "모랜", std::nullopt};

    const auto result = import::importListFile(
        import::savedListPath("C:\\x\\d.txt", ListFileLayout::SavedListWithAreas),
        ListFileLayout::SavedListWithAreas, choices);

    ASSERT_FALSE(result.failure) << result.failure->text.toStdString();
    EXPECT_EQ(
        storedCourses(),
        std::vector<CourseRecord>(
            {course({"3",     "BUS1",     "01", "회계원리", "전필",        "3",
                     "월1,2", "경영학과", "C1", "김교수",   "전공 - 경영", "(3,2)(4,2)(5,2)(6,2)",
                     "40",    "U",        Null, Null,       Null,          Null,
                     Null,    Null}),
             course({"3", "BUS2", "01", "마케팅", "전선", "3",  "null", "경영학과", "C2", "이교수",
                     " ", "null", "40", "U",      Null,   Null, Null,   Null,       Null, Null})}));
    EXPECT_EQ(storedLoadRecords().at(0).first, "2014 2학기 전공과목 수강편람 (전체)");
}

// Each DayGroup of a time cell is coded on its own, with any white space (QChar::isSpace)
// between DayGroups. Both layouts store the cell with one blank between its DayGroups; a
// saved list also writes out a start and a length inside a comma list, a catalog data file
// keeps each DayGroup as written. The stored text, read as the timetable reads a time,
// names exactly the cells coded from it.
TEST(ListFileTimeCells, EveryDayGroupOnItsOwnInEveryLayout) {
    struct Case {
        QString cell;
        QString savedText; // as a saved list stores it
        QString dataText;  // as a catalog data file stores it
        QString cells;
        // The timetable can place the stored text; a DayGroup that covers no row ("화3-0")
        // makes the whole text one it takes as without a usable time.
        bool placed = true;
    };
    const QString tabbedCells = "(3,2)(4,2)(5,2)(6,2)(7,3)(8,3)(9,3)(10,3)";
    const Case cases[] = {
        {"월1,2 화3-1.5", "월1,2 화3-1.5", "월1,2 화3-1.5", "(3,2)(4,2)(5,2)(6,2)(7,3)(8,3)(9,3)"},
        {"월1,2\t화3-2", "월1,2 화3,4", "월1,2 화3-2", tabbedCells},
        {"월1,2 화3-0", "월1,2 화3-0", "월1,2 화3-0", "(3,2)(4,2)(5,2)(6,2)", false},
        {"월1-3,5", "월1,2,3,5", "월1-3,5", "(3,2)(4,2)(5,2)(6,2)(7,2)(8,2)(11,2)(12,2)"},
        {QStringLiteral("월1,2\u3000화3-2"), "월1,2 화3,4", "월1,2 화3-2", tabbedCells},
        {QStringLiteral("월1,2\u00A0화3-2"), "월1,2 화3,4", "월1,2 화3-2", tabbedCells},
        {QStringLiteral("수1,2\u3000금3-1.5"), "수1,2 금3-1.5", "수1,2 금3-1.5",
         "(3,4)(4,4)(5,4)(6,4)(7,6)(8,6)(9,6)"},
        {QStringLiteral("\u00A0월1,2 \u3000\t화3,4\u3000"), "월1,2 화3,4", "월1,2 화3,4",
         tabbedCells},
    };
    QStringList rows;
    for (const Case& c : cases)
        rows << cellLines({"1", "GEB1001", "01", "강의", "교필", "3", c.cell, "교양학부", "C101",
                           "박교수", "40", "x"});
    const QStringList lines = import::splitPageLines(savedListFile("교양과목 수강편람", rows));

    const auto saved = import::parseListFile(lines, ListFileLayout::SavedList).rows;
    const auto data = import::parseListFile(lines, ListFileLayout::CatalogDataFile).rows;
    ASSERT_EQ(saved.size(), std::size(cases));
    ASSERT_EQ(data.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string what = c.cell.toStdString();
        EXPECT_EQ(saved[i].fulltime, c.savedText) << what;
        EXPECT_EQ(saved[i].nouse4, c.cells) << what;
        EXPECT_EQ(data[i].fulltime, c.dataText) << what;
        EXPECT_EQ(data[i].nouse4, c.cells) << what;
        for (const QString& stored : {saved[i].fulltime, data[i].fulltime}) {
            if (c.placed) {
                EXPECT_EQ(cellListOf(stored), c.cells) << what;
            } else {
                EXPECT_NE(parseTimeString(stored).kind, ParsedTimeString::Timed) << what;
            }
        }
    }
}

TEST_F(ListFileImport, FilesThatHoldNoCourseListCommitNothing) {
    QString noTitle;
    for (int i = 0; i < 20; ++i)
        noTitle += "<td>1</td>\r\n";
    const std::pair<const char*, QString> cases[] = {
        {"empty", ""},
        {"no title in 15 lines", noTitle},
        {"title but no rows", savedListFile("교양과목 수강편람", {})},
        {"line feeds only", QString(savedList()).replace("\r\n", "\n")},
    };
    for (const auto& [what, text] : cases) {
        importtest::writeDataFile("temp_nm2.txt", text);
        const auto result =
            import::importListFile(import::savedListPath("temp_nm2.txt", ListFileLayout::SavedList),
                                   ListFileLayout::SavedList);
        EXPECT_EQ(result.failure, import::notACatalogFile()) << what;
    }
    EXPECT_EQ(
        import::importListFile(import::savedListPath("temp_nm9.txt", ListFileLayout::SavedList),
                               ListFileLayout::SavedList)
            .failure,
        import::listFileMissing());
    EXPECT_TRUE(storedCourses().empty());
    EXPECT_TRUE(storedLoadRecords().empty());
}

// A named pipe where a saved list belongs is a list file that cannot be read, said at once:
// opening it would wait for a writer for ever.
TEST_F(ListFileImport, ANamedPipeIsAListFileThatCannotBeRead) {
    const QString path = import::savedListPath("temp_nm1.txt", ListFileLayout::SavedList);
    ASSERT_EQ(path, datafolder::file("temp_nm1.txt"));
    testsupport::NamedPipes pipes;
    if (!pipes.make(path))
        GTEST_SKIP() << "no named pipes on this system";
    EXPECT_EQ(import::importListFile(path, ListFileLayout::SavedList).failure,
              import::listFileMissing());
    EXPECT_FALSE(pipes.blocked());
    EXPECT_TRUE(storedCourses().empty());
}

TEST(CourseMerge, KeysAndParts) {
    auto row = [](QString num, QString sub, QString time, QString cells, QString room) {
        CourseRecord r;
        r.Num = num;
        r.subnum = sub;
        r.fulltime = time;
        r.nouse4 = cells;
        r.wheredong = room;
        return r;
    };
    const import::MergeRule rule{&import::numberAndSection, true};
    // Number and section are a pair: 1234+56 and 12345+6 stay apart.
    EXPECT_EQ(import::mergeCourseRows({row("1234", "56", "월1", "(3,2)(4,2)", "R1"),
                                       row("12345", "6", "화1", "(3,3)(4,3)", "R1")},
                                      rule)
                  .size(),
              2u);
    // Three parts in list order; a repeated room once; an untimed part adds nothing.
    const auto merged = import::mergeCourseRows(
        {row("A", "1", "월1", "(3,2)(4,2)", "R1"), row("A", "1", "null", "null", "R1"),
         row("A", "1", "수2", "(5,4)(6,4)", "R1"), row("A", "1", "월1", "(3,2)(4,2)", "R1")},
        rule);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].fulltime, "월1 수2");
    EXPECT_EQ(merged[0].nouse4, "(3,2)(4,2) (5,4)(6,4)");
    EXPECT_EQ(merged[0].wheredong, "R1");
    // Different rooms stay listed.
    EXPECT_EQ(
        import::mergeCourseRows({row("A", "1", "월1", "", "R1"), row("A", "1", "화1", "", "R2"),
                                 row("A", "1", "수1", "", "R1")},
                                rule)[0]
            .wheredong,
        "R1,R2,R1");
    // Rows of two areas are two courses.
    CourseRecord other = row("A", "1", "화1", "(3,3)(4,3)", "R1");
    other.nouse3 = "전공 - 경영";
    EXPECT_EQ(
        import::mergeCourseRows({row("A", "1", "월1", "(3,2)(4,2)", "R1"), other}, rule).size(),
        2u);
}

} // namespace
