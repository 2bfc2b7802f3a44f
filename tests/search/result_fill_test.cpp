#include "fixture_catalog.h"
#include "support/heap_blocks.h"

#include "catalog/course_reader.h"
#include "common/course_list_row.h"
#include "platform/course_list_model.h"
#include "platform/ui/vbalGrid.h"
#include "search/result_fill.h"
#include "search/result_row.h"
#include "search/search_message.h"

#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace search;

namespace {

void defineColumns(platform::CourseListModel& list) {
    for (const char* key : CourseListRow::Keys)
        list.defineColumn({QString::fromLatin1(key), QString::fromLatin1(key)});
}

QList<CourseRecord> courses(int count) {
    QList<CourseRecord> list;
    for (int i = 1; i <= count; ++i)
        list.append(fixtureCourse(QStringLiteral("%1-01").arg(i, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("강좌%1").arg(i), "3", "월1", "교직"));
    return list;
}

QStringList numbersIn(const platform::CourseListModel& list) {
    QStringList numbers;
    for (int row = 0; row < list.rowCount(); ++row)
        numbers.append(list.cellText(row, 0));
    return numbers;
}

SearchQuery everyCourse() {
    return {{QStringLiteral("SELECT * FROM sugang WHERE nouse3 LIKE ? order by num"), {"*교직*"}},
            true,
            true};
}

class ResultFillTest : public testing::Test {
protected:
    ResultFillTest() { defineColumns(list); }

    catalog::Recordset run(const SearchQuery& query) { return db.run(query.query); }

    FixtureCatalog catalog{courses(5)};
    catalog::Catalog db = catalog.open();
    platform::CourseListModel list;
};

TEST_F(ResultFillTest, FillsEveryRowInQueryOrderThroughTheEventLoop) {
    list.appendRows({CourseListRow{}}); // the previous search's row goes
    ResultFill fill(run(everyCourse()), list);
    QSignalSpy finished(&fill, &ResultFill::finished);
    fill.start();
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<ResultFill::End>(), ResultFill::End::Completed);
    EXPECT_EQ(numbersIn(list),
              (QStringList{"0001-01", "0002-01", "0003-01", "0004-01", "0005-01"}));
    EXPECT_EQ(fill.rowsRead(), 5);
    EXPECT_FALSE(fill.isRunning());
    EXPECT_EQ(list.cellLook(0, 0).alignment, Qt::AlignCenter);
    EXPECT_EQ(list.cellLook(0, 1).alignment, Qt::Alignment());
    EXPECT_EQ(list.cellLook(4, 13).alignment, Qt::AlignCenter);
}

TEST_F(ResultFillTest, AStoppedFillHoldsOnlyTheRowsRead) {
    ResultFill fill(run(everyCourse()), list);
    fill.setTurnTime(std::chrono::milliseconds(0)); // one row a turn
    QSignalSpy added(&fill, &ResultFill::rowsAdded);
    QSignalSpy finished(&fill, &ResultFill::finished);
    EXPECT_TRUE(fill.runTurn());
    EXPECT_TRUE(fill.runTurn());
    fill.stop();
    EXPECT_EQ(finished.size(), 0);
    EXPECT_FALSE(fill.runTurn());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<ResultFill::End>(), ResultFill::End::Stopped);
    EXPECT_EQ(numbersIn(list), (QStringList{"0001-01", "0002-01"}));
    EXPECT_EQ(added.size(), 2);
    EXPECT_EQ(added[1][0].toInt(), 2);

    // Nothing more happens once it has ended.
    fill.stop();
    EXPECT_FALSE(fill.runTurn());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(list.rowCount(), 2);
}

// Notes how many rows the list held when its viewport was last painted.
class PaintedRows : public QObject {
public:
    explicit PaintedRows(platform::vbalGrid& grid) : grid_(grid) {
        grid.viewport()->installEventFilter(this);
    }
    int rows = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            rows = grid_.rows();
        return false;
    }

private:
    platform::vbalGrid& grid_;
};

// The list shows each turn's rows before the next turn reads more: the first rows do not
// wait for a second turn, and input is handled between turns.
TEST_F(ResultFillTest, EachTurnsRowsArePaintedBeforeTheNextTurn) {
    platform::vbalGrid grid;
    for (const char* key : CourseListRow::Keys)
        grid.defineColumn(QString::fromLatin1(key), QString::fromLatin1(key), 40);
    grid.resize(640, 240);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    PaintedRows painted(grid);
    ResultFill fill(run(everyCourse()), *grid.listModel());
    fill.setTurnTime(std::chrono::milliseconds(0)); // one row a turn
    QList<int> paintedBeforeTurn;
    QObject::connect(&fill, &ResultFill::rowsAdded, &fill,
                     [&](int) { paintedBeforeTurn.append(painted.rows); });
    QSignalSpy finished(&fill, &ResultFill::finished);
    fill.start();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(paintedBeforeTurn.mid(1), (QList<int>{1, 2, 3, 4}));
}

TEST_F(ResultFillTest, AStopDuringTheEventLoopEndsBeforeTheNextTurn) {
    ResultFill fill(run(everyCourse()), list);
    fill.setTurnTime(std::chrono::milliseconds(0));
    QObject::connect(&fill, &ResultFill::rowsAdded, &fill, [&](int read) {
        if (read == 3)
            fill.stop();
    });
    QSignalSpy finished(&fill, &ResultFill::finished);
    fill.start();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished[0][0].value<ResultFill::End>(), ResultFill::End::Stopped);
    EXPECT_EQ(numbersIn(list), (QStringList{"0001-01", "0002-01", "0003-01"}));
}

TEST_F(ResultFillTest, ADatabaseErrorEndsTheFillAndKeepsTheRowsRead) {
    // The engine fails when it reaches the third course (table order: a sort would fail
    // before the first row).
    const SearchQuery failing{
        {QStringLiteral("SELECT *, abs(CASE WHEN num = ? THEN -9223372036854775808 ELSE 0 END) "
                        "AS boom FROM sugang"),
         {"0003-01"}},
        true,
        true};
    ResultFill fill(run(failing), list);
    fill.setTurnTime(std::chrono::milliseconds(0));
    QSignalSpy finished(&fill, &ResultFill::finished);
    fill.start();
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<ResultFill::End>(), ResultFill::End::Failed);
    EXPECT_FALSE(fill.errorText().isEmpty());
    EXPECT_FALSE(fill.isRunning());
    EXPECT_EQ(numbersIn(list), (QStringList{"0001-01", "0002-01"}));
    EXPECT_EQ(messages::fillFailed().title, QStringLiteral("파일 오류"));
}

TEST_F(ResultFillTest, FinishedMayDropTheFill) {
    auto* fill = new ResultFill(run(everyCourse()), list);
    QObject::connect(fill, &ResultFill::finished, fill, &QObject::deleteLater);
    QSignalSpy destroyed(fill, &QObject::destroyed);
    fill->start();
    ASSERT_TRUE(destroyed.wait(5000));
    EXPECT_EQ(list.rowCount(), 5);
}

TEST(ResultRow, MapsACourseToTheFourteenColumns) {
    CourseRecord course = fixtureCourse("0420-02", "자료구조", "3(3)", "화5-2", "교직");
    course.nouse2 = QStringLiteral("컴퓨터공학과");
    course.jungwon = QStringLiteral("45");
    course.bigo = QStringLiteral("영어강의");
    course.bigo4 = QStringLiteral("공학");
    const CourseListRow row = resultRowOf(course);
    EXPECT_EQ(row.cells,
              (std::array<QString, 14>{"0420-02", "자료구조", "홍 길동", "2", "전선", "3학점",
                                       "화5-2", "공학관101", "교직 (컴퓨터공학과)", "40", "12", "0",
                                       "공학", "영어강의"}));
    EXPECT_EQ(row.data, (std::array<qint32, 4>{0, 45, 0, 0}));
}

TEST(ResultRow, NullFields) {
    CourseRecord course; // every field Null
    const CourseListRow row = resultRowOf(course);
    EXPECT_EQ(row.cells, (std::array<QString, 14>{"", " ", " ", " ", " ", " ", " ", "", " ()", " ",
                                                  " ", " ", " ", " "}));
    EXPECT_EQ(row.data, (std::array<qint32, 4>{}));

    course.jungwon = QStringLiteral("많음");
    course.nouse1 = QStringLiteral(""); // empty text, not Null
    ASSERT_FALSE(course.nouse1.isNull());
    EXPECT_EQ(resultRowOf(course).data[CourseListRow::JungwonData], 0);
    EXPECT_EQ(resultRowOf(course).cells[5], QStringLiteral("학점"));
}

CourseListRow unpacked(const platform::PackedRow& row) {
    CourseListRow out;
    for (int c = 0; c < CourseListRow::CellCount; ++c)
        out.cells[std::size_t(c)] = row.cell(c);
    for (int d = 0; d < CourseListRow::DataCount; ++d)
        out.data[std::size_t(d)] = row.number(d);
    return out;
}

// Rows read straight from the statement are the rows made of the course records, Null and
// empty fields and fields the query leaves out included.
TEST_F(ResultFillTest, RowsReadStraightFromTheStatementMatchTheCourseRows) {
    catalog.setNull("0002-01", "nouse3");
    catalog.setNull("0002-01", "nouse1");
    catalog.setNull("0003-01", "nouse2");
    catalog.setNull("0003-01", "wheredong");
    catalog.setNull("0004-01", "num");
    catalog.setNull("0005-01", "name");
    for (const QString& sql : {QStringLiteral("SELECT * FROM sugang"),
                               QStringLiteral("SELECT num, name, jungwon FROM sugang")}) {
        catalog::Recordset rows = db.run({sql, {}});
        ResultRowReader reader(rows);
        const catalog::CourseReader records(rows);
        int count = 0;
        for (; !rows.eof(); rows.moveNext(), ++count)
            EXPECT_EQ(unpacked(reader.read(rows)), resultRowOf(records.read(rows))) << count;
        EXPECT_EQ(count, 5);
    }
}

// The reader takes jungwon's number from the field's text as the course row does, whatever
// the text.
TEST_F(ResultFillTest, RowsReadStraightFromTheStatementReadJungwonAsTheCourseRows) {
    for (const QString text : {"45", "007", "123456789", "1234567890", "99999999999", " 45 ", "-3",
                               "+3", "4 5", "４５", "", "x",
                               "\u3000"
                               "7"}) {
        catalog::Recordset rows = db.run({QStringLiteral("SELECT ? AS jungwon"), {text}});
        ResultRowReader reader(rows);
        CourseRecord course;
        course.jungwon = text;
        EXPECT_EQ(reader.read(rows).number(CourseListRow::JungwonData),
                  resultRowOf(course).data[CourseListRow::JungwonData])
            << qPrintable(text);
    }
}

TEST_F(ResultFillTest, NullFieldsFromTheCatalog) {
    catalog.setNull("0002-01", "nouse3");
    catalog.setNull("0002-01", "prof");
    catalog.setNull("0002-01", "jungwon");
    ResultFill fill(run(everyCourse()), list);
    while (fill.runTurn()) {
    }
    // The area is Null, so the course is not in an area search; take it by number.
    EXPECT_EQ(list.rowCount(), 4);

    ResultFill byNumber(
        run({{QStringLiteral("SELECT * FROM sugang WHERE num = ?"), {"0002-01"}}, false, false}),
        list);
    byNumber.start();
    while (byNumber.runTurn()) {
    }
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.cellText(0, 2), QStringLiteral(" "));
    EXPECT_EQ(list.cellText(0, 8), QStringLiteral(" (컴퓨터공학과)"));
    EXPECT_EQ(list.cellData(0, 1), 0);
}

// A listed row is kept in one heap block, its texts and numbers together, and nothing of the
// reading stays behind: a list of 100,000 rows has to fit in memory beside the window, and
// filling it allocates no more than it keeps.
TEST(ResultRowMemory, EachListedRowIsOneHeapBlock) {
    if (!testsupport::HeapBlocks::available())
        GTEST_SKIP() << "counting heap blocks needs the address sanitizer's hooks";
    constexpr int Rows = 400;
    QList<CourseRecord> records = courses(Rows);
    for (CourseRecord& course : records) {
        course.jungwon = QStringLiteral("45"); // a number beside the texts
        course.bigo = QStringLiteral("영어강의");
    }
    FixtureCatalog catalog(records);
    catalog::Catalog db = catalog.open();
    platform::CourseListModel list;
    defineColumns(list);
    auto fill = [&](ResultFill& fill) {
        while (fill.runTurn()) {
        }
        return list.rowCount();
    };
    ResultFill warm(db.run(everyCourse().query), list); // the catalog's pages are read
    ASSERT_EQ(fill(warm), Rows);
    list.clearRows();

    ResultFill counted(db.run(everyCourse().query), list);
    long blocks = 0;
    long allocations = 0;
    {
        testsupport::HeapBlocks heap;
        ASSERT_EQ(fill(counted), Rows);
        blocks = heap.liveBlocks();
        allocations = heap.allocations();
    }
    // One block a row, and the list's own, each holding many rows; reading a row allocates
    // nothing but its block, not even for the number it reads from a text.
    EXPECT_LE(blocks, Rows + Rows / 16);
    EXPECT_LE(allocations, Rows + Rows / 8);
    EXPECT_EQ(list.cellText(Rows - 1, 13), QStringLiteral("영어강의"));
    EXPECT_EQ(list.cellData(Rows - 1, CourseListRow::JungwonData), 45);
}

} // namespace
