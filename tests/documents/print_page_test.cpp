/*
 * Unit tests for the printpage helpers behind the preview and the printout. Most are tables of
 * inputs and expected results. The helpers covered build the title from a catalog stamp, map a
 * block's design rectangle onto the page grid, and widen weekday cells on the five-day page. They
 * also build cell captions with course-number and professor lines, read the scale text, and place
 * the page on a printable area.
 */
#include "catalog/favourite_reset_option.h"
#include "documents/print_page.h"

#include "common/timetable_geometry.h"
#include "documents_fixture.h"
#include "print_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using printpage::CaptionOptions;

// With no stamp the program's name is used. The terms '1' and '2' give an ordinary term, '하' and
// '동' give the seasonal terms, and any other character leaves the term name empty.
TEST(PrintTitle, NamesTheCatalogsSemesterOrTheProgram) {
    struct Case {
        std::optional<catalog::CatalogStamp> stamp;
        QString title;
    };
    const std::vector<Case> cases{
        {std::nullopt, QStringLiteral("Tavelor TimeTable")},
        {catalog::CatalogStamp{QStringLiteral("2014"), u'1'},
         QStringLiteral("2014년 1학기 시간표")},
        {catalog::CatalogStamp{QStringLiteral("2009"), u'2'},
         QStringLiteral("2009년 2학기 시간표")},
        {catalog::CatalogStamp{QStringLiteral("2009"), u'하'},
         QStringLiteral("2009년 하계 계절학기 시간표")},
        {catalog::CatalogStamp{QStringLiteral("2009"), u'동'},
         QStringLiteral("2009년 동계 계절학기 시간표")},
        {catalog::CatalogStamp{QStringLiteral("2009"), u'x'}, QStringLiteral("2009년 학기 시간표")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printpage::printTitle(c.stamp), c.title);
}

TEST(PrintTitle, ComesFromTheInstalledCatalogsLastLoadRecord) {
    // Scopes the data folder for this test. Before the catalog is written no stamp is installed;
    // afterwards, of the two load records, the last one sets the title.
    DataFolderScope folder;
    EXPECT_FALSE(catalog::installedCatalogStamp());
    writeCatalog(
        folder.file(QStringLiteral("Tavelor.mdb")), {},
        {QStringLiteral("2014 1학기 - 비공학계열"), QStringLiteral("2009 하계학기 - 공학계열")});
    EXPECT_EQ(printpage::printTitle(catalog::installedCatalogStamp()),
              QStringLiteral("2009년 하계 계절학기 시간표"));
}

// The expected rects follow left = 149 + 100·(column − 2), top = 95 + 30·(firstRow − 1), width 99
// and height 30·rows − 1. For example, column 3 with rows 3 to 5 gives 249, 155, 99 and 89.
TEST(PreviewCellRect, MovesABlockOntoThePagesLargerGrid) {
    struct Case {
        int column, firstRow, lastRow;
        QRect cell;
    };
    const std::vector<Case> cases{
        {2, 1, 1, QRect(149, 95, 99, 29)},    // Monday, one row
        {3, 3, 5, QRect(249, 155, 99, 89)},   // Tuesday, three rows
        {7, 28, 28, QRect(649, 905, 99, 29)}, // Saturday, the last row
        {6, 1, 28, QRect(549, 95, 99, 839)},  // a block over all 28 rows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printpage::previewCellRect(
                      TimetableGeometry::blockRect(c.column, c.firstRow, c.lastRow)),
                  c.cell)
            << c.column << " " << c.firstRow << "-" << c.lastRow;
    }
    // What matches no column, row or length keeps the design value.
    EXPECT_EQ(printpage::previewCellRect(QRect(75, 21, 97, 19)), QRect(0, 95, 99, 29));
    EXPECT_EQ(printpage::previewCellRect(QRect(76, 22, 97, 20)), QRect(149, 0, 99, 59));
}

TEST(FiveDayCellRect, WidensTheWeekdaysAndLeavesTheRest) {
    // Weekday lefts move from 100 apart to 120 apart, and each width grows from 99 to 119. A left
    // that is not a weekday column, such as 0, keeps the whole rect.
    const std::vector<std::pair<int, int>> lefts{
        {149, 149}, {249, 269}, {349, 389}, {449, 509}, {549, 629}};
    for (const auto& [six, five] : lefts)
        EXPECT_EQ(printpage::fiveDayCellRect(QRect(six, 95, 99, 59)), QRect(five, 95, 119, 59));
    EXPECT_EQ(printpage::fiveDayCellRect(QRect(0, 0, 99, 59)), QRect(0, 0, 99, 59));
}

TEST(PreviewCaption, AddsTheNumberAndProfessorLinesTheOptionsAskFor) {
    const timetable::TimetableState state = sampleTimetable();
    // Block 3 is a catalog course with a number and a professor. The number line goes in front,
    // joined by "\r\n"; the professor line goes after, also joined by "\r\n". The caption's own
    // lines are split by a bare "\r".
    const timetable::CourseBlock& special = state.blocks[3];
    struct Case {
        CaptionOptions options;
        QString caption;
    };
    const std::vector<Case> cases{
        {{false, false}, QStringLiteral("김교수특강\rB202\r과제 제출")},
        {{true, false}, QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출")},
        {{false, true}, QStringLiteral("김교수특강\rB202\r과제 제출\r\n김교수")},
        {{true, true}, QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출\r\n김교수")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printpage::previewCaption(special, state.listRows(), c.options), c.caption)
            << c.options.courseNumber << c.options.professor;
    }
    // A user block gets neither line.
    EXPECT_EQ(printpage::previewCaption(state.blocks[4], state.listRows(), {true, true}),
              state.blocks[4].caption);
}

TEST(PreviewCaption, TakesOneProfessorLinePerListRowWithAProfessor) {
    const timetable::CourseBlock block =
        shownBlock(2, 1, 2, QStringLiteral("물리\rB1"), QStringLiteral("PHY1-01"));
    auto row = [](const QString& number, const QString& professor) {
        CourseListRow r;
        r.cells[0] = number;
        r.cells[2] = professor;
        return r;
    };
    // Only rows whose cells[0] equals the block's number can add a line. Of these, the blank " "
    // row and the "김" row add nothing, so two professor lines remain, in list order.
    const QList<CourseListRow> list{row(QStringLiteral("PHY1-01"), QStringLiteral("이교수")),
                                    row(QStringLiteral("PHY1-02"), QStringLiteral("박교수")),
                                    row(QStringLiteral("PHY1-01"), QStringLiteral("정교수")),
                                    row(QStringLiteral("PHY1-01"), QStringLiteral(" ")),
                                    row(QStringLiteral("PHY1-01"), QStringLiteral("김"))};
    EXPECT_EQ(printpage::previewCaption(block, list, {false, true}),
              QStringLiteral("물리\rB1\r\n이교수\r\n정교수"));
}

TEST(PrintScale, ReadsTheScaleList) {
    // The number is read from the combo's text.
    EXPECT_EQ(printpage::printScale(QStringLiteral("100%")), 100);
    EXPECT_EQ(printpage::printScale(QStringLiteral("75%")), 75);
    EXPECT_EQ(printpage::printScale(QStringLiteral("50%")), 50);
}

TEST(PrintPlacement, FitsThePageBelowTheOffsetKeepingItsShape) {
    // A tall printable area: the width decides.
    EXPECT_EQ(printpage::printPlacement(QSizeF(801, 3000), 100, 100), QRectF(0, 100, 801, 960));
    // A4 at 1200 dpi less margins: the height below the offset decides, the page fits whole.
    const QRectF a4 = printpage::printPlacement(QSizeF(11000, 13000), 833, 100);
    EXPECT_DOUBLE_EQ(a4.bottom(), 13000);
    EXPECT_NEAR(a4.width() / a4.height(), 801.0 / 960.0, 1e-9);
    EXPECT_LE(a4.width(), 11000);
    for (int scale : {75, 50}) {
        const QRectF scaled = printpage::printPlacement(QSizeF(11000, 13000), 833, scale);
        // A smaller scale shrinks width and height in proportion and keeps the top-left at (0,
        // offset).
        EXPECT_EQ(scaled.topLeft(), QPointF(0, 833));
        EXPECT_DOUBLE_EQ(scaled.width(), a4.width() * scale / 100);
        EXPECT_DOUBLE_EQ(scaled.height(), a4.height() * scale / 100);
    }
}

} // namespace
} // namespace documentstest
