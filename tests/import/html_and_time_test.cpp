#include "common/cell_token.h"
#include "common/time_string.h"
#include "import/html_to_plain_text.h"
#include "import/import_time.h"
#include "import/page_lines.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using import::BuildCellTokenList;
using import::HtmlToPlainText;
using import::listFileCellTokens;
using import::listFileTimeString;
using import::NormaliseImportedTime;
using import::rewriteListFileTime;

TEST(HtmlToPlainText, Cases) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"<td> 월1,2 </td>", " 월1,2 "},
        {"영어<BR>회화", "영어 회화"},
        {"영어<br/>회화", "영어회화"},
        {"A&NBSP;&nbsp;B", "A B"},
        {"&LT;b&GT;굵게&lt;/b&gt;", "<b>굵게</b>"},
        {"&amp;lt;", "&lt;"},
        {"a < b", "a < b"},
        {"<td>O'Neil\n\t Kim</td>", "O'Neil Kim"},
        {"&#39;&quot;", "&#39;&quot;"},
        {QStringLiteral("a\u00A0b"), QStringLiteral("a\u00A0b")},
        // White space is the six ASCII characters only: the Unicode line and paragraph
        // separators and the next-line character are text, like the ideographic space.
        {QStringLiteral("a\u0085b\u2028c\u2029d\u3000e"),
         QStringLiteral("a\u0085b\u2028c\u2029d\u3000e")},
        {QStringLiteral("a\f\vb \r\n c"), QStringLiteral("a b c")},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HtmlToPlainText(html), text) << html.toStdString();
}

// The replacements meet: a break inside a tag, an entity split by a tag or made by decoding
// another, entities and tags left open. Decoding is one pass, so an escaped entity stays
// the entity; the letters match without case as Unicode folds them, so a long s (U+017F)
// stands for "s".
TEST(HtmlToPlainText, ReplacementsThatMeet) {
    const std::pair<QString, QString> cases[] = {
        {"&lt;&lt;&gt;&gt;", "<<>>"},
        {"&amp;amp;", "&amp;"},
        {"&amp;&lt;&amp;gt;", "&<&gt;"},
        {"&AMP;lt;", "&lt;"},
        {"&amp;nbsp;", "&nbsp;"},
        {"&&lt;;", "&<;"},
        {"&&amp;&;", "&&&;"},
        {"&lt;;", "<;"},
        {"&lt", "&lt"},
        {"&amp", "&amp"},
        {"&gt&lt;", "&gt<"},
        {"&nbsp", "&nbsp"},
        {"&NbSp;&nbsp;x", " x"},
        {QStringLiteral("&nb\u017Fp;x"), " x"},
        {"&l<b>t;", "<"},
        {"&am<i></i>p;", "&"},
        {"&lt<b></b>;", "<"},
        {"&nb<i>sp;", "&nbsp;"},
        {"&<br>lt;", "& lt;"},
        {"&\nlt;", "& lt;"},
        {"&amp<br>;", "&amp ;"},
        {"&lt;br&gt;", "<br>"},
        {"&lt;<br>&gt;", "< >"},
        {"<a&gt;b>c", "c"},
        {"<b\nclass=x>굵게</b\r\n>", "굵게"},
        {"a<br>b<BR >c<Br/>d<br />e", "a bcde"},
        {"<br><br>&nbsp;<br>", " "},
        {" \t&nbsp;\r\n ", " "},
        {"a&nbsp;<b> </b>&nbsp;b", "a b"},
        {"a<b>\n<i>\n</i>b", "a b"},
        {QStringLiteral("a\u00A0&nbsp;b"), QStringLiteral("a\u00A0 b")},
        {"<<br>x>y", "y"},
        {"<br<br>>x", "x"},
        {"<a<br>b", "<a b"},
        {"<br", "<br"},
        {"x<", "x<"},
        {"a<b>c<d", "ac<d"},
        {"<x>>", ">"},
        {"a > b", "a > b"},
        {"a <> b", "a b"},
        {"&#60;", "&#60;"},
        {QStringLiteral("\U0001F600<b>x</b>  y"), QStringLiteral("\U0001F600x y")},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HtmlToPlainText(html), text) << html.toStdString();

    // A lone surrogate is text like any other character: the tags and blanks around it go.
    EXPECT_EQ(HtmlToPlainText(QChar(0xD800) + QStringLiteral("<b>x</b>  y")),
              QChar(0xD800) + QStringLiteral("x y"));
}

TEST(PageLines, EndAtCarriageReturnsOnly) {
    EXPECT_EQ(import::splitPageLines("a\r\nb\rc\nd\r\n"), QStringList({"a", "b", "c\nd"}));
    EXPECT_EQ(import::splitPageLines("a\r\n\r\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(import::splitPageLines("").isEmpty());
}

struct TimeCase {
    QString cell;
    QString term;
    QString name;
    QString timeString;
    QString cells;
};

QString rows(int from, int to, int column) {
    QString tokens;
    for (int row = from; row <= to; ++row)
        tokens += QStringLiteral("(%1,%2)").arg(row).arg(column);
    return tokens;
}

TEST(ImportedTime, TheCourseServerNotation) {
    const QString summer = QStringLiteral("하계 계절");
    const QString winter = QStringLiteral("동계 계절");
    const TimeCase cases[] = {
        {"월234", "1", "", "월2,3,4", rows(5, 10, 2)},
        {"월1112", "1", "", "월11,12", rows(23, 26, 2)},
        {"월11,월12", "1", "", "월11,12", rows(23, 26, 2)},
        {"화12,목34", "1", "", "화1,2 목3,4", rows(3, 6, 3) + rows(7, 10, 5)},
        {"수910", "1", "", "수9,10", rows(19, 22, 4)},
        {"금1213", "1", "", "금12,13", rows(25, 28, 6)},
        {"월111213", "1", "", "월11,12,13", rows(23, 28, 2)},
        {"화1011", "1", "", "화10,11", rows(21, 24, 3)},
        {"토0", "1", "", "토0", rows(1, 2, 7)},
        {"월1415", "1", "", "월14,15", rows(29, 32, 2)},
        {"월 2 3 4", "1", "", "월2,3,4", rows(5, 10, 2)},
        {"123", summer, "회계원리", "월1,2,3 화1,2,3 수1,2,3 목1,2,3 금1,2,3",
         rows(3, 8, 2) + rows(3, 8, 3) + rows(3, 8, 4) + rows(3, 8, 5) + rows(3, 8, 6)},
        // A cyber course of a seasonal term names no day: no cell of any day is its own.
        {"123", winter, "사이버강의", ",1,2,3", "null"},
        // A seasonal term spreads only cells that name periods: an untimed cell stays so.
        {"", summer, "", " ", "null"},
        {"미정", summer, "", "미정", "null"},
        {" 미 정 ", winter, "", "미정", "null"},
        {"null", summer, "", "null", "null"},
        {"NULL", winter, "", "NULL", "null"},
        {"<td>Null</td>", summer, "", "Null", "null"},
        {"TBA", summer, "", "TBA", "null"},
        {"", "1", "", " ", "null"},
        {"미정", "1", "", "미정", "null"},
        {"null", "1", "", "null", "null"},
        {"월1,화2,수3,목4,금5,토6", "1", "", "월1 화2 수3 목4 금5 토6", "null"},
        {"월5-2", "1", "", "월5-,2", "null"},
        // Saturday's split periods join like the other days'.
        {"토11,토12", "1", "", "토11,12", rows(23, 26, 7)},
        // A seasonal cell that names its day keeps it.
        {"월12", summer, "", "월1,2", rows(3, 6, 2)},
        // A Sunday group has no column; the other days keep theirs.
        {"월1,일2", "1", "", "월1 일2", rows(3, 4, 2)},
    };
    for (const TimeCase& c : cases) {
        const QString time = NormaliseImportedTime(c.cell, c.term, c.name);
        EXPECT_EQ(time, c.timeString) << c.cell.toStdString();
        EXPECT_EQ(BuildCellTokenList(time), c.cells) << c.cell.toStdString();
    }
}

// In the course server's notation commas separate the DayGroups and white space of any kind
// carries no meaning, as the blank does. The TimeString stored holds one blank between
// DayGroups and no other white space, so the timetable reads it on the cells it is coded
// on. The DayGroup coder takes any white space between DayGroups as it takes the blank.
TEST(ImportedTime, WhiteSpaceOfAnyKind) {
    const QString summer = QStringLiteral("하계 계절");
    const TimeCase cases[] = {
        {QStringLiteral("월\u30002\u00A03 4"), "1", "", "월2,3,4", rows(5, 10, 2)},
        {QStringLiteral("화12,\u3000목34"), "1", "", "화1,2 목3,4", rows(3, 6, 3) + rows(7, 10, 5)},
        {QStringLiteral("수9\u00A0,\u2003금10\u3000"), "1", "", "수9 금10",
         rows(19, 20, 4) + rows(21, 22, 6)},
        {QStringLiteral("\u00A0월\u300012\t,\u3000화\u00A03"), "1", "", "월1,2 화3",
         rows(3, 6, 2) + rows(7, 8, 3)},
        {QStringLiteral("\u3000"), "1", "", " ", "null"},
        {QStringLiteral("\u3000미정\u00A0"), "1", "", "미정", "null"},
        {QStringLiteral("1\u30002"), summer, "", "월1,2 화1,2 수1,2 목1,2 금1,2",
         rows(3, 6, 2) + rows(3, 6, 3) + rows(3, 6, 4) + rows(3, 6, 5) + rows(3, 6, 6)},
    };
    for (const TimeCase& c : cases) {
        const std::string what = c.cell.toStdString();
        const QString time = NormaliseImportedTime(c.cell, c.term, c.name);
        EXPECT_EQ(time, c.timeString) << what;
        EXPECT_EQ(BuildCellTokenList(time), c.cells) << what;
        EXPECT_EQ(cellListOf(time), c.cells) << what;
    }

    const std::pair<QString, QString> timeStrings[] = {
        {QStringLiteral("월1,2\u3000화3,4"), rows(3, 6, 2) + rows(7, 10, 3)},
        {QStringLiteral("월1,2\u00A0화3,4"), rows(3, 6, 2) + rows(7, 10, 3)},
        {QStringLiteral("월1,2\t화3,4"), rows(3, 6, 2) + rows(7, 10, 3)},
        {QStringLiteral("수1,2\u3000금3-2"), rows(3, 6, 4) + rows(7, 10, 6)},
        {QStringLiteral("월1 화2\u2028수3\u3000목4\u00A0금5"),
         rows(3, 4, 2) + rows(5, 6, 3) + rows(7, 8, 4) + rows(9, 10, 5) + rows(11, 12, 6)},
        // Only 1 to 5 DayGroups are coded, whatever separates them.
        {QStringLiteral("월1 화2\u3000수3 목4\u00A0금5 토6"), "null"},
    };
    for (const auto& [time, cells] : timeStrings)
        EXPECT_EQ(BuildCellTokenList(time), cells) << time.toStdString();
}

// In a seasonal term only periods without a day spread over the week. Any other cell codes
// as in another term and stays without a time, whatever its letter case: a word made of the
// letters that mark two-digit periods ("tba", "cafe") as much as "TBA".
TEST(ImportedTime, SeasonalTermsSpreadOnlyPeriods) {
    const QString terms[] = {QStringLiteral("하계 계절"), QStringLiteral("동계 계절")};
    const QString untimed[] = {"tba",      "TBA",          "Tba",        "null", "NULL", "Null",
                               "nULL",     "미정",         " 미 정 ",    "",     " ",    "\t",
                               "cafe",     "bad",          "face",       "abc",  "def",  "온라인",
                               "추후공지", "<td>tba</td>", "<b>미정</b>"};
    for (const QString& term : terms) {
        for (const QString& cell : untimed) {
            const std::string what = cell.toStdString();
            const QString time = NormaliseImportedTime(cell, term, "회계원리");
            EXPECT_EQ(time, NormaliseImportedTime(cell, "1", "회계원리")) << what;
            EXPECT_EQ(BuildCellTokenList(time), "null") << what;
            EXPECT_NE(parseTimeString(time).kind, ParsedTimeString::Timed) << what;
        }
    }
    const std::pair<QString, QString> timed[] = {
        {"123", "1,2,3"}, {" 1 2 3 ", "1,2,3"}, {"<td>1112</td>", "11,12"},
        {"910", "9,10"},  {"0", "0"},           {"1213", "12,13"},
        {"1\t2", "1,2"},
    };
    for (const QString& term : terms) {
        for (const auto& [cell, periods] : timed) {
            const std::string what = cell.toStdString();
            QStringList week;
            QString cells;
            for (QChar day : QStringLiteral("월화수목금")) {
                week << QString(day) + periods;
                cells += BuildCellTokenList(week.back());
            }
            const QString time = NormaliseImportedTime(cell, term, "회계원리");
            EXPECT_EQ(time, week.join(' ')) << what;
            EXPECT_EQ(BuildCellTokenList(time), cells) << what;
        }
    }
}

TEST(ImportedTime, TokenListsOfUnusualTimeStrings) {
    // A day-less group after a timed one does not borrow its column.
    EXPECT_EQ(BuildCellTokenList(",1,2"), "null");
    EXPECT_EQ(BuildCellTokenList("금1 ,2"), rows(3, 4, 6));
    // A period that is no number leaves the course untimed instead of failing the import.
    EXPECT_EQ(BuildCellTokenList("월월1,2"), "null");
    EXPECT_EQ(BuildCellTokenList("월1.5"), "(4,2)(5,2)");
    EXPECT_EQ(BuildCellTokenList("월0.5"), "(2,2)(3,2)");
}

// A saved list file's time cell, its time as stored, and the cells coded from that time.
using ListFileTimeCase = std::tuple<QString, QString, QString>;

void expectListFileTimes(std::initializer_list<ListFileTimeCase> cases) {
    for (const auto& [cell, time, cells] : cases) {
        const QString rewritten = rewriteListFileTime(cell);
        EXPECT_EQ(rewritten, time) << cell.left(40).toStdString();
        EXPECT_EQ(listFileCellTokens(rewritten), cells) << cell.left(40).toStdString();
    }
}

TEST(ListFileTime, RewriteAndCells) {
    expectListFileTimes({
        {"월1,2", "월1,2", rows(3, 6, 2)},
        {"화5-2", "화5-2", rows(11, 14, 3)},
        {"토0-1.5", "토0-1.5", rows(1, 3, 7)},
        {"월1,2 수3,4 금5", "월1,2 수3,4 금5", rows(3, 6, 2) + rows(7, 10, 4) + rows(11, 12, 6)},
        {"월1-2,3", "월1,2,3", rows(3, 8, 2)},
        {"월1-3,5", "월1,2,3,5", rows(3, 8, 2) + rows(11, 12, 2)},
        {"월1,3-2", "월1,3,4", rows(3, 4, 2) + rows(7, 10, 2)},
        {"월1.5", "월1.5", "(4,2)(5,2)"},
        {" ", " ", "null"},
        {"null", "null", "null"},
        {"미정", "미정", "null"},
        {"", "", ""},
        {"월", "월", ""},
        {"월1 화2 수3 목4", "월1 화2 수3 목4",
         rows(3, 4, 2) + rows(5, 6, 3) + rows(7, 8, 4) + rows(9, 10, 5)},
        {"월1,,2", "월1,,2", "null"},
        {"일1", "일1", "null"},
    });
}

// A cell that names several days codes each DayGroup on its own, in either notation.
TEST(ListFileTime, EveryDayGroupOnItsOwn) {
    expectListFileTimes({
        {"월1,2 화3-2", "월1,2 화3,4", rows(3, 6, 2) + rows(7, 10, 3)},
        {"화5-2 목1,2", "화5,6 목1,2", rows(11, 14, 3) + rows(3, 6, 5)},
        {"월1-2 화3,4", "월1,2 화3,4", rows(3, 6, 2) + rows(7, 10, 3)},
        {"월1-3,5 수2", "월1,2,3,5 수2", rows(3, 8, 2) + rows(11, 12, 2) + rows(5, 6, 4)},
        {"월1,2 화3-2 금1-2,4", "월1,2 화3,4 금1,2,4",
         rows(3, 6, 2) + rows(7, 10, 3) + rows(3, 6, 6) + rows(9, 10, 6)},
        {"화5-2 목5-2", "화5-2 목5-2", rows(11, 14, 3) + rows(11, 14, 5)},
    });
}

// Periods past the last one a course can have (15, rows 31 and 32) leave the course
// untimed, however large, and cost no more than the text itself.
TEST(ListFileTime, PeriodsOffTheRowsLeaveTheCourseUntimed) {
    const QString huge = QString(400, QLatin1Char('9'));
    expectListFileTimes({
        {"월14,15", "월14,15", rows(29, 32, 2)},
        {"월0-16", "월0-16", rows(1, 32, 2)},
        {"월14-2,3", "월14,15,3", rows(29, 32, 2) + rows(7, 8, 2)},
        {"월16", "월16", "null"},
        {"월15-2", "월15-2", "null"},
        {"월0-16.5", "월0-16.5", "null"},
        {"월1-10000000", "월1-10000000", "null"},
        {"월1-200000000", "월1-200000000", "null"},
        {"월1-99999999999", "월1-99999999999", "null"},
        {"월1-" + huge, "월1-" + huge, "null"},
        {"월" + huge, "월" + huge, "null"},
        {"월" + huge + "-2", "월" + huge + "-2", "null"},
        {"월1-10000000,3", "월1-10000000,3", "null"},
        {"월1,1-1 0 0 0 0 0 0 0", "월1,1 0 0 0 0 0 0 0", rows(3, 4, 2) + rows(3, 4, 2)},
        {"화3-2 월1-99999999999,2", "화3,4 월1-99999999999,2", "null"},
        {"월" + huge + "-" + huge + ",1", "월" + huge + "-" + huge + ",1", "null"},
    });
}

// A list file's cell codes each of its DayGroups as that DayGroup codes as a cell alone, in
// whatever notation, with any white space (QChar::isSpace) between them; and the stored text
// reads back, as the timetable reads it, as those same cells.
QString eachDayGroupAlone(const QString& cell) {
    QStringList groups(1);
    for (QChar c : cell) {
        if (c.isSpace())
            groups << QString();
        else
            groups.back() += c;
    }
    QString cells;
    for (const QString& group : groups) {
        if (!group.isEmpty())
            cells += listFileCellTokens(rewriteListFileTime(group));
    }
    return cells;
}

TEST(ListFileTime, EachDayGroupCodesAsItDoesAlone) {
    struct Case {
        QString cell;
        QString text;  // as stored
        bool readable; // the stored text is a TimeString the timetable can place
    };
    const Case cases[] = {
        {"월1,2 화3-2", "월1,2 화3,4", true},
        {"월1,2 화3-1.5", "월1,2 화3-1.5", true},
        {"화3-1.5 월1,2", "화3-1.5 월1,2", true},
        {"월1,2 화3-0.5", "월1,2 화3-0.5", true},
        // A length of nothing covers no row: no cell here, no TimeString to place either.
        {"월1,2 화3-0", "월1,2 화3-0", false},
        {"월1,2 목2.5-1.5", "월1,2 목2.5-1.5", true},
        {"월1,2 목2.5-1.5,7", "월1,2 목2.5-1.5,7", true},
        {"월1,2 목2.5-2,7", "월1,2 목2.5,3.5,7", true},
        {"월1,2 화2.25-1", "월1,2 화2.25-1", true},
        {"월1,2 금5-3", "월1,2 금5,6,7", true},
        {"월1,2 화14-2", "월1,2 화14,15", true},
        {"월1-3,5 수2-1.5", "월1,2,3,5 수2-1.5", true},
        {"월1,2\t화3-2", "월1,2 화3,4", true},
        {"월1,2\t화3-1.5", "월1,2 화3-1.5", true},
        {"월1,2\t화3,4", "월1,2 화3,4", true},
        {"월1,2\n화3-2", "월1,2 화3,4", true},
        {"월1,2   화3-2", "월1,2 화3,4", true},
        {" 월1,2 \t 화3-2\t", "월1,2 화3,4", true},
        {"화5-2\t목5-2", "화5-2 목5-2", true},
        {"월1,2 화3-2 수4 목1.5-1.5 금1-3,5", "월1,2 화3,4 수4 목1.5-1.5 금1,2,3,5", true},
        {QStringLiteral("월1,2\u3000화3-2"), "월1,2 화3,4", true},
        {QStringLiteral("월1,2\u00A0화3-2"), "월1,2 화3,4", true},
        {QStringLiteral("수1,2\u3000금3-1.5"), "수1,2 금3-1.5", true},
        {QStringLiteral("수1,2\u00A0금3-1.5"), "수1,2 금3-1.5", true},
        {QStringLiteral("월1,2\u3000화3,4"), "월1,2 화3,4", true},
        {QStringLiteral("화5-2\u00A0목5-2"), "화5-2 목5-2", true},
        {QStringLiteral("\u3000월1,2\u00A0\u3000 화3-2\t\u00A0"), "월1,2 화3,4", true},
        {QStringLiteral("월1-3,5\u2003수2\u2028금1,2"), "월1,2,3,5 수2 금1,2", true},
    };
    for (const Case& c : cases) {
        const std::string what = c.cell.toStdString();
        const QString text = rewriteListFileTime(c.cell);
        EXPECT_EQ(text, c.text) << what;
        const QString cells = listFileCellTokens(text);
        EXPECT_EQ(cells, eachDayGroupAlone(c.cell)) << what;
        EXPECT_EQ(listFileCellTokens(c.cell), cells) << what;
        // A catalog data file stores each DayGroup as written, one blank between them.
        const QString dataText = listFileTimeString(c.cell);
        EXPECT_EQ(listFileCellTokens(dataText), cells) << what;
        for (const QString& stored : {text, dataText}) {
            if (c.readable) {
                EXPECT_EQ(cellListOf(stored), cells) << what;
            } else {
                EXPECT_NE(parseTimeString(stored).kind, ParsedTimeString::Timed) << what;
            }
        }
    }
    // Some of them spelled out.
    expectListFileTimes({
        {"월1,2 화3-1.5", "월1,2 화3-1.5", rows(3, 6, 2) + rows(7, 9, 3)},
        {"월1,2 화3-0.5", "월1,2 화3-0.5", rows(3, 6, 2) + "(7,3)"},
        {"월1,2 화3-0", "월1,2 화3-0", rows(3, 6, 2)},
        {"목2.5-1.5,7", "목2.5-1.5,7", rows(6, 8, 5) + rows(15, 16, 5)},
        {"월1,2\t화3-2", "월1,2 화3,4", rows(3, 6, 2) + rows(7, 10, 3)},
        {QStringLiteral("월1,2\u3000화3-2"), "월1,2 화3,4", rows(3, 6, 2) + rows(7, 10, 3)},
        {QStringLiteral("수1,2\u00A0금3-1.5"), "수1,2 금3-1.5", rows(3, 6, 4) + rows(7, 9, 6)},
        {"월1-3,5", "월1,2,3,5", rows(3, 8, 2) + rows(11, 12, 2)},
    });
}

// Every coding of a time text, over hostile texts and every short text of a small alphabet:
// each ends (under the sanitizers, without undefined behaviour) with a result that grows
// with the text, by at most a day's cells per DayGroup, never with the numbers in it.
TEST(ImportedTime, AnyTextCodesWithinBounds) {
    const QString huge = QString(400, QLatin1Char('9'));
    QStringList texts = {"월1-" + huge,
                         "월" + huge,
                         "월" + huge + "." + huge,
                         "월1." + huge + "-1." + huge,
                         "월1-1e308",
                         "월+1-+2",
                         "월1--2",
                         "월-1",
                         "월.5-.5",
                         "월1-nan",
                         "월inf",
                         "월1-2-3-4",
                         ",,,,",
                         "- - -",
                         QString(2000, QLatin1Char('-')),
                         QString(2000, QLatin1Char(',')),
                         "월" + QString(1000, QLatin1Char('1')) + "," + huge};
    const QString alphabet = QStringLiteral("월화1059-,. n");
    texts << QString();
    for (QChar a : alphabet) {
        for (QChar b : alphabet) {
            for (QChar c : alphabet)
                texts << QString(a) + b + c << QString(a) + b + c + a << QString(a) + b + c + b;
        }
    }
    for (const QString& text : texts) {
        const qsizetype bound = 200 * (text.count(QLatin1Char(' ')) + 1) + 10 * text.size();
        for (const QString& term : {QStringLiteral("1"), QStringLiteral("하계 계절")}) {
            const QString time = NormaliseImportedTime(text, term, QString());
            EXPECT_LE(BuildCellTokenList(time).size(), 50 * bound) << text.left(40).toStdString();
        }
        const QString rewritten = rewriteListFileTime(text);
        EXPECT_LE(rewritten.size(), bound) << text.left(40).toStdString();
        EXPECT_LE(listFileCellTokens(rewritten).size(), 10 * bound) << text.left(40).toStdString();
        EXPECT_LE(BuildCellTokenList(text).size(), 10 * bound) << text.left(40).toStdString();
    }
}

} // namespace
