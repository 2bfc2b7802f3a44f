/*
 * Tests PackedRow, a row that stores its text cells and numbers together. A cell is built by
 * appending UTF-8 or UTF-16 pieces to an open cell and closed with endCell; after that setCell
 * rewrites a cell in place, and resize, clear and copying act on the whole row. The helpers build
 * a row from a list of strings and read every cell back, so each test can compare whole rows as
 * lists.
 */
#include "platform/packed_row.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using platform::PackedRow;

// Every string is closed with endCell, so an empty string still makes a cell of its own.
PackedRow built(const QStringList& cells) {
    PackedRow row;
    for (const QString& cell : cells) {
        row.append(cell);
        row.endCell();
    }
    return row;
}

QStringList cellsOf(const PackedRow& row) {
    QStringList out;
    for (int c = 0; c < row.cellCount(); ++c)
        out.append(row.cell(c));
    return out;
}

TEST(PackedRow, CellsAreWrittenInPlaceWithoutDisturbingTheOthers) {
    PackedRow row = built({"가나", "", "다", "라마바"});
    EXPECT_EQ(cellsOf(row), (QStringList{"가나", "", "다", "라마바"}));
    // An empty cell reads back as a null QString, not merely an empty one.
    EXPECT_TRUE(row.cell(1).isNull());
    EXPECT_TRUE(row.setCell(1, u"긴 글자"));
    EXPECT_TRUE(row.setCell(0, u""));
    EXPECT_TRUE(row.setCell(3, u"X"));
    // Index 4 equals the cell count, so it and -1 lie outside the row and are refused.
    EXPECT_FALSE(row.setCell(4, u"outside"));
    EXPECT_FALSE(row.setCell(-1, u"outside"));
    EXPECT_EQ(cellsOf(row), (QStringList{"", "긴 글자", "다", "X"}));
    // Reading a cell that does not exist gives empty bytes.
    EXPECT_TRUE(row.cellUtf8(9).isEmpty());

    row.resize(2);
    EXPECT_EQ(cellsOf(row), (QStringList{"", "긴 글자"}));
    // Growing the row adds empty cells after those it kept.
    row.resize(4);
    EXPECT_EQ(cellsOf(row), (QStringList{"", "긴 글자", "", ""}));
    EXPECT_EQ(PackedRow(3).cellCount(), 3);
}

// A cell built from pieces: UTF-8 of any length (Hangul takes three bytes a character),
// cut to its first character. A copy is the same row in a block of just its size.
TEST(PackedRow, CellsAreBuiltFromPiecesAndCopiedCompact) {
    PackedRow row;
    // truncateOpenCell(1) cuts the open cell to "3" before "학점" is added to the same cell, giving
    // "3학점".
    row.appendUtf8(QByteArrayView("3(3)")).truncateOpenCell(1);
    row.append(u"학점");
    row.endCell();
    // UTF-8 and UTF-16 pieces mix within one cell, chained because each append returns the row.
    row.appendUtf8(QByteArrayView("교양 - 인문")).append(u" (").appendUtf8("국문과").append(u")");
    row.endCell();
    // An empty piece still makes a cell once it is closed.
    row.appendUtf8(QByteArrayView());
    row.endCell();
    // The cut counts characters, not bytes: the six bytes of "한글" are cut to the three of "한".
    row.appendUtf8(QByteArrayView("한글")).truncateOpenCell(1);
    row.endCell();
    EXPECT_EQ(cellsOf(row), (QStringList{"3학점", "교양 - 인문 (국문과)", "", "한"}));

    const PackedRow copy = row;
    EXPECT_EQ(copy, row);
    // The copy equals the row yet holds fewer heap bytes than the row that grew piece by piece.
    EXPECT_LT(copy.heapBytes(), row.heapBytes());
    // Clearing the original leaves the copy whole, as checked below.
    row.clear();
    EXPECT_EQ(row.cellCount(), 0);
    EXPECT_EQ(cellsOf(copy), (QStringList{"3학점", "교양 - 인문 (국문과)", "", "한"}));
}

// Numbers sit beside the cells, 0 until set; texts past 64 KB move the row to wider offsets.
TEST(PackedRow, NumbersAndLongTextsKeepEveryCell) {
    PackedRow row = built({"가", "나", "다"});
    EXPECT_EQ(row.number(2), 0);
    EXPECT_TRUE(row.setNumber(2, -7));
    EXPECT_TRUE(row.setNumber(0, 45));
    // The row has three cells, so a number at index 3 is refused; reading index 9 below gives 0.
    EXPECT_FALSE(row.setNumber(3, 1));
    EXPECT_EQ(row.number(0), 45);
    EXPECT_EQ(row.number(1), 0);
    EXPECT_EQ(row.number(2), -7);
    EXPECT_EQ(row.number(9), 0);

    // 70,000 characters take more than 64 KB, so the row has to move to wider offsets.
    const QString longText(70000, u'라');
    EXPECT_TRUE(row.setCell(1, longText));
    row.append(u"마");
    row.endCell();
    EXPECT_EQ(cellsOf(row), (QStringList{"가", longText, "다", "마"}));
    // The number survives the move to wider offsets.
    EXPECT_EQ(row.number(2), -7);
    EXPECT_TRUE(row.setCell(1, u"바"));
    EXPECT_EQ(cellsOf(row), (QStringList{"가", "바", "다", "마"}));
    EXPECT_EQ(PackedRow(row), row);
    // Both rows have the same texts, but only the first has numbers 45 and -7, so they differ.
    EXPECT_NE(PackedRow(row), PackedRow(built({"가", "바", "다", "마"})));

    row.resize(1);
    EXPECT_EQ(row.number(2), 0); // gone with its cell
    row.resize(3);
    // Cells added back are empty and their numbers start again at 0.
    EXPECT_EQ(cellsOf(row), (QStringList{"가", "", ""}));
    EXPECT_EQ(row.number(2), 0);
}

} // namespace
