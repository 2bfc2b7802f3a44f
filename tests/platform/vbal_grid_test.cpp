/*
 * Tests vbalGrid, a table view over a course-list model whose own API counts rows and columns from
 * 1, with 0 meaning none. The fixture defines one 60-pixel column per course-list key, makes
 * fullnum the key column, and fills four courses. Tests cover column and cell access and selection
 * with its selectionChange signal. They cover key and mouse signals, whose bool answer can stop
 * the grid's own handling, and sorting, removal and batched column definition. They check how
 * little is repainted, pixel equality with a plain QTableView and with QStyledItemDelegate, and
 * the course-list file round trip and its refusal of damaged files.
 */
#include "platform/ui/vbalGrid.h"

#include "common/course_list_file.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

using platform::vbalGrid;

// Fills cells 0, 1 and 6 and the four data numbers. cellData(row, n) reads data number n, so
// colour is data column 1 and stamp is data column 4; for row 2 of the fixture, cellData(2, 1) is
// 2 and cellData(2, 4) is 20141.
CourseListRow course(const QString& num, const QString& name, qint32 colour, qint32 stamp) {
    CourseListRow row;
    row.cells[0] = num;
    row.cells[1] = name;
    row.cells[6] = QStringLiteral("월5-2");
    row.data = {colour, 40, 1101, stamp};
    return row;
}

class VbalGridTest : public ::testing::Test {
protected:
    // Fourteen keys give columns 1 to 14, each with its key as the header. With 20-pixel rows in a
    // 900×300 widget, the four rows fill only part of the view.
    void SetUp() override {
        grid = std::make_unique<vbalGrid>();
        for (const char* key : CourseListRow::Keys)
            grid->defineColumn(QString::fromLatin1(key), QString::fromLatin1(key), 60);
        grid->setKeyColumn(grid->columnIndex(QStringLiteral("fullnum")));
        grid->setDefaultRowHeight(20);
        grid->appendRows({course(QStringLiteral("10.001-01"), QStringLiteral("가"), 1, 20141),
                          course(QStringLiteral("10.002-01"), QStringLiteral("나"), 2, 20141),
                          course(QStringLiteral("10.003-01"), QStringLiteral("다"), 3, 20141),
                          course(QStringLiteral("10.004-01"), QStringLiteral("라"), 4, 20141)});
        grid->resize(900, 300);
    }

    void show() {
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    // Converts the grid's 1-based row and column to the model's 0-based index and returns the
    // cell's centre in viewport coordinates, which is where mouse events are sent.
    QPoint cellCentre(int row, int column) const {
        return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
    }

    void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }

    // Copies the model's rows, so a test can compare them before and after an operation.
    QList<CourseListRow> allRows() const { return *grid->listModel()->courseListRows(); }

    std::unique_ptr<vbalGrid> grid;
};

// columnIndex is 1-based and gives 0 for an unknown key; defining a key that already exists
// returns 0. In the second grid, Qt's own columnWidth, rowHeight and isColumnHidden take 0-based
// indexes, so column 0 is kyoshi, column 1 is mon, and row 27 is the 28th row.
TEST_F(VbalGridTest, ColumnsAreDefinedByKeyAndCountFromOne) {
    EXPECT_EQ(grid->columns(), 14);
    EXPECT_EQ(grid->columnIndex(QStringLiteral("fullnum")), 1);
    EXPECT_EQ(grid->columnIndex(QStringLiteral("bigo")), 14);
    EXPECT_EQ(grid->columnIndex(QStringLiteral("file")), 0);
    EXPECT_EQ(grid->columnKey(7), QStringLiteral("time"));
    EXPECT_EQ(grid->keyColumn(), 1);
    EXPECT_EQ(grid->defineColumn(QStringLiteral("name"), QStringLiteral("again"), 10), 0);

    vbalGrid timetable;
    EXPECT_EQ(timetable.defineColumn(QStringLiteral("kyoshi"), QStringLiteral("교시"), 77,
                                     Qt::AlignLeft, true, true),
              1);
    EXPECT_EQ(timetable.defineColumn(QStringLiteral("mon"), QStringLiteral("월요일"), 97,
                                     Qt::AlignLeft, false, true),
              2);
    timetable.setDefaultRowHeight(19);
    for (int i = 0; i < 28; ++i)
        timetable.appendRow();
    EXPECT_EQ(timetable.columnWidth(0), 77);
    EXPECT_EQ(timetable.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(timetable.isColumnHidden(1));
    EXPECT_EQ(timetable.rowHeight(27), 19);
    EXPECT_EQ(timetable.rows(), 28);
}

// setCell with only a position resets the text and the look to their defaults. A column alignment
// then shows in that column's cells, and column 15 of 14 is refused. Writing to row rows()+1
// appends a row, but row 7 when there are 5 rows, and row 0, are refused. Reading outside the grid
// gives empty text.
TEST_F(VbalGridTest, CellsAreWrittenAndReadFromOne) {
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("나"));
    EXPECT_EQ(grid->cellData(2, 1), 2);
    EXPECT_EQ(grid->cellData(2, 4), 20141);
    EXPECT_TRUE(grid->setCell(3, 8, QStringLiteral(" "), Qt::AlignHCenter, QColor(252, 252, 230),
                              QColor(0x40, 0x40, 0x40)));
    EXPECT_EQ(grid->cellText(3, 8), QStringLiteral(" "));
    EXPECT_EQ(grid->cellLook(3, 8).back, QColor(252, 252, 230));
    EXPECT_TRUE(grid->setCell(3, 8));
    EXPECT_EQ(grid->cellText(3, 8), QString());
    EXPECT_EQ(grid->cellLook(3, 8), platform::CellLook());
    EXPECT_TRUE(grid->setColumnAlignment(8, Qt::AlignCenter));
    EXPECT_FALSE(grid->setColumnAlignment(15, Qt::AlignCenter));
    EXPECT_EQ(grid->cellLook(3, 8).alignment, Qt::AlignCenter);

    EXPECT_TRUE(grid->setCellText(5, 1, QStringLiteral("99.999001"))) << "the next row appends";
    EXPECT_EQ(grid->rows(), 5);
    EXPECT_FALSE(grid->setCellData(7, 1, 1)) << "further out is refused";
    EXPECT_FALSE(grid->setCell(0, 1, QStringLiteral("x")));
    EXPECT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->cellText(9, 1), QString());
}

// setSelectedRow accepts 0 (none) up to rows() and refuses 5 when there are 4 rows, keeping the
// old selection. A descending sort by name puts 가 last, so its row moves from 1 to 4 and the
// selection moves with it. None of these changes from code emits selectionChange.
TEST_F(VbalGridTest, SettingTheRowFromCodeRaisesNoSelectionChange) {
    show();
    QSignalSpy changes(grid.get(), &vbalGrid::selectionChange);
    EXPECT_TRUE(grid->setSelectedRow(3));
    EXPECT_EQ(grid->selectedRow(), 3);
    EXPECT_TRUE(grid->setSelectedRow(1));
    EXPECT_EQ(grid->selectedRow(), 1);
    EXPECT_FALSE(grid->setSelectedRow(5));
    EXPECT_EQ(grid->selectedRow(), 1);
    grid->sortRows(2, Qt::DescendingOrder);
    EXPECT_EQ(grid->selectedRow(), 4) << "the selection follows its row";
    EXPECT_EQ(grid->cellText(grid->selectedRow(), 2), QStringLiteral("가"));
    EXPECT_TRUE(grid->removeRow(1));
    EXPECT_TRUE(grid->setSelectedRow(0));
    EXPECT_EQ(grid->selectedRow(), 0);

    // A later click that changes nothing does not report the earlier change from code.
    grid->setSelectedRow(2);
    click(2, 1);
    EXPECT_EQ(changes.count(), 0);
}

// selectionChange carries the 1-based row and column of the new current cell: the click gives
// (2,3), and Down moves the current cell to (3,3).
TEST_F(VbalGridTest, TheUsersSelectionRaisesSelectionChange) {
    show();
    QSignalSpy changes(grid.get(), &vbalGrid::selectionChange);
    click(2, 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0], QVariantList({2, 3}));
    EXPECT_EQ(grid->selectedRow(), 2);

    click(2, 3);
    EXPECT_EQ(changes.count(), 1) << "clicking the current cell again changes nothing";

    QTest::keyClick(grid->viewport(), Qt::Key_Down);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[1], QVariantList({3, 3}));
}

// A Ctrl-click on the selected row deselects it, leaving selectedRow 0 and no current index, and
// it emits nothing; deselectAll does the same from code.
TEST_F(VbalGridTest, DeselectingClearsTheCurrentRow) {
    show();
    QSignalSpy changes(grid.get(), &vbalGrid::selectionChange);
    click(2, 1);
    ASSERT_EQ(grid->selectedRow(), 2);
    click(2, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_FALSE(grid->currentIndex().isValid());
    EXPECT_EQ(changes.count(), 1) << "deselecting raises nothing";

    grid->setSelectedRow(3);
    grid->deselectAll();
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_FALSE(grid->currentIndex().isValid());
}

// Removing row 1 shifts the selected row 3 up to 2; removing row 2 then leaves no selection. With
// 2 rows left, removing row 3 fails. clearRows drops every row but keeps all 14 columns.
TEST_F(VbalGridTest, RemovingRowsKeepsOrDropsTheSelection) {
    grid->setSelectedRow(3);
    EXPECT_TRUE(grid->removeRow(1));
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->selectedRow(), 2) << "the rows below move up";
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("10.003-01"));
    EXPECT_TRUE(grid->removeRow(2));
    EXPECT_EQ(grid->selectedRow(), 0) << "removing the current row leaves none";
    EXPECT_FALSE(grid->removeRow(3));
    grid->clearRows();
    EXPECT_EQ(grid->rows(), 0);
    EXPECT_EQ(grid->columns(), 14);
}

// The added row is named 나, like row 2, and has colour 5. After an ascending sort by name it
// follows the earlier 나, and the data colours follow their rows: 1, 2, 5, 3, 4. The header's sort
// indicator shows the 0-based section 1.
TEST_F(VbalGridTest, SortKeepsNumbersWithTheirRows) {
    grid->appendRows({course(QStringLiteral("10.000-01"), QStringLiteral("나"), 5, 0)});
    grid->sortRows(2, Qt::AscendingOrder);
    QStringList nums;
    QList<qint32> colours;
    for (int r = 1; r <= grid->rows(); ++r) {
        nums.append(grid->cellText(r, 1));
        colours.append(grid->cellData(r, 1));
    }
    EXPECT_EQ(nums, QStringList({"10.001-01", "10.002-01", "10.000-01", "10.003-01", "10.004-01"}));
    EXPECT_EQ(colours, QList<qint32>({1, 2, 5, 3, 4}));
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorSection(), 1);
}

// The handlers write proceed into the bool answer, and false stops the grid's own handling. So
// Down leaves row 1 selected, and a right press on (3,2) neither selects nor emits. keyDown still
// reports each key, and mouseDown reports the button and the viewport point, which cellAtPoint
// maps back to (3,2). With proceed true, the same press selects row 3 and emits once.
TEST_F(VbalGridTest, KeyAndMouseAnswersCanStopTheGrid) {
    show();
    click(1, 1);
    QSignalSpy changes(grid.get(), &vbalGrid::selectionChange);
    QList<int> keys;
    bool proceed = false;
    QObject::connect(grid.get(), &vbalGrid::keyDown, grid.get(),
                     [&](int key, Qt::KeyboardModifiers, bool& answer) {
                         keys.append(key);
                         answer = proceed;
                     });
    QTest::keyClick(grid->viewport(), Qt::Key_Down);
    EXPECT_EQ(grid->selectedRow(), 1);
    QTest::keyClick(grid->viewport(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(keys.first(), Qt::Key_Down);
    EXPECT_EQ(keys.last(), Qt::Key_Insert);

    QList<Qt::MouseButton> presses;
    QPoint where;
    QObject::connect(
        grid.get(), &vbalGrid::mouseDown, grid.get(),
        [&](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y, bool& answer) {
            presses.append(button);
            where = QPoint(x, y);
            answer = proceed;
        });
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(3, 2));
    EXPECT_EQ(grid->selectedRow(), 1);
    EXPECT_EQ(presses, QList<Qt::MouseButton>({Qt::RightButton}));
    EXPECT_EQ(where, cellCentre(3, 2));
    EXPECT_EQ(grid->cellAtPoint(where.x(), where.y()), std::make_pair(3, 2));
    EXPECT_EQ(changes.count(), 0);

    proceed = true;
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(3, 2));
    EXPECT_EQ(grid->selectedRow(), 3);
    EXPECT_EQ(changes.count(), 1);
}

// A double-click reports its 1-based cell. A click on header section 6 (0-based) reports column 7
// and does not sort the rows by itself.
TEST_F(VbalGridTest, DoubleClickAndColumnClickReportTheirCell) {
    show();
    QSignalSpy doubles(grid.get(), &vbalGrid::doubleClick);
    QSignalSpy columns(grid.get(), &vbalGrid::columnClick);
    click(4, 2);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(4, 2));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0], QVariantList({4, 2}));

    QHeaderView* header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(6) + header->sectionSize(6) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    ASSERT_EQ(columns.count(), 1);
    EXPECT_EQ(columns[0], QVariantList({7}));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("가")) << "a header click sorts nothing itself";
}

// In Cells kind any number of cells can be marked, and deselectAll clears them all. In Cell kind,
// marking a cell unmarks the one marked before.
TEST_F(VbalGridTest, CellsKindMarksCellsOneByOne) {
    vbalGrid picker;
    picker.setSelectionKind(vbalGrid::SelectionKind::Cells);
    for (const char* key : {"kyoshi", "mon", "tue"})
        picker.defineColumn(QString::fromLatin1(key), QString(), 60);
    for (int i = 0; i < 28; ++i)
        picker.appendRow();
    picker.setCellSelected(3, 2, true);
    picker.setCellSelected(4, 3, true);
    EXPECT_TRUE(picker.cellSelected(3, 2));
    EXPECT_TRUE(picker.cellSelected(4, 3));
    EXPECT_FALSE(picker.cellSelected(4, 2));
    picker.deselectAll();
    EXPECT_FALSE(picker.cellSelected(3, 2));

    vbalGrid timetable;
    timetable.setSelectionKind(vbalGrid::SelectionKind::Cell);
    timetable.defineColumn(QStringLiteral("kyoshi"), QString(), 60);
    timetable.defineColumn(QStringLiteral("mon"), QString(), 60);
    timetable.appendRow();
    timetable.appendRow();
    timetable.setCellSelected(1, 2, true);
    timetable.setCellSelected(2, 2, true);
    EXPECT_FALSE(timetable.cellSelected(1, 2)) << "one cell at a time";
    EXPECT_TRUE(timetable.cellSelected(2, 2));
}

// setRedraw switches the widget's updatesEnabled. A column tag is empty until it is set.
TEST_F(VbalGridTest, RedrawSwitchesPainting) {
    grid->setRedraw(false);
    EXPECT_FALSE(grid->redraw());
    EXPECT_FALSE(grid->updatesEnabled());
    grid->setRedraw(true);
    EXPECT_TRUE(grid->updatesEnabled());
    grid->setHeaderVisible(false);
    EXPECT_FALSE(grid->headerVisible());
    grid->setColumnTag(3, QStringLiteral("DESC"));
    EXPECT_EQ(grid->columnTag(3), QStringLiteral("DESC"));
    EXPECT_EQ(grid->columnTag(2), QString());
}

// Columns defined in a batch leave the grid laid out as when defined one by one (whose
// widths reach the scroll bar in a later turn).
TEST_F(VbalGridTest, ColumnBatchEndsWithTheSameGeometry) {
    // The three widths add up to 740 pixels, more than the 400-pixel width, so the horizontal
    // scroll bar must get a positive maximum.
    const auto define = [](vbalGrid& grid) {
        grid.defineColumn(QStringLiteral("a"), QStringLiteral("학수번호"), 80);
        grid.defineColumn(QStringLiteral("b"), QStringLiteral("교과목명"), 160);
        grid.defineColumn(QStringLiteral("c"), QStringLiteral("비고"), 500);
    };
    vbalGrid single;
    vbalGrid batched;
    for (vbalGrid* each : {&single, &batched})
        each->resize(400, 200);
    define(single);
    {
        // The batch ends with this scope, before the header and the viewport are measured.
        const vbalGrid::ColumnBatch batch(batched);
        define(batched);
    }
    EXPECT_GT(batched.horizontalHeader()->height(), 0);
    EXPECT_EQ(batched.horizontalHeader()->height(), single.horizontalHeader()->height());
    // One-by-one definition reaches the scroll bar only in a later turn of the event loop, so both
    // grids are given time before the viewport and the scroll range are compared.
    QTest::qWait(50);
    EXPECT_EQ(batched.viewport()->geometry(), single.viewport()->geometry());
    EXPECT_EQ(batched.horizontalScrollBar()->maximum(), single.horizontalScrollBar()->maximum());
    EXPECT_GT(batched.horizontalScrollBar()->maximum(), 0);
}

// The grid lines take the colour set, and setting another colour replaces it.
TEST_F(VbalGridTest, GridLinesTakeTheColourSet) {
    show();
    // Grabs the viewport and samples the pixel just below the first cell's centre, which lies on
    // that cell's bottom grid line.
    const auto lineColour = [&] {
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        return grid->viewport()->grab().toImage().pixelColor(cell.center().x(), cell.bottom() + 1);
    };
    grid->setGridLineColour(QColor(0xFF, 0, 0));
    EXPECT_EQ(lineColour(), QColor(0xFF, 0, 0));
    grid->setGridLineColour(QColor(0, 0, 0xFF));
    EXPECT_EQ(lineColour(), QColor(0, 0, 0xFF));
}

// Counts the paints of a widget.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Counts paint events but returns false, so the widget still paints them.
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A long fill appends rows below the visible ones in many turns: only the scroll bar
// changes, and the rows in view are not painted again. Any other change repaints them.
TEST_F(VbalGridTest, RowsAddedOutOfSightDoNotRepaintTheRowsInView) {
    // 34 rows of 20 pixels overfill the 300-pixel view, so the second batch of 30 rows lands out
    // of sight. It must cause no viewport paint and must only raise the scroll maximum. Clearing
    // and refilling changes the rows in view, and so does the sort, so both must repaint.
    QList<CourseListRow> more;
    for (int i = 0; i < 30; ++i)
        more.append(course(QStringLiteral("20.%1-01").arg(i), QStringLiteral("마"), 1, 20141));
    grid->appendRows(more);
    show();
    QTest::qWait(50);
    Paints paints(grid->viewport());
    const int scrollEnd = grid->verticalScrollBar()->maximum();

    grid->appendRows(more);
    QTest::qWait(50);
    EXPECT_EQ(paints.count, 0);
    EXPECT_GT(grid->verticalScrollBar()->maximum(), scrollEnd);

    grid->clearRows();
    grid->appendRows(more);
    QTest::qWait(50);
    EXPECT_GT(paints.count, 0);

    const int before = paints.count;
    grid->sortRows(1, Qt::DescendingOrder);
    QTest::qWait(50);
    EXPECT_GT(paints.count, before);
}

// Nor is the horizontal scroll bar painted again: the table view's own layout of its scroll
// bars raises both, which repaints the horizontal one with the vertical one after every turn.
// The vertical one ends where a full layout puts it.
TEST_F(VbalGridTest, RowsAddedOutOfSightRepaintOnlyTheVerticalScrollBar) {
    QList<CourseListRow> more;
    for (int i = 0; i < 30; ++i)
        more.append(course(QStringLiteral("20.%1-01").arg(i), QStringLiteral("마"), 1, 20141));
    // A width of 400 is narrower than the 14 columns of 60 pixels (840), so both scroll bars show.
    grid->resize(400, 300);
    grid->appendRows(more);
    show();
    QTest::qWait(50);
    ASSERT_TRUE(grid->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    Paints across(grid->horizontalScrollBar());
    Paints down(grid->verticalScrollBar());

    for (int turn = 0; turn < 3; ++turn) {
        grid->appendRows(more);
        QTest::qWait(20);
    }
    EXPECT_EQ(across.count, 0);
    EXPECT_GT(down.count, 0);

    const QScrollBar* bar = grid->verticalScrollBar();
    const auto range = [bar] {
        return std::tuple(bar->minimum(), bar->maximum(), bar->pageStep());
    };
    const auto extended = range();
    // After the sort's full layout, the minimum, maximum and page step must match those the
    // appends left. maximum = rows - pageStep shows that the range is counted in rows.
    grid->sortRows(1, Qt::AscendingOrder); // a full layout
    QTest::qWait(50);
    EXPECT_EQ(range(), extended);
    EXPECT_EQ(bar->maximum(), grid->rows() - bar->pageStep());
}

// The grid's own lines are the ones the table view draws: the same grid on a plain table
// view over the same rows gives the same picture, painted whole or in parts, scrolled or
// not, with hidden columns and the empty room past the last row and column.
TEST_F(VbalGridTest, GridLinesLookAsTheTableViewDrawsThem) {
    // The plain view copies the grid's model, style, row height, column widths and hidden columns,
    // so the two can be compared pixel for pixel. Grid row 2 and plain row 1 are the same row,
    // because the grid counts from 1.
    grid->setGridLineColour(QColor(0xE0, 0xC0, 0xA0));
    grid->setColumnHidden(3, true);
    grid->horizontalHeader()->resizeSection(1, 130);
    QTableView plain;
    plain.setModel(grid->model());
    plain.setStyle(grid->style());
    plain.setWordWrap(false);
    plain.verticalHeader()->setVisible(false);
    plain.verticalHeader()->setDefaultSectionSize(grid->defaultRowHeight());
    for (int column = 0; column < grid->columns(); ++column) {
        plain.horizontalHeader()->resizeSection(column, grid->columnWidth(column));
        plain.setColumnHidden(column, grid->isColumnHidden(column));
    }
    for (QTableView* view : {static_cast<QTableView*>(grid.get()), &plain}) {
        view->resize(600, 200);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    grid->setSelectedRow(2);
    plain.selectRow(1);

    // Renders just the given region onto a black image, so everything outside the region is black
    // in both pictures and only the painted parts are compared.
    const auto picture = [](QTableView& view, const QRegion& region) {
        QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        view.viewport()->render(&image, QPoint(), region);
        return image;
    };
    // Two rectangles that cut across cells and borders; painting only these must draw the same
    // lines as painting the whole viewport.
    const QRegion parts = QRegion(5, 3, 150, 30) + QRegion(200, 50, 380, 140);
    for (int scroll : {0, 1}) {
        for (QTableView* view : {static_cast<QTableView*>(grid.get()), &plain}) {
            // Scroll 1 moves 37 pixels across and one step down in both views.
            view->horizontalScrollBar()->setValue(scroll * 37);
            view->verticalScrollBar()->setValue(scroll);
        }
        const QRegion whole(grid->viewport()->rect());
        EXPECT_EQ(picture(*grid, whole), picture(plain, whole)) << "scroll " << scroll;
        EXPECT_EQ(picture(*grid, parts), picture(plain, parts)) << "scroll " << scroll;
    }

    // Fewer rows and columns than the view holds.
    for (QTableView* view : {static_cast<QTableView*>(grid.get()), &plain}) {
        // Columns 0 to 2 stay visible (3 was hidden above), and four 20-pixel rows leave room
        // below them, so the empty space right of the last column and below the last row is
        // painted too.
        for (int column = 4; column < grid->columns(); ++column)
            view->setColumnHidden(column, true);
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
    }
    // Lets both views lay out the newly hidden columns and the reset scroll bars before rendering.
    QCoreApplication::processEvents();
    const QRegion whole(grid->viewport()->rect());
    EXPECT_EQ(picture(*grid, whole), picture(plain, whole));
    EXPECT_EQ(picture(*grid, parts), picture(plain, parts));
}

// The grid paints its cells itself, laying each text out once; the picture is the one the
// style paints: backgrounds, selection, colours, alignment, margins and elision alike.
TEST_F(VbalGridTest, CellsLookAsTheStylePaintsThem) {
    // Section 1 (0-based) is the name column, and narrowing it to 70 pixels forces the long names
    // to elide. setColumnAlignment(1, …) uses the grid's numbering, so it aligns the number
    // column.
    grid->clearRows();
    grid->horizontalHeader()->resizeSection(1, 70);
    grid->setColumnAlignment(1, Qt::AlignCenter);
    const QString longName = QStringLiteral("아주 긴 과목 이름 Advanced Topics in Computing");
    const QList<std::pair<QString, QString>> texts = {
        {QStringLiteral("10.001-01"), QStringLiteral("자료구조")},
        {QStringLiteral("Hello, world"), longName},
        {QStringLiteral("가나다 abc"), QString()},
        {QStringLiteral("x"), QStringLiteral("Q")},
        {QStringLiteral("34.567-02"), QStringLiteral("한국어와 English 혼합")},
    };
    for (const auto& [num, name] : texts) {
        // appendRow returns the 1-based number of the new row, which the two writes that follow
        // use.
        const int row = grid->appendRow();
        grid->setCellText(row, 1, num);
        grid->setCellText(row, 2, name);
    }
    // These cells cover right, bottom, top and centre alignment, a default background, a
    // half-transparent background, and text drawn in its own background colour.
    grid->setCell(1, 3, QStringLiteral("월5-2"), Qt::AlignRight | Qt::AlignVCenter,
                  QColor(0x30, 0x60, 0xC0), QColor(0xFF, 0xF0, 0x20));
    grid->setCell(3, 3, longName, Qt::AlignHCenter | Qt::AlignBottom, QColor(0xF0, 0xE0, 0xD0));
    grid->setCell(4, 3, QStringLiteral("위 abc"), Qt::AlignLeft | Qt::AlignTop, QColor(),
                  QColor(0x00, 0x80, 0x00));
    grid->setCell(5, 3, QStringLiteral("가운데"), Qt::AlignCenter, QColor(0x10, 0x10, 0x10, 0x80),
                  QColor(0xC0, 0x00, 0x00));
    grid->setCell(2, 4, QStringLiteral("같은 색"), Qt::AlignCenter, QColor(0x30, 0x60, 0xC0),
                  QColor(0x30, 0x60, 0xC0));
    grid->resize(500, 200);
    show();
    grid->setSelectedRow(4);

    // QStyledItemDelegate paints the reference picture. The grid's own delegate must match it
    // pixel for pixel after each change to elision, row height, font, palette, selection kind,
    // enabled state, focus, and text that has the colour of its ground.
    QStyledItemDelegate styled;
    QAbstractItemDelegate* own = grid->itemDelegate();
    // Installs the given delegate and renders the whole viewport onto black; the grid's own
    // delegate is put back at the end of the test.
    const auto picture = [&](QAbstractItemDelegate* delegate) {
        grid->setItemDelegate(delegate);
        QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        grid->viewport()->render(&image);
        return image;
    };
    const auto compare = [&](const char* what) {
        const QImage expected = picture(&styled);
        const QImage painted = picture(own);
        EXPECT_EQ(painted, expected) << what;
    };

    compare("default");
    for (Qt::TextElideMode mode : {Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideNone}) {
        grid->setTextElideMode(mode);
        compare("elide mode");
    }
    grid->setTextElideMode(Qt::ElideRight);
    // 11-pixel rows are lower than the text, so its clipping must match as well.
    grid->setDefaultRowHeight(11);
    compare("rows lower than the text");
    grid->setDefaultRowHeight(20);
    QFont font = grid->font();
    font.setPointSize(font.pointSize() + 3);
    grid->setFont(font);
    compare("bigger font");
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Highlight, QColor(0x20, 0x40, 0xFF, 0x60));
    colours.setColor(QPalette::Text, QColor(0x40, 0x40, 0x90));
    grid->setPalette(colours);
    compare("own palette");
    grid->setSelectionKind(vbalGrid::SelectionKind::Cells);
    grid->setCellSelected(3, 3, true);
    grid->setCellSelected(2, 2, true);
    compare("cells");
    grid->setEnabled(false);
    compare("disabled");
    grid->setEnabled(true);
    grid->setFocus();
    grid->setSelectedRow(2);
    compare("focus");
    grid->clearFocus();
    // The timetable's look: its texts lie in the colour of their ground.
    for (QPalette::ColorRole role :
         {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(role, Qt::white);
    grid->setPalette(colours);
    compare("white on white");
    grid->setItemDelegate(own);
}

// Saves rows holding a tab, quotes and a CR LF in one cell and INT32_MIN as a data number. Loading
// into a grid that held one other selected row replaces every row and clears the selection. A grid
// with a single column can neither save (no file is left behind) nor load the 14-column file.
TEST_F(VbalGridTest, FileRoundTripReplacesEveryRow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tvl"));
    grid->setCellText(2, 14, QStringLiteral("비고\t\"따옴표\"\r\n다음 줄"));
    grid->setCellData(3, 2, std::numeric_limits<qint32>::min());
    QString error;
    ASSERT_TRUE(grid->saveRowsToFile(path, &error)) << error.toStdString();

    vbalGrid other;
    for (const char* key : CourseListRow::Keys)
        other.defineColumn(QString::fromLatin1(key), QString(), 60);
    other.appendRows({course(QStringLiteral("77.777-07"), QStringLiteral("옛"), 9, 9)});
    other.setSelectedRow(1);
    ASSERT_TRUE(other.loadRowsFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(*other.listModel()->courseListRows(), allRows());
    EXPECT_EQ(other.selectedRow(), 0);

    vbalGrid timetable;
    timetable.defineColumn(QStringLiteral("kyoshi"), QString(), 60);
    EXPECT_FALSE(timetable.saveRowsToFile(dir.filePath(QStringLiteral("b.tvl")), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.tvl"))));
    EXPECT_FALSE(timetable.loadRowsFromFile(path, &error));
    EXPECT_EQ(timetable.rows(), 0);
}

// Each case is one course-list document broken in one way. The faults are parse errors, the wrong
// top-level shape, tag or version, extra or missing keys, a wrong count of cells (14 expected) or
// data numbers (4 expected), numbers that are not 32-bit integers, and bad UTF-8. Each load must
// fail, name the file in its error, and leave the rows and the selected row 2 as they were.
TEST_F(VbalGridTest, DamagedFilesAreRefusedAndRowsStay) {
    // Fourteen string cells and four integers make the valid row that the broken cases are cut
    // from.
    const QByteArray cells = R"(["a","b","c","d","e","f","g","h","i","j","k","l","m","n"])";
    const QByteArray data = "[1,2,3,4]";
    auto file = [](const QByteArray& rows,
                   const QByteArray& head = R"("format":"tavelor-course-list","version":1)") {
        return "{" + head + R"(,"rows":)" + rows + "}";
    };
    auto oneRow = [&](const QByteArray& cellsJson, const QByteArray& dataJson) {
        return file(R"([{"cells":)" + cellsJson + R"(,"data":)" + dataJson + "}]");
    };
    QByteArray badUtf8 = oneRow(cells, data);
    // Replaces the first cell's text with two bytes that are not valid UTF-8.
    badUtf8.replace("\"a\"", "\"\xff\xfe\"");
    QByteArray thirteen = cells;
    thirteen.replace(R"("a",)", "");
    QByteArray nonString = cells;
    nonString.replace(R"("c")", "3");
    QByteArray nullCell = cells;
    nullCell.replace(R"("c")", "null");

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", ""},
        {"not JSON", "fullnum\tname\r\n10.001-01\t가"},
        {"binary", QByteArray::fromHex("d0cf11e0a1b11ae1000000003e000300")},
        {"cut short", oneRow(cells, data).chopped(3)},
        {"trailing garbage", oneRow(cells, data) + "x"},
        {"second document", oneRow(cells, data) + "{}"},
        {"array at the top", "[" + oneRow(cells, data) + "]"},
        {"wrong format tag", file("[]", R"("format":"tavelor-favourites","version":1)")},
        {"no format tag", file("[]", R"("version":1)")},
        {"version 2", file("[]", R"("format":"tavelor-course-list","version":2)")},
        {"version as text", file("[]", R"("format":"tavelor-course-list","version":"1")")},
        {"no rows", R"({"format":"tavelor-course-list","version":1})"},
        {"rows not a list", file("{}")},
        {"extra top-level key", file("[]", R"("format":"tavelor-course-list","version":1,"x":0)")},
        {"row not an object", file(R"([["a"]])")},
        {"row without data", file(R"([{"cells":)" + cells + "}]")},
        {"row with extra key",
         file(R"([{"cells":)" + cells + R"(,"data":)" + data + R"(,"note":""}])")},
        {"13 cells", oneRow(thirteen, data)},
        {"15 cells", oneRow(cells.chopped(1) + R"(,"o"])", data)},
        {"number as cell", oneRow(nonString, data)},
        {"null cell", oneRow(nullCell, data)},
        {"3 numbers", oneRow(cells, "[1,2,3]")},
        {"5 numbers", oneRow(cells, "[1,2,3,4,5]")},
        {"fraction", oneRow(cells, "[1,2.5,3,4]")},
        {"number as text", oneRow(cells, R"([1,"2",3,4])")},
        {"above 32 bits", oneRow(cells, "[2147483648,2,3,4]")},
        {"below 32 bits", oneRow(cells, "[-2147483649,2,3,4]")},
        {"huge exponent", oneRow(cells, "[1e300,2,3,4]")},
        {"boolean number", oneRow(cells, "[true,2,3,4]")},
        {"invalid UTF-8", badUtf8},
    };

    QTemporaryDir dir;
    const QList<CourseListRow> before = allRows();
    grid->setSelectedRow(2);
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.tvl"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        QString error;
        EXPECT_FALSE(grid->loadRowsFromFile(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("damaged.tvl"))) << c.what;
        EXPECT_EQ(allRows(), before) << c.what;
        EXPECT_EQ(grid->selectedRow(), 2) << c.what;
    }

    // The well-formed file the cases were cut from does load.
    const QString good = dir.filePath(QStringLiteral("good.tvl"));
    QFile out(good);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The data holds both 32-bit limits, -2147483648 and 2147483647, and both are accepted. The
    // loaded single row replaces the four rows of the fixture.
    out.write(oneRow(cells, "[-2147483648,0,1101,2147483647]"));
    out.close();
    QString error;
    ASSERT_TRUE(grid->loadRowsFromFile(good, &error)) << error.toStdString();
    ASSERT_EQ(grid->rows(), 1);
    EXPECT_EQ(grid->cellText(1, 14), QStringLiteral("n"));
    EXPECT_EQ(grid->cellData(1, 4), 2147483647);
}

TEST_F(VbalGridTest, ModelStaysConsistentUnderGridOperations) {
    // In Fatal mode the tester checks the model's signals and structure after every change and
    // stops the test at the first fault. Writing row 5 when there are 4 rows appends a row, so an
    // append is checked as well as the sort, the removal and the clear.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid->setSelectedRow(2);
    grid->sortRows(1, Qt::DescendingOrder);
    grid->setCellText(5, 2, QStringLiteral("마"));
    grid->removeRow(2);
    grid->clearRows();
    grid->appendRows({course(QStringLiteral("1"), QStringLiteral("a"), 0, 0)});
    EXPECT_EQ(grid->rows(), 1);
}

} // namespace
