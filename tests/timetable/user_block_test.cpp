/*
 * Tests userBlockRefusal, which checks a typed user block before it is added, and userBlockRow,
 * which lays one out as a course-list row. The table gives each entry with the refusal it expects.
 * The checks run in a fixed order, so 월1-2,3 일3 is refused for mixing , and - rather than for its
 * 일.
 */
#include "timetable/user_block.h"

#include <gtest/gtest.h>

using namespace timetable;

namespace {

const QString FiveTimes = QStringLiteral("주 5회를 초과하여 입력하실 수 없습니다.\r\n\r\n"
                                         "혹은 공백을 정확히 입력하였는지 확인해 주십시오.");
const QString DashAndComma =
    QStringLiteral("하루의 요일 표기 안에 ,와 -를 같이 사용하실 수 없습니다.");
const QString DayLetter = QStringLiteral("월요일부터 토요일 중의 요일을 입력하셔야 합니다.");
const QString Format = QStringLiteral("시간대를 정해진 형식에 맞게 입력해 주십시오.");

TEST(UserBlock, EntryChecksInTheirOrder) {
    const struct {
        const char* name;
        const char* time;
        const char* room;
        const QString* refusal; // nullptr: accepted
    } cases[] = {
        {"동아리", "월3 수3,4,5", "", nullptr},
        {"동아리", "월5-2 토0-1.5", "학생회관", nullptr},
        {"동아리", "금10-2.5", "", nullptr},
        {"동아리", "월3 월4", "", nullptr},
        {"", "월3", "", nullptr},
        {"동아리", "", "", nullptr},
        {"동아리", "월1 화1 수1 목1 금1 토1", "", &FiveTimes},
        {"동아리", "월1-2,3 일3", "", &DashAndComma},
        {"동아리", "월3  수4", "", &DayLetter},
        {"동아리", "월3 ", "", &DayLetter},
        {"동아리", "일3", "", &DayLetter},
        // The timetable could not place these.
        {"동아리", "월x", "", &Format},
        {"동아리", "월0-99999", "", &Format},
        {"동아리", "월 화", "", &Format},
        {"동아리", "토14", "", nullptr}, // drawn on period 13, as catalog courses are
        {"동아리", "화15.5-3", "", &Format},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.time);
        const UserBlockEntry entry{QString::fromUtf8(c.name), QString::fromUtf8(c.time),
                                   QString::fromUtf8(c.room), DefaultUserBlockColour};
        const auto refusal = userBlockRefusal(entry);
        // Empty name and empty time are checked first, whatever the table holds: those entries
        // carry nullptr yet must be refused.
        if (entry.name.isEmpty()) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, QStringLiteral("이름을 입력해 주십시오."));
        } else if (entry.time.isEmpty()) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, QStringLiteral("시간대를 입력해 주십시오."));
        } else if (c.refusal) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, *c.refusal);
        } else {
            // The streamed text is evaluated only when the check fails, that is when a refusal is
            // present.
            EXPECT_FALSE(refusal) << refusal->text.toStdString();
            continue;
        }
        // Every refusal, whichever check made it, shares this title and icon.
        EXPECT_EQ(refusal->title, QStringLiteral("입력 오류"));
        EXPECT_EQ(refusal->icon, platform::MsgIcon::Exclamation);
    }
}

TEST(UserBlock, RowOfASearchResult) {
    // Code 004 makes the number 99.999004. An empty room is stored as a single space in cell 7,
    // while a given room is kept as typed.
    const CourseListRow row = userBlockRow(
        {QStringLiteral("R&D 모임"), QStringLiteral("월3 수3,4,5"), QString(), 0xF28439},
        QStringLiteral("004"));
    const std::array<QString, CourseListRow::CellCount> cells{
        "99.999004", "R&D 모임", "사용자", "0", "정의", "0학점", "월3 수3,4,5",
        " ",         "",         "",       "",  "",     "",      ""};
    EXPECT_EQ(row.cells, cells);
    // The colour goes into the data slot, not into the cells.
    EXPECT_EQ(row.data[CourseListRow::BlockColourData], 0xF28439);

    EXPECT_EQ(userBlockRow({"a", "월1", "B101", DefaultUserBlockColour}, "001").cells[7],
              QStringLiteral("B101"));
}

} // namespace
