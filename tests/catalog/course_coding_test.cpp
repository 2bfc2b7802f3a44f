/*
 * Checks catalog::storedCourse, which turns a CourseRecord from a source into the row stored in
 * the catalog. The first test sets nearly every field to show its own rule: spaces removed or
 * trimmed, apostrophes turned into backticks, some fields blanked to a single space, and nouse4
 * recomputed from the time text. The second covers time texts that stand for no time.
 */
#include "catalog/course_coding.h"

#include <gtest/gtest.h>

namespace {

TEST(CourseCoding, StoresEachFieldInItsCoding) {
    CourseRecord source;
    source.Year = QStringLiteral(" 2 ");
    source.Num = QStringLiteral("012005 - 01");
    source.subnum = QStringLiteral("01");
    source.Name = QStringLiteral("'나'를 찾는 글쓰기 (사이버강좌)");
    source.att = QStringLiteral("교양 선택");
    source.nouse1 = QStringLiteral("3 ");
    source.fulltime = QStringLiteral("월1,2 수3-1.5");
    source.nouse2 = QStringLiteral("교양 과정부");
    source.wheredong = QStringLiteral(", 인문관 305, 인문관 306");
    source.prof = QStringLiteral("Patrick O'Neil 외 1명");
    source.nouse3 = QStringLiteral("공통교양 - 언어와 문화");
    // The stale cells value is ignored, because the stored nouse4 is computed from fulltime.
    source.nouse4 = QStringLiteral("stale");
    source.jungwon = QStringLiteral("7");
    source.bigo = QStringLiteral("'창의' 인증 교과");
    source.bigo1 = QStringLiteral("40");
    // A Null field is stored as a single space, like the fields left unset.
    source.bigo2 = QString();
    source.bigo4 = QStringLiteral("비공학");
    source.bigo5 = QStringLiteral("x");

    const CourseRecord row = catalog::storedCourse(source);
    EXPECT_EQ(row.Year, QStringLiteral("2"));
    EXPECT_EQ(row.Num, QStringLiteral("012005-01"));
    // subnum is blanked whatever it held.
    EXPECT_EQ(row.subnum, QStringLiteral(" "));
    EXPECT_EQ(row.Name, QStringLiteral("`나`를찾는글쓰기(사이버강좌)"));
    EXPECT_EQ(row.att, QStringLiteral("교양선택"));
    EXPECT_EQ(row.nouse1, QStringLiteral("3"));
    EXPECT_EQ(row.fulltime, QStringLiteral("월1,2 수3-1.5"));
    EXPECT_EQ(row.nouse2, QStringLiteral("교양과정부"));
    // The spaces go, and so does the leading comma.
    EXPECT_EQ(row.wheredong, QStringLiteral("인문관305,인문관306"));
    // In prof only the apostrophe changes and the spaces stay, unlike in Name.
    EXPECT_EQ(row.prof, QStringLiteral("Patrick O`Neil 외 1명"));
    EXPECT_EQ(row.nouse3, QStringLiteral("공통교양 - 언어와 문화"));
    EXPECT_EQ(row.nouse4, QStringLiteral("(3,2)(4,2)(5,2)(6,2)(7,4)(8,4)(9,4)"));
    // jungwon is stored as 0, and dongzone as U, whatever the source held.
    EXPECT_EQ(row.jungwon, QStringLiteral("0"));
    EXPECT_EQ(row.dongzone, QStringLiteral("U"));
    EXPECT_EQ(row.bigo, QStringLiteral("`창의`인증교과"));
    EXPECT_EQ(row.bigo1, QStringLiteral("40"));
    EXPECT_EQ(row.bigo2, QStringLiteral(" "));
    EXPECT_EQ(row.bigo3, QStringLiteral(" "));
    EXPECT_EQ(row.bigo4, QStringLiteral("비공학"));
    // bigo5 is blanked even though the source set it.
    EXPECT_EQ(row.bigo5, QStringLiteral(" "));
}

TEST(CourseCoding, CoursesWithoutTimeHoldNull) {
    // Empty, blank, either case of null and one Korean word all count as no time.
    for (const char* time : {"", " ", "null", "NULL", "미정"}) {
        CourseRecord source;
        source.fulltime = QString::fromUtf8(time);
        const CourseRecord row = catalog::storedCourse(source);
        // Such a course stores the text null in nouse4, while fulltime still holds something
        // non-empty.
        EXPECT_EQ(row.nouse4, QStringLiteral("null")) << time;
        EXPECT_FALSE(row.fulltime.isEmpty()) << time;
    }
}

} // namespace
