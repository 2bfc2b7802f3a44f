/*
 * Checks how timetable rows become hot-key courses, how those courses are written to and read back
 * from the hot-key table file, the keystrokes a hot key types and the community search address.
 * hotKeyCourses picks and splits the courses, hotKeyTableBytes writes a count line and one
 * CRLF-ended line per course, and parseHotKeyTable must return exactly the pairs written and
 * refuse any malformed file.
 */
#include "common/web_links.h"
#include "registration/community_search.h"
#include "registration/hot_key_table.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using registration::HotKeyCourse;
using registration::HotKeyEntry;
using testsupport::courseListRow;

CourseListRow course(const QString& number, const QString& name = QStringLiteral("자료구조"),
                     const QString& professor = QStringLiteral("김교수")) {
    testsupport::CourseRowFields fields;
    fields.number = number;
    fields.name = name;
    fields.professor = professor;
    return courseListRow(fields);
}

// Numbers starting with 99.999 mark user blocks, which hotKeyCourses skips.
CourseListRow userBlock(const QString& code) {
    return course(QStringLiteral("99.999") + code, QStringLiteral("동아리"),
                  QStringLiteral("사용자"));
}

TEST(HotKeyCourses, TakesTheFirstSevenCoursesInOrderAndLeavesUserBlocksOut) {
    QList<CourseListRow> list{
        course(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조"), QStringLiteral("김교수")),
        userBlock(QStringLiteral("001"))};
    for (int i = 2; i <= 9; ++i)
        list.append(course(QStringLiteral("GEN100%1-0%1").arg(i)));
    // Index 4 falls between GEN1003 and GEN1004, so a user block must be skipped in the middle of
    // the list too.
    list.insert(4, userBlock(QStringLiteral("002")));

    const QList<HotKeyCourse> courses = registration::hotKeyCourses(list, 9);

    ASSERT_EQ(courses.size(), 7);
    EXPECT_EQ(courses.first(),
              (HotKeyCourse{QStringLiteral("CSE2010"), QStringLiteral("01"),
                            QStringLiteral("자료구조"), QStringLiteral("김교수")}));
    // Row i holds GEN100(i+1): i = 1 gives GEN1002 and i = 6 gives GEN1007. Of the 9 courses, only
    // the first seven are kept, in list order.
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(courses.at(i).code, QStringLiteral("GEN100%1").arg(i + 1)) << i;
    EXPECT_EQ(courses.at(6).section, QStringLiteral("07"));
}

TEST(HotKeyCourses, ListsNothingWithoutACourseOnTheTimetable) {
    EXPECT_TRUE(registration::hotKeyCourses({userBlock(QStringLiteral("001"))}, 0).isEmpty());
    EXPECT_TRUE(registration::hotKeyCourses({course(QStringLiteral("CSE2010-01"))}, 0).isEmpty());
}

TEST(HotKeyCourses, SplitsTheSectionAtTheLastDash) {
    const QList<HotKeyCourse> courses = registration::hotKeyCourses(
        {course(QStringLiteral("ART-1001-02")), course(QStringLiteral("NOSECTION"))}, 2);
    ASSERT_EQ(courses.size(), 2);
    EXPECT_EQ(courses.at(0).code, QStringLiteral("ART-1001"));
    EXPECT_EQ(courses.at(0).section, QStringLiteral("02"));
    EXPECT_EQ(courses.at(1).code, QStringLiteral("NOSECTION"));
    EXPECT_EQ(courses.at(1).section, QString());
}

TEST(HotKeyTableFile, TwoRowsAreNineteenBytesWithCrLfAfterEveryLine) {
    const auto bytes = registration::hotKeyTableBytes(
        {{QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("a"), QStringLiteral("b")},
         {QStringLiteral("X2"), QStringLiteral("Y2"), QStringLiteral("c"), QStringLiteral("d")}});
    ASSERT_TRUE(bytes);
    // Only code and section are written, joined by a blank; the name and professor are dropped.
    // The count line is 3 bytes plus CRLF and each row is 5 plus CRLF, so 5 + 7 + 7 = 19.
    EXPECT_EQ(*bytes, QByteArray("\x20\x32\x20\r\nX1 Y1\r\nX2 Y2\r\n"));
    EXPECT_EQ(bytes->size(), 19);
}

TEST(HotKeyTableFile, ReadsBackWhatWasWrittenAndRefusesAnythingElse) {
    const QList<HotKeyCourse> courses{
        {QStringLiteral("CSE2010"), QStringLiteral("01"), {}, {}},
        {QStringLiteral("똠방 1001"), QStringLiteral("02"), {}, {}},
        {QStringLiteral(" GEA  1001 "), QString(), {}, {}},
    };
    const auto bytes = registration::hotKeyTableBytes(courses);
    ASSERT_TRUE(bytes);
    // The third row is written as the code, a blank and the empty section, so splitting at the
    // last blank restores " GEA  1001 " with all its own blanks.
    EXPECT_EQ(registration::parseHotKeyTable(*bytes),
              (QList<HotKeyEntry>{{QStringLiteral("CSE2010"), QStringLiteral("01")},
                                  {QStringLiteral("똠방 1001"), QStringLiteral("02")},
                                  {QStringLiteral(" GEA  1001 "), QString()}}));

    // Each of these is refused: empty input, counts 0 and 8, a count above the rows given, a
    // non-digit or signed count, anything after the count, a row without a blank, and a NUL or tab
    // in a row.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray(" 0 \r\n"), QByteArray(" 8 \r\n"), QByteArray(" 2 \r\nA 1\r\n"),
          QByteArray(" x \r\nA 1\r\n"), QByteArray(" 1 \r\nNOBLANK\r\n"), QByteArray(" 1 \r\n"),
          testsupport::literalBytes("1\0junk\r\nA 1\r\n"), QByteArray(" 1 x\r\nA 1\r\n"),
          QByteArray(" +1 \r\nA 1\r\n"), testsupport::literalBytes(" 1 \r\nA\0B 1\r\n"),
          QByteArray(" 1 \r\nA\tB 1\r\n")})
        EXPECT_FALSE(registration::parseHotKeyTable(bad)) << bad.toStdString();
}

// The count line holds the count between the file's blanks (U+0020), like the writer puts it;
// a leading zero reads as in the other number lines of the settings files. Any other character
// around the digits is refused, control characters as on every other line of the file.
TEST(HotKeyTableFile, TheCountLineIsDigitsBetweenBlanksOnly) {
    struct Case {
        const char* what;
        QByteArray countLine;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"as written", " 1 ", true},
        {"without blanks", "1", true},
        {"more blanks", "   1  ", true},
        {"leading zero", " 01 ", true},
        {"tabs", "\t1\t", false},
        {"vertical tab and form feed", "\v1\f", false},
        {"blank and tab", " 1\t", false},
        {"carriage return", " 1 \r", false},
        {"ideographic space",
         "\xA1\xA1"
         "1\xA1\xA1",
         false},
        {"ideographic space before the blank", "\xA1\xA1 1 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = registration::parseHotKeyTable(c.countLine + "\r\nCSE2010 01\r\n");
        EXPECT_EQ(entries.has_value(), c.accepted);
        if (entries) {
            EXPECT_EQ(*entries,
                      (QList<HotKeyEntry>{{QStringLiteral("CSE2010"), QStringLiteral("01")}}));
        }
    }
}

// A course number with blanks, line breaks or other control characters comes to the table so
// that the file gives back exactly the number and section the grid shows, row for row.
TEST(HotKeyTableFile, CourseNumbersWithBlanksAndLineBreaksReadBackAsShown) {
    // Control characters are dropped from both fields, and blanks from the section only.
    // "CSE\r\n2010-0\r\n1" gives CSE2010 and 01, "2-0 2" ends in section 02, and "MTH 1-04" keeps
    // the blank in "MTH 1".
    const QList<HotKeyCourse> courses = registration::hotKeyCourses(
        {course(QStringLiteral("GEA 1001-03")), course(QStringLiteral("CSE\r\n2010-0\r\n1")),
         course(QStringLiteral("ART\t1\x00"
                               "2-0 2")),
         course(QStringLiteral("MTH 1-04"))},
        4);
    ASSERT_EQ(courses.size(), 4);
    const QList<HotKeyEntry> shown{{QStringLiteral("GEA 1001"), QStringLiteral("03")},
                                   {QStringLiteral("CSE2010"), QStringLiteral("01")},
                                   {QStringLiteral("ART12"), QStringLiteral("02")},
                                   {QStringLiteral("MTH 1"), QStringLiteral("04")}};
    for (qsizetype i = 0; i < courses.size(); ++i) {
        EXPECT_EQ(courses.at(i).code, shown.at(i).code) << i;
        EXPECT_EQ(courses.at(i).section, shown.at(i).section) << i;
    }
    const auto bytes = registration::hotKeyTableBytes(courses);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(registration::parseHotKeyTable(*bytes), shown);
}

// Fields that would not read back as they are (the grid can be given anything) are refused.
TEST(HotKeyTableFile, RefusesFieldsThatWouldNotReadBack) {
    // These entries go straight to the writer, past hotKeyCourses. The writer must refuse line
    // breaks or tabs anywhere, and a blank in the section.
    for (const HotKeyEntry& bad :
         {HotKeyEntry{QStringLiteral("CSE\r\n2010"), QStringLiteral("01")},
          HotKeyEntry{QStringLiteral("CSE2010"), QStringLiteral("0 1")},
          HotKeyEntry{QStringLiteral("CSE2010"), QStringLiteral("01\n")},
          HotKeyEntry{QStringLiteral("CSE\t2010"), QStringLiteral("01")}}) {
        SCOPED_TRACE(bad.code.toStdString() + "|" + bad.section.toStdString());
        EXPECT_FALSE(registration::hotKeyTableBytes({{bad.code, bad.section, {}, {}}}));
    }
}

TEST(HotKeyTableFile, RefusesATextCodePage949CannotHold) {
    // A character that cannot be encoded gives no bytes at all, not a damaged file.
    EXPECT_FALSE(registration::hotKeyTableBytes({{QStringLiteral("CSE😀"), {}, {}, {}}}));
}

TEST(HotKeyKeystrokes, NumberTabSectionReturn) {
    EXPECT_EQ(registration::hotKeyKeystrokes({QStringLiteral("CSE2010"), QStringLiteral("01")}),
              QStringLiteral("CSE2010\t01\n"));
}

TEST(CommunitySearch, EncodesTheWordsIntoTheQueryWithoutQuotes) {
    // The double quotes are dropped, the blank becomes %20, and &, = and # are encoded, so the
    // words cannot add a parameter or a fragment.
    const QUrl url = registration::communitySearchUrl(
        weblinks::WebLinks::defaults().communitySearch, QStringLiteral("자료 \"구조\"&a=b#x"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://nurimoin.example.com/"
                             "search?q=%EC%9E%90%EB%A3%8C%20%EA%B5%AC%EC%A1%B0%26a%3Db%23x"));
    EXPECT_EQ(url.host(), QStringLiteral("nurimoin.example.com"));
}

} // namespace
