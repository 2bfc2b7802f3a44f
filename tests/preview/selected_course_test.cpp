/*
 * Tests selectCourse, which takes a course-list row and the list it was picked from. It returns
 * the selected course, the detail panel's texts, a time check, an optional refusal message, the
 * normalised time counts and the columns whose Null cells were repaired. Rows come from rowOf, so
 * every field not set here carries the helper's fixed values seen in the expected panel. Rows from
 * search results and favourites have their time checked, while timetable rows are only normalised.
 */
#include "preview/selected_course.h"
#include "support/course_rows.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// Builds a row where only the number, name, time and rooms are chosen. The name and number default
// to an ordinary course, not a user block.
CourseListRow rowOf(const QString& time, const QString& rooms, const QString& name = "자료구조",
                    const QString& number = "CSE2010-01") {
    return testsupport::courseListRow(
        {.number = number, .name = name, .time = time, .rooms = rooms, .notes = {}});
}

TEST(SelectCourse, SearchResultFillsPanelAndNormalises) {
    const CourseListRow row = rowOf(QStringLiteral("월1,2 월3"), QStringLiteral("A101"));
    const auto selection = selectCourse(row, CourseList::SearchResults);

    EXPECT_EQ(selection.course, (SelectedCourse{row, CourseList::SearchResults}));
    // With one room, the two 월 groups are merged into 월1,2,3 for the time field, while the raw
    // time text is also kept in the panel.
    const DetailPanel expected{
        QStringLiteral("CSE2010-01"), QStringLiteral("자료구조"),  QStringLiteral("김교수"),
        QStringLiteral("3학점"),      QStringLiteral("월1,2,3"),   QStringLiteral("A101"),
        QStringLiteral("영어강의"),   QStringLiteral("월1,2 월3"), QStringLiteral("전공기초")};
    EXPECT_EQ(selection.panel, expected);
    EXPECT_EQ(selection.check, TimeCheck::Drawable);
    EXPECT_FALSE(selection.refusal);
    EXPECT_EQ(selection.time.groupCount, 1);
    EXPECT_EQ(selection.time.roomCount, 1);
    EXPECT_TRUE(selection.repairedColumns.isEmpty());
}

TEST(SelectCourse, NullProfessorAndRoomBecomeBlank) {
    CourseListRow row = rowOf(QStringLiteral("화5-2"), QString());
    row.cells[2] = QString();
    for (auto source : {CourseList::SearchResults, CourseList::TimetableList}) {
        const auto selection = selectCourse(row, source);
        // Reported columns are one above the cell indices: cells 2 and 7 are columns 3 and 8.
        EXPECT_EQ(selection.repairedColumns, QList<int>({3, 8}));
        EXPECT_EQ(selection.panel.professor, QStringLiteral(" "));
        EXPECT_EQ(selection.panel.rooms, QStringLiteral(" "));
        EXPECT_EQ(selection.course.row.cells[2], QStringLiteral(" "));
        EXPECT_EQ(selection.course.row.cells[7], QStringLiteral(" "));
        // The blank put in place of the Null room counts as one room.
        EXPECT_EQ(selection.time.roomCount, 1);
    }
    // An empty text is not Null and stays.
    const auto empty =
        selectCourse(rowOf(QStringLiteral("화5-2"), QStringLiteral("")), CourseList::SearchResults);
    EXPECT_TRUE(empty.repairedColumns.isEmpty());
    // An empty room text yields no room at all.
    EXPECT_EQ(empty.time.roomCount, 0);
}

TEST(SelectCourse, TimesThatAreNotPreviewed) {
    const QString notRegistered = QStringLiteral(
        "선택하신 강의는 강의시간대가 아직 누리모대 수강편람 서버의 수강편람에 등록되지 않은 "
        "강의입니다.\r\n\r\n[이 과목을 넣기]를 통해 강제로 시간표에 입력하실 수는 있습니다.");
    const QString undecided =
        QStringLiteral("선택하신 강의는 강의시간대가 미정이라 시간대를 표시하지 않습니다.");
    // Only the exact spelling NULL is refused as not registered; null and Null pass as untimed
    // without a message. A cyber-lecture name decides the check whatever the time. A day without a
    // period, or a period without a day, is refused.
    const struct {
        const char* time;
        const char* name;
        TimeCheck check;
        const QString* text;
        const char* title;
    } cases[] = {
        {"null", "자료구조", TimeCheck::Untimed, nullptr, ""},
        {"Null", "자료구조", TimeCheck::Untimed, nullptr, ""},
        {"NULL", "자료구조", TimeCheck::NotRegistered, &notRegistered, "입력 불가"},
        {"월1,2 미정", "자료구조", TimeCheck::Undecided, &undecided, "Tavelor"},
        {"월1,2", "글쓰기(사이버강의)", TimeCheck::CyberLecture, nullptr, ""},
        {"", "글쓰기(사이버강의)", TimeCheck::CyberLecture, nullptr, ""},
        {"월", "자료구조", TimeCheck::NotRegistered, &notRegistered, "입력 불가"},
        {"1,2", "자료구조", TimeCheck::NotRegistered, &notRegistered, "입력 불가"},
        {"", "자료구조", TimeCheck::NotRegistered, &notRegistered, "입력 불가"},
        {"월1", "자료구조", TimeCheck::Drawable, nullptr, ""},
        {"월 화", "자료구조", TimeCheck::Drawable, nullptr, ""},
    };
    for (auto source : {CourseList::SearchResults, CourseList::Favourites}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.time);
            const auto selection = selectCourse(
                rowOf(QString::fromUtf8(c.time), "A", QString::fromUtf8(c.name)), source);
            EXPECT_EQ(selection.check, c.check);
            // ASSERT stops this case before a missing refusal could be dereferenced below.
            ASSERT_EQ(bool(selection.refusal), c.text != nullptr);
            if (c.text) {
                EXPECT_EQ(selection.refusal->text, *c.text);
                EXPECT_EQ(selection.refusal->title, QString::fromUtf8(c.title));
                EXPECT_EQ(selection.refusal->icon, platform::MsgIcon::Exclamation);
            }
            // Only the search list paints again before the "미정" message.
            EXPECT_EQ(selection.paintingBeforeRefusal,
                      c.check == TimeCheck::Undecided && source == CourseList::SearchResults);
            // Whenever the time is not drawn, the panel shows it exactly as given and keeps the
            // remark.
            if (c.check != TimeCheck::Drawable) {
                EXPECT_EQ(selection.panel.time, QString::fromUtf8(c.time));
                EXPECT_EQ(selection.panel.remark, QStringLiteral("영어강의"));
            }
        }
    }
}

TEST(SelectCourse, UserBlockKeepsTheAreaBoxAndDropsItsRemark) {
    const CourseListRow row =
        rowOf(QStringLiteral("수3,4"), QStringLiteral("동아리방"), "동아리", "99.999003");
    for (auto source :
         {CourseList::SearchResults, CourseList::TimetableList, CourseList::Favourites}) {
        const auto selection = selectCourse(row, source);
        // For a user block, every list leaves the area box unset and the remark empty.
        EXPECT_FALSE(selection.panel.areaText);
        EXPECT_TRUE(selection.panel.remark.isEmpty());
    }
    EXPECT_TRUE(isUserBlock(QStringLiteral("99.999010")));
    // A number cut short of the user-block form is not a user block.
    EXPECT_FALSE(isUserBlock(QStringLiteral("99.99")));
}

TEST(SelectCourse, TimetableEntryIsNormalisedWithoutChecks) {
    // Timetable rows are merged only when they have one room or the same room repeated. Two
    // different rooms keep 월1,2 and 월3 apart, and periods 14 and 15 are shown as 13.
    const struct {
        const char* time;
        const char* rooms;
        const char* shown;
    } cases[] = {
        {"월1,2 월3", "A", "월1,2,3"},   {"월1,2 월3", "A,B", "월1,2 월3"},
        {"월1,2 월3", "A,A", "월1,2,3"}, {"금14,15", "A", "금13,13"},
        {"미정", "A", "미정"},           {"null", "A", "null"},
        {"Null", "A", "Null"},           {"월 화", "A", "월 화"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const auto selection =
            selectCourse(rowOf(QString::fromUtf8(c.time), QString::fromUtf8(c.rooms)),
                         CourseList::TimetableList);
        // No check runs, so 미정, null and two bare days all pass without a refusal and keep the
        // area text.
        EXPECT_EQ(selection.check, TimeCheck::Unchecked);
        EXPECT_FALSE(selection.refusal);
        EXPECT_EQ(selection.panel.time, QString::fromUtf8(c.shown));
        EXPECT_EQ(selection.panel.timeToolTip, QString::fromUtf8(c.shown));
        EXPECT_EQ(selection.panel.areaText, QStringLiteral("전공기초"));
    }
}

TEST(SelectCourse, AreaTextIsTheAreaBeforeTheDepartment) {
    CourseListRow row = rowOf(QStringLiteral("월1"), QStringLiteral("A"));
    // The area text stops at the first space before a parenthesis. With no space, the whole cell
    // is kept.
    row.cells[8] = QStringLiteral("교양 (인문대학) (야간)");
    EXPECT_EQ(selectCourse(row, CourseList::SearchResults).panel.areaText, QStringLiteral("교양"));
    row.cells[8] = QStringLiteral("교양(인문대학)");
    EXPECT_EQ(selectCourse(row, CourseList::Favourites).panel.areaText,
              QStringLiteral("교양(인문대학)"));
}

} // namespace
