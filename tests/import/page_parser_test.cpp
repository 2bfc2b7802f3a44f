#include "import/list_page_parser.h"
#include "import_fixture.h"

#include <gtest/gtest.h>

namespace {

using import::parseLiberalArtsPage;
using import::parseListPage;
using importtest::firstTerm2009;

const QString RowMarker =
    QStringLiteral("<TR onMouseOver=\"this.style.backgroundColor='#E8F8F8'\">");

// `count` cells "<td>c1</td>" .. numbered from 1.
QStringList cells(int count, const QString& prefix = "c") {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("<td>%1%2</td>").arg(prefix).arg(i);
    return lines;
}

QStringList filler(int count) {
    return QStringList(count, QStringLiteral("<p>"));
}

TEST(ListPageParser, CellOffsetsOfTheAreas) {
    const QStringList page =
        QStringList{"<tr>", "<tr>", "select_list", "<tr>"} + cells(16) + QStringList{"list_count"};
    const auto common = parseListPage(page, "공통교양 - 언어와 문화", firstTerm2009());
    ASSERT_EQ(common.rows.size(), 1u);
    EXPECT_EQ(common.rows[0].nouse2, "c2");
    EXPECT_EQ(common.rows[0].Num, "c6");
    EXPECT_EQ(common.rows[0].bigo, "c16");

    const auto abeek = parseListPage(page, "ABEEK - 전공", firstTerm2009());
    ASSERT_EQ(abeek.rows.size(), 1u);
    EXPECT_EQ(abeek.rows[0].nouse2, "c5");
    EXPECT_EQ(abeek.rows[0].Num, "c6");

    // A major's row is one cell shorter: its 16th cell line is past the row.
    const auto major = parseListPage(page, "전공 - 경영", firstTerm2009());
    ASSERT_EQ(major.rows.size(), 1u);
    EXPECT_EQ(major.rows[0].Num, "c5");
    EXPECT_EQ(major.rows[0].bigo, "c15");
    EXPECT_EQ(major.rows[0].subnum, " ");
    EXPECT_EQ(major.rows[0].jungwon, "0");
}

TEST(ListPageParser, MarkersAndRows) {
    // Only the exact "<tr>" opens a row; a row cut short by "list_count" is dropped.
    const QStringList page =
        QStringList{"<tr>", "<tr>", "select\n_list", "<TR>", "<tr class=a>", "<tr>"} + cells(15) +
        QStringList{"<tr>"} + cells(4) + QStringList{"list_\ncount"} + QStringList{"<tr>"} +
        cells(15);
    const auto parsed = parseListPage(page, "전공 - 경영", firstTerm2009());
    EXPECT_FALSE(parsed.rejected);
    EXPECT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.logText, "2009 1학기 전공 - 경영 (모랜) - 비공학계열");

    // No start marker by line 31, even with a complete row before it: nothing is kept.
    const QStringList late =
        QStringList{"<tr>", "<tr>", "<tr>"} + cells(15) + filler(13) + QStringList{"select_list"};
    EXPECT_TRUE(parseListPage(late, "전공 - 경영", firstTerm2009()).rejected);
    EXPECT_FALSE(parseListPage(late.mid(0, 30) + QStringList{"select_list", "list_count"},
                               "전공 - 경영", firstTerm2009())
                     .rejected);
    // A short page without the marker is an error page too.
    EXPECT_TRUE(parseListPage({"<tr>", "<tr>"}, "전공 - 경영", firstTerm2009()).rejected);
    // A list that never reaches "list_count" is cut short: its complete rows are no list.
    const QStringList cut = page.mid(0, page.indexOf("list_\ncount"));
    EXPECT_TRUE(parseListPage(cut, "전공 - 경영", firstTerm2009()).rejected);
}

TEST(LiberalArtsParser, StartMarkerWithinSixteenLines) {
    const QStringList rows = QStringList{RowMarker} + cells(15) + QStringList{"</td></tr></table>"};
    EXPECT_FALSE(
        parseLiberalArtsPage(filler(15) + QStringList{"</SCRIPT>"} + rows, "교양", firstTerm2009())
            .rejected);
    EXPECT_TRUE(
        parseLiberalArtsPage(filler(16) + QStringList{"</SCRIPT>"} + rows, "교양", firstTerm2009())
            .rejected);
    EXPECT_TRUE(
        parseLiberalArtsPage(QStringList{" </SCRIPT>", "</script>"} + rows, "교양", firstTerm2009())
            .rejected);

    const auto parsed =
        parseLiberalArtsPage(QStringList{"</SCRIPT> x"} + rows, "교양", firstTerm2009());
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].Year, "c1");
    EXPECT_EQ(parsed.rows[0].Num, "c5");
    EXPECT_EQ(parsed.rows[0].Name, "c7");
    EXPECT_EQ(parsed.rows[0].wheredong, "c15");
    EXPECT_EQ(parsed.rows[0].bigo, " ");
    EXPECT_EQ(parsed.logText, "2009 1학기 교양 (모랜)");

    // The end marker inside a row drops it.
    const QStringList cut = QStringList{"</SCRIPT>", RowMarker} + cells(5) +
                            QStringList{"</td></tr></table>"} + cells(10);
    EXPECT_TRUE(parseLiberalArtsPage(cut, "교양", firstTerm2009()).rows.empty());
}

TEST(LiberalArtsParser, SeasonalTimes) {
    import::ImportChoices summer = firstTerm2009();
    summer.term = "하계 계절";
    QStringList row = QStringList{"</SCRIPT>", RowMarker} + cells(15);
    row[2 + 13] = "<td>1234</td>";
    const auto parsed = parseLiberalArtsPage(row, "교양", summer);
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].fulltime, "월1,2,3,4 화1,2,3,4 수1,2,3,4 목1,2,3,4 금1,2,3,4");
    EXPECT_EQ(parsed.logText, "2009 하계 계절학기 교양 (모랜)");
}

} // namespace
