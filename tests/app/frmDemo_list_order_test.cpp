#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "common/course_list_file.h"
#include "common/cp949.h"
#include "documents/document_texts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_text_prompt.h"
#include "support/started_main_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The timetable list after a header sort, and the memos of the blocks: what the student sees
// in the list is what removal, the block menu, saving and the exports act on, and a memo
// travels with the timetable.

namespace {

using platform::MsgAnswer;

const QString Physics = QStringLiteral("PHY1010-01");
const QString Algorithms = QStringLiteral("CSE3010-01");
const QString Circuits = QStringLiteral("ELE2010-01");

// A started main window without a catalog, with the file dialogs scripted; block colours are
// always the first palette colour still free.
class Window : public testsupport::StartedMainWindow {
public:
    Window() : StartedMainWindow({.blockColourRandom = [](int) { return 0; }}) {}
    testsupport::ScriptedFileDialogs dialogs;
};

CourseListRow courseRow(const QString& number, const QString& name, const QString& credits,
                        const QString& time, const QString& rooms) {
    return testsupport::courseListRow(
        {.number = number, .name = name, .credits = credits, .time = time, .rooms = rooms});
}

void clickRow(platform::vbalGrid* list, int row) {
    const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void addByButton(frmDemo& w, const CourseListRow& row) {
    w.setActiveList(frmDemo::SearchResultTab);
    w.lists().grdThis->clearRows();
    w.lists().grdThis->appendRows({row});
    clickRow(w.lists().grdThis, 1);
    QTest::mouseClick(w.detailPanel().command2, Qt::LeftButton);
}

// 물리학 (Monday 1), 알고리즘 (Tuesday 3 and Thursday 3), 회로이론 (Wednesday 5-2), added in
// that order.
void addThree(frmDemo& w) {
    addByButton(w, courseRow(Physics, QStringLiteral("물리학"), QStringLiteral("3학점"),
                             QStringLiteral("월1"), QStringLiteral("A")));
    addByButton(w, courseRow(Algorithms, QStringLiteral("알고리즘"), QStringLiteral("2학점"),
                             QStringLiteral("화3 목3"), QStringLiteral("B,C")));
    addByButton(w, courseRow(Circuits, QStringLiteral("회로이론"), QStringLiteral("1학점"),
                             QStringLiteral("수5-2"), QStringLiteral("D")));
    w.setActiveList(frmDemo::TimetableTab);
}

// A click on the header of a timetable-list column (from 1), as the student clicks it.
void clickHeader(frmDemo& w, int column) {
    QHeaderView* header = w.lists().grdthis12->horizontalHeader();
    const int section = column - 1;
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

QList<CourseListRow> listedRows(const frmDemo& w) {
    QList<CourseListRow> rows;
    for (int row = 1; row <= w.lists().grdthis12->rows(); ++row)
        rows << *w.lists().grdthis12->courseListRow(row);
    return rows;
}

QStringList numbersOf(const QList<CourseListRow>& rows) {
    QStringList numbers;
    for (const CourseListRow& row : rows)
        numbers << row.cells[0];
    return numbers;
}

// The list row showing the course `number`, from 1.
int listRowOf(const frmDemo& w, const QString& number) {
    return int(numbersOf(listedRows(w)).indexOf(number)) + 1;
}

// The course numbers of the blocks shown, each once, in block order.
QStringList blockCourses(const frmDemo& w) {
    QStringList courses;
    for (int index : testsupport::shownBlocks(w, 0, TimetableView::LastCourseBlock)) {
        const QString number = w.timetableView().timecommand1.at(index)->tag().trimmed();
        if (!courses.contains(number))
            courses << number;
    }
    return courses;
}

QList<int> blocksOf(const frmDemo& w, const QString& number) {
    QList<int> blocks;
    for (int index : testsupport::shownBlocks(w, 0, TimetableView::LastCourseBlock)) {
        if (w.timetableView().timecommand1.at(index)->tag().trimmed() == number)
            blocks << index;
    }
    return blocks;
}

// Opens the block menu of the course shown on block `index` and picks an item.
void blockMenu(frmDemo& w, int index, const QString& item) {
    QTest::mouseClick(w.timetableView().timecommand1.at(index), Qt::LeftButton);
    auto* menu = testsupport::child<QMenu>(w, "MNUContextTOP");
    ASSERT_TRUE(menu->isVisible());
    menu->close();
    for (QAction* action : menu->actions()) {
        if (action->text() == item) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << item.toStdString();
}

enum FileItem { SaveItem = 2, TextListItem = 4 };

struct SortCase {
    const char* name;
    QList<int> headerClicks; // columns, from 1
    QStringList shown;       // the course numbers the list shows afterwards
};

void PrintTo(const SortCase& c, std::ostream* out) {
    *out << c.name;
}

class SortedTimetableList : public ::testing::TestWithParam<SortCase> {};

// After the sort every reader sees the list's order, and every action on a row the student
// picks acts on that row's course.
TEST_P(SortedTimetableList, ListStateAndEveryActionKeepOneOrder) {
    const SortCase& c = GetParam();
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    for (int column : c.headerClicks)
        clickHeader(w, column);
    ASSERT_EQ(numbersOf(listedRows(w)), c.shown);
    EXPECT_EQ(w.timetable().state.timetableList, listedRows(w));

    // Recolour the course shown on the list's first row through its block.
    const QString first = c.shown.front();
    testsupport::ScriptedColourDialog colours;
    colours.expect(QColor(0x12, 0x34, 0x56));
    blockMenu(w, blocksOf(w, first).front(), QStringLiteral("셀 색상 바꾸기"));
    EXPECT_EQ(w.lists().grdthis12->cellData(1, 1), 0x563412);
    for (int row = 2; row <= 3; ++row)
        EXPECT_NE(w.lists().grdthis12->cellData(row, 1), 0x563412) << row;
    EXPECT_EQ(w.timetable().state.timetableList, listedRows(w));

    // Save and the text list read the rows in the list's order.
    const QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("plan.tvl"));
    m.dialogs.expectSave(saved);
    w.mnufile_Click(SaveItem);
    EXPECT_EQ(courselistfile::load(saved), listedRows(w));
    const QString listFile = dir.filePath(QStringLiteral("목록.txt"));
    m.dialogs.expectSave(listFile);
    w.mnufile_Click(TextListItem);
    const std::optional<QString> text = cp949::decode(testsupport::readBytes(listFile));
    ASSERT_TRUE(text.has_value());
    qsizetype previous = -1;
    for (const QString& number : c.shown) {
        const qsizetype at = text->indexOf(QStringLiteral("\r\n") + number + QStringLiteral(" / "));
        EXPECT_GT(at, previous) << number.toStdString();
        previous = at;
    }

    // Remove the course on the list's middle row: the list, the state and the blocks lose it.
    const QString middle = c.shown.at(1);
    clickRow(w.lists().grdthis12, 2);
    ASSERT_EQ(w.detailPanel().labelnum->text(), middle);
    QTest::mouseClick(w.detailPanel().command3, Qt::LeftButton);
    QStringList left = c.shown;
    left.removeAll(middle);
    EXPECT_EQ(numbersOf(listedRows(w)), left);
    EXPECT_EQ(w.timetable().state.timetableList, listedRows(w));
    EXPECT_FALSE(blockCourses(w).contains(middle));
    EXPECT_EQ(blockCourses(w).size(), 2);
    EXPECT_EQ(w.lists().grdthis12->cellData(listRowOf(w, first), 1), 0x563412);
}

INSTANTIATE_TEST_SUITE_P(
    HeaderClicks, SortedTimetableList,
    ::testing::Values(
        SortCase{"name ascending", {2}, {Physics, Algorithms, Circuits}},
        SortCase{"name descending", {2, 2}, {Circuits, Algorithms, Physics}},
        SortCase{"number ascending", {1}, {Algorithms, Circuits, Physics}},
        SortCase{"number descending", {1, 1}, {Physics, Circuits, Algorithms}},
        SortCase{"credits ascending", {6}, {Circuits, Algorithms, Physics}},
        SortCase{"credits, then name descending", {6, 2, 2}, {Circuits, Algorithms, Physics}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// The two courses of the report: sorted so that 알고리즘 is shown first, it is the course
// that goes.
TEST(SortedTimetableList, RemovingTheFirstShownRowAfterTwoClicksTakesThatCourse) {
    Window m;
    frmDemo& w = *m.w;
    addByButton(w, courseRow(Physics, QStringLiteral("물리학"), QStringLiteral("3학점"),
                             QStringLiteral("월1"), QStringLiteral("A")));
    addByButton(w, courseRow(QStringLiteral("MAT1010-01"), QStringLiteral("알고리즘"),
                             QStringLiteral("3학점"), QStringLiteral("화1"), QStringLiteral("B")));
    w.setActiveList(frmDemo::TimetableTab);
    clickHeader(w, 2);
    clickHeader(w, 2);
    ASSERT_EQ(numbersOf(listedRows(w)), QStringList({QStringLiteral("MAT1010-01"), Physics}));

    clickRow(w.lists().grdthis12, 1);
    QTest::keyClick(w.lists().grdthis12, Qt::Key_Delete);

    EXPECT_EQ(numbersOf(listedRows(w)), QStringList({Physics}));
    EXPECT_EQ(numbersOf(w.timetable().state.timetableList), QStringList({Physics}));
    EXPECT_EQ(blockCourses(w), QStringList({Physics}));
}

// A memo written on a sorted list goes on the blocks of the course whose row was picked.
TEST(SortedTimetableList, MemoGoesOnTheCourseOfThePickedRow) {
    Window m;
    frmDemo& w = *m.w;
    addThree(w);
    clickHeader(w, 2);
    clickHeader(w, 2);
    testsupport::ScriptedTextPrompt prompt;
    prompt.expect(QStringLiteral("시험"));
    blockMenu(w, blocksOf(w, Algorithms).front(), QStringLiteral("셀에 메모 넣기"));
    for (int index : blocksOf(w, Algorithms))
        EXPECT_TRUE(w.timetableView().timecommand1.at(index)->caption().endsWith(u"\r시험"));
    for (const QString& other : {Physics, Circuits}) {
        for (int index : blocksOf(w, other))
            EXPECT_FALSE(w.timetableView().timecommand1.at(index)->caption().contains(u"시험"));
    }
    EXPECT_EQ(w.timetable().state.timetableList, listedRows(w));
}

// A memo is part of the timetable: writing or clearing it is a change that closing asks
// about, it is saved with its row and comes back on the blocks when the file is opened.
TEST(BlockMemo, IsAChangeIsSavedAndComesBackWhenOpened) {
    const QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("plan.tvl"));
    {
        Window m;
        frmDemo& w = *m.w;
        addThree(w);
        m.dialogs.expectSave(saved);
        w.mnufile_Click(SaveItem);
        ASSERT_FALSE(w.timetable().state.timetableModified);

        testsupport::ScriptedTextPrompt prompt;
        prompt.expect(QStringLiteral("중간고사 4/21"));
        blockMenu(w, blocksOf(w, Algorithms).front(), QStringLiteral("셀에 메모 넣기"));
        EXPECT_TRUE(w.timetable().state.timetableModified);

        // Closing asks; Yes saves the memo with its row.
        m.boxes.expect(MsgAnswer::Yes);
        m.dialogs.expectSave(saved);
        EXPECT_TRUE(w.close());
        ASSERT_GE(m.boxes.calls().size(), 2u);
        EXPECT_EQ(m.boxes.calls().back().text, documenttexts::SaveChangedQuestion);
    }

    Window m;
    frmDemo& w = *m.w;
    m.dialogs.expectOpen(saved);
    w.mnufile_Click(1);
    ASSERT_EQ(numbersOf(listedRows(w)), QStringList({Physics, Algorithms, Circuits}));
    const QList<int> blocks = blocksOf(w, Algorithms);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(w.timetableView().timecommand1.at(blocks[0])->caption(),
              QStringLiteral("알고리즘\rB\r중간고사 4/21"));
    EXPECT_EQ(w.timetableView().timecommand1.at(blocks[1])->caption(),
              QStringLiteral("알고리즘\rC\r중간고사 4/21"));
    EXPECT_EQ(w.timetableView().timecommand1.at(blocksOf(w, Physics).front())->caption(),
              QStringLiteral("물리학\rA"));
    EXPECT_FALSE(w.timetable().state.timetableModified);

    // Clearing the memo is a change too, and the next save leaves it out.
    testsupport::ScriptedTextPrompt prompt;
    prompt.expect(QString());
    blockMenu(w, blocks[0], QStringLiteral("셀에 메모 넣기"));
    EXPECT_EQ(prompt.calls().at(0).defaultText, QStringLiteral("중간고사 4/21"));
    EXPECT_TRUE(w.timetable().state.timetableModified);
    m.dialogs.expectSave(saved);
    w.mnufile_Click(SaveItem);
    EXPECT_FALSE(testsupport::readBytes(saved).contains("memo"));
}

} // namespace
