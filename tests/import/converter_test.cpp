#include "import/page_converter.h"
#include "test_pages.h"

#include "common/cp949.h"

#include <gtest/gtest.h>

namespace {

using import::convertPageText;

TEST(PageConverter, ListPageLines) {
    const QStringList lines = convertPageText(importpages::CommonElectivePage);
    const qsizetype select = lines.indexOf("<table id=\"select_list\" border=\"1\">");
    ASSERT_GE(select, 0);
    EXPECT_LT(select, 31);
    // Two header rows, then the course rows with one cell a line.
    EXPECT_EQ(lines.count("<tr>"), 4);
    const qsizetype first = lines.indexOf("<tr>", select + 2);
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first + 1], "<td>교양필수</td>");
    EXPECT_EQ(lines[first + 13], "<td>O'Neil   Kim</td>");
    EXPECT_EQ(lines[first + 16], "<td>영어 강의</td>");
    EXPECT_EQ(lines[first + 17], "</tr>");
    EXPECT_TRUE(lines.contains("<div class=\"list_count\">"));
    EXPECT_TRUE(lines.contains("검색 과목수 : 2"));
}

TEST(PageConverter, LiberalArtsPageLines) {
    const QStringList lines = convertPageText(importpages::LiberalArtsPage);
    EXPECT_EQ(lines.mid(2, 2), QStringList({"<script language=\"javascript\">", "</SCRIPT>"}));
    const qsizetype row = lines.indexOf("<TR onMouseOver=\"this.style.backgroundColor='#E8F8F8'\" "
                                        "onMouseOut=\"this.style.backgroundColor=''\">");
    ASSERT_GE(row, 0);
    EXPECT_EQ(lines[row + 15], "<td>,D101</td>");
    EXPECT_EQ(lines[row + 16], "</td></tr></table>");
}

TEST(PageConverter, UnusualMarkup) {
    // Unclosed cells end at the next cell or row; a lone "<" is text; comments go.
    EXPECT_EQ(convertPageText("<tr><td>a<td>b</tr></table>"),
              QStringList({"<tr>", "<td>a", "<td>b", "</td></tr></table>"}));
    EXPECT_EQ(convertPageText("a < b <!-- note --> c"), QStringList({"a < b c"}));
    EXPECT_EQ(convertPageText("<table>\r\n</table>"), QStringList({"<table>", "</table>"}));
    EXPECT_EQ(convertPageText("<td>open"), QStringList({"<td>open"}));
    EXPECT_EQ(convertPageText("<script>if (a<b) x();"), QStringList({"<script>"}));
}

TEST(PageConverter, BytesAreCodePage949WithCrLf) {
    const QByteArray page = *cp949::encode(QStringLiteral("<tr>\n<td>똠\n힣</td>"));
    EXPECT_EQ(import::convertPage(page),
              cp949::encode(QStringLiteral("<tr>\r\n<td>똠 힣</td>\r\n")));
    // Bytes that are no code page 949 text come out as "?" rather than stopping the page.
    EXPECT_EQ(import::convertPage(QByteArray("<td>a\xb0</td>")), QByteArray("<td>a?</td>\r\n"));
}

} // namespace
