/*
 * Tests for CourseListModel, a Qt item model whose rows hold text cells beside numbers, each cell
 * with an optional look of its own and each column with an optional alignment. The helpers define
 * the fourteen course-list columns from CourseListRow::Keys, build a row from a name, a year and
 * two numbers, and read one column top to bottom. The tests check the model's signals and
 * consistency, its roles, its write bounds, stable and Korean-aware sorting, conversion to and
 * from CourseListRow, and how much heap it uses per row.
 */
#include "platform/course_list_model.h"
#include "support/heap_blocks.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <gtest/gtest.h>

namespace {

using platform::CellLook;
using platform::CourseListModel;
using platform::GridColumn;

// Each key serves as both the column's key and its header, so columnIndex finds every column by
// its key and columnCount equals the number of keys.
void defineCourseListColumns(CourseListModel& model) {
    for (const char* key : CourseListRow::Keys)
        model.defineColumn(GridColumn{QString::fromLatin1(key), QString::fromLatin1(key)});
}

// Only cells 0, 1 and 3 are filled and the rest stay empty; the first cell is derived from the
// name, so a sorted row whose first cell no longer matches its name shows that its texts came
// apart.
CourseListRow row(const QString& name, const QString& year, qint32 colour, qint32 stamp) {
    CourseListRow out;
    out.cells[0] = QStringLiteral("num-") + name;
    out.cells[1] = name;
    out.cells[3] = year;
    out.data = {colour, 30, 1101, stamp};
    return out;
}

// Gives a column's texts in row order, so a sort's result can be compared with one expected list.
QStringList column(const CourseListModel& model, int c) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.cellText(r, c));
    return out;
}

// The tester runs in Fatal mode, so any inconsistent signal or index during the changes below ends
// the test at once.
TEST(CourseListModel, PassesTheModelTesterThroughEveryChange) {
    CourseListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The row exists before any column is defined, so defining columns has to widen rows that are
    // already there.
    model.appendRow();
    defineCourseListColumns(model);
    ASSERT_EQ(model.columnCount(), CourseListRow::CellCount);
    // With one row, row 1 is the one after the last, so this write appends a second row; the data
    // write below appends a third the same way.
    EXPECT_TRUE(model.setCellText(1, 0, QStringLiteral("12.345-01")));
    EXPECT_TRUE(model.setCellData(2, 0, 0x00FF00));
    EXPECT_TRUE(model.setCellLook(0, 1, CellLook{Qt::AlignCenter, QColor(252, 252, 230), Qt::red}));
    model.appendRows({row(QStringLiteral("나"), QStringLiteral("2"), 2, 20141),
                      row(QStringLiteral("가"), QStringLiteral("1"), 1, 20141)});
    model.sort(1, Qt::AscendingOrder);
    model.sort(3, Qt::DescendingOrder);
    EXPECT_TRUE(model.setColumnAlignment(2, Qt::AlignCenter));
    // Of the five rows at this point, this takes away the second and third, leaving three before
    // clearRows empties the model.
    EXPECT_TRUE(model.removeRows(1, 2));
    model.clearRows();
    EXPECT_TRUE(model.setCourseListRows({row(QStringLiteral("다"), QStringLiteral("3"), 3, 0)}));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(CourseListModel, CellRolesCarryTextNumberAndLook) {
    CourseListModel model;
    // The column's own alignment is AlignLeft; the cell look set below must win over it.
    model.defineColumn(
        GridColumn{QStringLiteral("kyoshi"), QStringLiteral("교시"), 77, Qt::AlignLeft});
    // Writing row 0 of an empty model appends that row, as the next row may always be written.
    model.setCellText(0, 0, QStringLiteral("0교시"));
    model.setCellData(0, 0, -5);
    model.setCellLook(
        0, 0, CellLook{Qt::AlignHCenter, QColor(0xFC, 0xFC, 0xE6), QColor(0x40, 0x40, 0x40)});
    const QModelIndex at = model.index(0, 0);
    EXPECT_EQ(model.data(at).toString(), QStringLiteral("0교시"));
    // UserRole carries the cell's number, here a negative one.
    EXPECT_EQ(model.data(at, Qt::UserRole).toInt(), -5);
    EXPECT_EQ(model.data(at, Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
    EXPECT_EQ(model.data(at, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFC, 0xFC, 0xE6));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("교시"));

    // A reset cell is drawn the grid's own way again.
    model.setCellLook(0, 0, CellLook());
    // A default CellLook has no background colour, so the role must give an invalid QVariant
    // rather than a brush.
    EXPECT_FALSE(model.data(at, Qt::BackgroundRole).isValid());
}

// A column's alignment serves every cell without one of its own, rows added later too; a
// cell's own look wins, and sorting moves the cells' looks but not the column's.
TEST(CourseListModel, ColumnAlignmentServesCellsWithoutTheirOwn) {
    CourseListModel model;
    defineCourseListColumns(model);
    model.appendRows({row(QStringLiteral("나"), QStringLiteral("2"), 2, 0)});
    EXPECT_TRUE(model.setColumnAlignment(3, Qt::AlignCenter));
    // CellCount is one past the last column, so the alignment is refused.
    EXPECT_FALSE(model.setColumnAlignment(CourseListRow::CellCount, Qt::AlignCenter));
    model.appendRows({row(QStringLiteral("가"), QStringLiteral("1"), 1, 0)});
    // Row 1 was added after the column alignment was set; its own right alignment must override
    // the column's centre.
    model.setCellLook(1, 3, CellLook{Qt::AlignRight, {}, {}});

    EXPECT_EQ(model.cellLook(0, 3).alignment, Qt::AlignCenter);
    EXPECT_EQ(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Column 2 has neither a column nor a cell alignment, so an empty Qt::Alignment comes back.
    EXPECT_EQ(model.cellLook(0, 2).alignment, Qt::Alignment());
    EXPECT_EQ(model.cellLook(1, 3).alignment, Qt::AlignRight);

    model.sort(1, Qt::AscendingOrder); // "가" first
    // The row that moved to the top took its own AlignRight with it, while the row now second
    // still gets the column's centre.
    EXPECT_EQ(model.cellLook(0, 3).alignment, Qt::AlignRight);
    EXPECT_EQ(model.cellLook(1, 3).alignment, Qt::AlignCenter);
}

// Rows built packed read back as the same rows given as texts, numbers beside them;
// writing a cell afterwards leaves its neighbours as they were.
TEST(CourseListModel, PackedRowsReadBackLikeTextRows) {
    CourseListModel model;
    defineCourseListColumns(model);
    const CourseListRow given = row(QStringLiteral("자료구조"), QStringLiteral("2"), 7, 20141);
    platform::PackedRow packed;
    for (const QString& cell : given.cells) {
        packed.append(cell);
        packed.endCell();
    }
    // A fifteenth cell past the fourteen columns; courseListRow must still return exactly the
    // given row, so the extra cell is not read back.
    packed.append(QStringLiteral("beyond the columns"));
    packed.endCell();
    for (int d = 0; d < CourseListRow::DataCount; ++d)
        packed.setNumber(d, given.data[std::size_t(d)]);
    // Naming the list type picks the PackedRow overload of appendRows rather than the
    // CourseListRow one.
    model.appendRows(QList<platform::PackedRow>{packed});
    model.appendRows({given});
    EXPECT_EQ(model.courseListRow(0), given);
    EXPECT_EQ(model.courseListRow(1), given);

    // The new text is longer than the old, so the row's other cells must stay readable after it
    // grows in place.
    EXPECT_TRUE(model.setCellText(0, 1, QStringLiteral("알고리즘과 자료구조")));
    EXPECT_TRUE(model.setCellData(0, 5, 9));
    EXPECT_EQ(model.cellText(0, 0), given.cells[0]);
    EXPECT_EQ(model.cellText(0, 1), QStringLiteral("알고리즘과 자료구조"));
    EXPECT_EQ(model.cellText(0, 3), given.cells[3]);
    // Column 1's number is still the 30 that row() set, untouched by the text write in the same
    // column.
    EXPECT_EQ(model.cellData(0, 1), 30);
    EXPECT_EQ(model.cellData(0, 5), 9);
}

// Each case is tried with a text write, a number write and a look write, all on a model of two
// rows and fourteen columns.
TEST(CourseListModel, WritesAppendOnlyTheNextRow) {
    struct Case {
        const char* what;
        int row;
        int column;
        bool written;
        int rowsAfter;
    };
    // Row 2 is the next row and column 13 the last, so that write appends a third row; row 3,
    // column 14 and negative indices are refused and leave two rows.
    const Case cases[] = {
        {"an existing row", 1, 0, true, 2},          {"the row after the last", 2, 13, true, 3},
        {"two rows past the last", 3, 0, false, 2},  {"a negative row", -1, 0, false, 2},
        {"a column past the last", 0, 14, false, 2}, {"a negative column", 0, -1, false, 2},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 3; ++kind) {
            CourseListModel model;
            defineCourseListColumns(model);
            model.appendRow();
            model.appendRow();
            bool written = false;
            if (kind == 0)
                written = model.setCellText(c.row, c.column, QStringLiteral("t"));
            else if (kind == 1)
                written = model.setCellData(c.row, c.column, 9);
            else
                written = model.setCellLook(c.row, c.column, CellLook{Qt::AlignRight, {}, {}});
            EXPECT_EQ(written, c.written) << c.what << " kind " << kind;
            EXPECT_EQ(model.rowCount(), c.rowsAfter) << c.what << " kind " << kind;
        }
    }
}

TEST(CourseListModel, DefiningAColumnTwiceFails) {
    CourseListModel model;
    // defineColumn returns the new column's index, counting from 0 in the order of definition.
    EXPECT_EQ(model.defineColumn(GridColumn{QStringLiteral("name"), {}}), 0);
    EXPECT_EQ(model.defineColumn(GridColumn{QStringLiteral("prof"), {}}), 1);
    // A key already used, or a null key, is refused with -1 and adds no column.
    EXPECT_EQ(model.defineColumn(GridColumn{QStringLiteral("name"), {}}), -1);
    EXPECT_EQ(model.defineColumn(GridColumn{QString(), {}}), -1);
    EXPECT_EQ(model.columnIndex(QStringLiteral("prof")), 1);
    EXPECT_EQ(model.columnIndex(QStringLiteral("file")), -1);
}

TEST(CourseListModel, SortIsStableAndKeepsEachRowsNumbers) {
    CourseListModel model;
    defineCourseListColumns(model);
    // Equal years in a known order; each row's colour and stamp name the row.
    model.appendRows({row(QStringLiteral("a"), QStringLiteral("2"), 1, 101),
                      row(QStringLiteral("b"), QStringLiteral("10"), 2, 102),
                      row(QStringLiteral("c"), QStringLiteral("2"), 3, 103),
                      row(QStringLiteral("d"), QStringLiteral("1"), 4, 104),
                      row(QStringLiteral("e"), QStringLiteral("10"), 5, 105),
                      row(QStringLiteral("f"), QStringLiteral("2"), 6, 106)});
    // Rebuilds each row's expected numbers from its name's letter and checks both numbers and the
    // first cell, so a sort that moved texts without numbers would fail.
    auto numbersFollowNames = [&] {
        for (int r = 0; r < model.rowCount(); ++r) {
            // For the name "c", 'c' - 'a' + 1 gives 3, so that row must have colour 3 and stamp
            // 103.
            const int n = model.cellText(r, 1).at(0).unicode() - u'a' + 1;
            EXPECT_EQ(model.cellData(r, 0), n);
            EXPECT_EQ(model.cellData(r, 3), 100 + n);
            EXPECT_EQ(model.cellText(r, 0), QStringLiteral("num-") + model.cellText(r, 1));
        }
    };

    model.sort(3, Qt::AscendingOrder);
    // Years compare by their digits' value: "2" sorts before "10", which a character-by-character
    // compare would put the other way.
    EXPECT_EQ(column(model, 1), QStringList({"d", "a", "c", "f", "b", "e"}));
    numbersFollowNames();

    model.sort(3, Qt::DescendingOrder);
    // Descending does not reverse equal keys: b stays before e and a, c, f keep their order.
    EXPECT_EQ(column(model, 1), QStringList({"b", "e", "a", "c", "f", "d"}))
        << "equal texts keep the order they had";
    numbersFollowNames();

    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(column(model, 1), QStringList({"f", "e", "d", "c", "b", "a"}));
    numbersFollowNames();
}

TEST(CourseListModel, SortComparesKoreanAndEmptyTexts) {
    CourseListModel model;
    defineCourseListColumns(model);
    // The null QString has to sort as well as any text.
    for (const QString& name : {QStringLiteral("회계원리"), QString(), QStringLiteral("가정학"),
                                QStringLiteral("Basic"), QStringLiteral("algebra")})
        model.appendRows({row(name, {}, 0, 0)});
    model.sort(1, Qt::AscendingOrder);
    // Hangul comes before Latin letters, as a Korean reader expects.
    EXPECT_EQ(column(model, 1), QStringList({"", "가정학", "회계원리", "algebra", "Basic"}));
}

TEST(CourseListModel, CourseListRowsNeedTheFourteenColumns) {
    CourseListModel timetable;
    // A one-column model is not the course-list layout, so rows cannot be read or written as
    // CourseListRow.
    timetable.defineColumn(GridColumn{QStringLiteral("kyoshi"), {}});
    EXPECT_FALSE(timetable.courseListRows());
    // The refused write also leaves the model without rows.
    EXPECT_FALSE(timetable.setCourseListRows({CourseListRow()}));
    EXPECT_EQ(timetable.rowCount(), 0);

    CourseListModel list;
    defineCourseListColumns(list);
    const QList<CourseListRow> rows{row(QStringLiteral("가"), QStringLiteral("1"), -1, 20141)};
    ASSERT_TRUE(list.setCourseListRows(rows));
    EXPECT_EQ(list.courseListRows(), rows);
    // Row 1 does not exist, so no row comes back.
    EXPECT_FALSE(list.courseListRow(1));
}

// A row of a long list is one heap block, its texts and numbers together, of no more than a
// quarter of a kilobyte with its place in the list, for a row like a catalog's.
TEST(CourseListModel, EachRowIsOneSmallHeapBlock) {
    if (!testsupport::HeapBlocks::available())
        GTEST_SKIP() << "counting heap blocks needs the address sanitizer's hooks";
    constexpr int Rows = 1000;
    CourseListRow catalogRow;
    catalogRow.cells = {"000003-01",   "컴퓨터개론",   "박주원",
                        " ",           "교양선택",     "3학점",
                        "월3 화9 수1", "제1공학관309", "공통교양 - 정보와 컴퓨터 (교양과정부)",
                        "50",          "34",           "0",
                        "비공학",      "영어강의"};
    // Sets a single number by its named index; all the others keep their default.
    catalogRow.data[CourseListRow::JungwonData] = 50;
    const QList<CourseListRow> rows(Rows, catalogRow);
    CourseListModel model;
    defineCourseListColumns(model);

    long blocks = 0;
    long bytes = 0;
    {
        testsupport::HeapBlocks heap;
        // Only this append happens while the counter is alive, so its readings are the blocks and
        // bytes the thousand rows hold.
        model.appendRows(rows);
        blocks = heap.liveBlocks();
        bytes = heap.liveBytes();
    }
    // Rows / 16 gives 62 blocks of allowance for the list's own storage beyond one block per row.
    EXPECT_LE(blocks, Rows + Rows / 16); // and the list's own, each holding many rows
    EXPECT_LE(bytes / Rows, 256);
    // The last row reading back whole shows that the compact storage kept every text and number.
    EXPECT_EQ(model.courseListRow(Rows - 1), catalogRow);
}

// A list growing to tens of thousands of rows, a few thousand at a time as a search fills it,
// never asks for one large piece of memory: it would move every row it has, and touching
// fresh memory that large stalls the window.
TEST(CourseListModel, AGrowingListAsksForNoLargeBlock) {
    if (!testsupport::HeapBlocks::available())
        GTEST_SKIP() << "watching heap blocks needs the address sanitizer's hooks";
    CourseListModel model;
    defineCourseListColumns(model);
    // Ten appends of 4000 rows make the 40,000 checked below.
    const QList<CourseListRow> chunk(4000, row(QStringLiteral("가"), QStringLiteral("1"), 1, 0));
    long largest = 0;
    {
        testsupport::HeapBlocks heap;
        for (int i = 0; i < 10; ++i)
            model.appendRows(chunk);
        largest = heap.largestBlock();
    }
    EXPECT_EQ(model.rowCount(), 40000);
    // 64 * 1024 is 65,536 bytes; one contiguous array of 40,000 eight-byte pointers would already
    // take 320,000, so storage of that shape fails here.
    EXPECT_LE(largest, 64 * 1024);
}

} // namespace
