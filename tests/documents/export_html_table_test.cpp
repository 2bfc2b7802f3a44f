/*
 * Checks the HTML week table written by htmltable::document and the other-format export command
 * built on it. The table tests place CourseBlocks by grid position, render them with one label per
 * row, decode the code page 949 bytes into lines and compare whole rows. Each row is a label cell
 * plus one cell per day; a course opens a rowspan cell, and the rows it covers lose that day's
 * cell. The command tests run exportOtherFormat on a one-row timetable with scripted dialogs and
 * boxes, covering format choice, iCalendar's date question, refusals and write failures.
 */
#include "common/cp949.h"
#include "common/row_labels.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"
#include "documents/export_html_table.h"
#include "documents/export_texts.h"
#include "documents/ui/export_commands.h"
#include "support/file_bytes.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_system_clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using testsupport::readBytes;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// Builds a visible block whose rect comes from the timetable geometry for the given column and
// rows. In the tests below column 2 is Monday, 4 is Wednesday, 6 is Friday and 7 is Saturday.
timetable::CourseBlock block(int column, int firstRow, int lastRow, const QString& caption,
                             quint32 colour, const QString& number = QStringLiteral("CSE2010-01")) {
    timetable::CourseBlock b;
    b.visible = true;
    b.rect = TimetableGeometry::blockRect(column, firstRow, lastRow);
    b.caption = caption;
    b.toolTip = number + QStringLiteral("  ");
    b.colour = colour;
    return b;
}

QStringList labels(QString (*label)(int)) {
    QStringList out;
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row)
        out.append(label(row));
    return out;
}

// The file's lines, decoded; the last line break ends the file.
QStringList linesOf(const QByteArray& bytes) {
    const std::optional<QString> text = cp949::decode(bytes);
    EXPECT_TRUE(text.has_value());
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    // Splitting on CRLF leaves an empty last element after the final line break, which removeLast
    // drops; on a failed decode the list ends up empty.
    QStringList lines = text.value_or(QString()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The lines of body row `row`: from its "</tr>" up to the next row's.
QStringList bodyRow(const QStringList& lines, const QString& label) {
    // The label is the fourth line of its row, after </tr>, <tr> and the label cell's opening tag,
    // hence the start at at - 3.
    const qsizetype at = lines.indexOf(label);
    EXPECT_GE(at, 3);
    const qsizetype end = lines.indexOf(QStringLiteral("</tr>"), at);
    return lines.mid(at - 3, end - (at - 3));
}

// A free day cell is two lines and a label cell is five, so a row without a course has 5 + 6 × 2 =
// 17 lines.
const QStringList FreeCell = {QStringLiteral("<td>"), QStringLiteral("</td>")};

QStringList labelCell(const QString& label) {
    return {QStringLiteral("</tr>"), QStringLiteral("<tr>"), QStringLiteral("<td bgcolor=FCFCE6>"),
            label, QStringLiteral("</td>")};
}

TEST(HtmlTableTest, ColourDigitsAreRedGreenBlue) {
    // The low byte is read as red: 33023 is 0x0080FF, so red FF, green 80 and blue 00 give FF8000,
    // and 0x0A gives 0A0000.
    EXPECT_EQ(htmltable::colourDigits(33023), QStringLiteral("FF8000"));
    EXPECT_EQ(htmltable::colourDigits(0xE6FCFC), QStringLiteral("FCFCE6"));
    EXPECT_EQ(htmltable::colourDigits(0x00FF8080), QStringLiteral("8080FF"));
    EXPECT_EQ(htmltable::colourDigits(0x0A), QStringLiteral("0A0000"));
}

// A three-row course on Wednesday with a memo holding markup, the other days free, the row
// labels in clock mode.
TEST(HtmlTableTest, GoldenSmallTimetable) {
    std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1> blocks{};
    // Index 5 of the block array is placed at column 4 (Wednesday), rows 3 to 5; its caption holds
    // markup characters that must come out escaped.
    blocks[5] = block(4, 3, 5, QStringLiteral("자료구조\rT702\r<b>&\"똠"), 33023);
    const QStringList lines = linesOf(htmltable::document(blocks, labels(rowlabels::clockLabel)));

    EXPECT_EQ(lines.mid(0, 12),
              (QStringList{"<html>",
                           "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=ks_c_5601-1987\">",
                           "<body>", "<table border=1>", "<tr>", "<td width=100> </td>",
                           "<td width=100>월요일</td>", "<td width=100>화요일</td>",
                           "<td width=100>수요일</td>", "<td width=100>목요일</td>",
                           "<td width=100>금요일</td>", "<td width=100>토요일</td>"}));
    EXPECT_EQ(bodyRow(lines, QStringLiteral("08:00")), labelCell(QStringLiteral("08:00")) +
                                                           FreeCell + FreeCell + FreeCell +
                                                           FreeCell + FreeCell + FreeCell);
    // The cell opens with rowspan=3 for rows 3 to 5. <, >, & and the double quote become entities,
    // while the carriage returns stay in the line.
    const QStringList courseCell = {QStringLiteral("<td rowspan=3 bgcolor=FF8000>"),
                                    QStringLiteral("자료구조\rT702\r&lt;b&gt;&amp;&quot;똠"),
                                    QStringLiteral("</td>")};
    EXPECT_EQ(bodyRow(lines, QStringLiteral("09:00")), labelCell(QStringLiteral("09:00")) +
                                                           FreeCell + FreeCell + courseCell +
                                                           FreeCell + FreeCell + FreeCell);
    // The two rows the course covers carry only five day cells, because Wednesday's cell is left
    // out.
    for (const QString& label : {QStringLiteral("09:30"), QStringLiteral("10:00")})
        EXPECT_EQ(bodyRow(lines, label),
                  labelCell(label) + FreeCell + FreeCell + FreeCell + FreeCell + FreeCell);
    EXPECT_EQ(bodyRow(lines, QStringLiteral("10:30")), labelCell(QStringLiteral("10:30")) +
                                                           FreeCell + FreeCell + FreeCell +
                                                           FreeCell + FreeCell + FreeCell);
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{"</tr>", "</table>", "</body>", "</html>"}));
    // 12 head lines, 28 rows of 17 lines, 4 closing lines; the course's caption is one more
    // line, and each of the two cells it covers two fewer.
    EXPECT_EQ(lines.size(), 12 + 28 * 17 + 4 + 1 - 2 * 2);
}

TEST(HtmlTableTest, PeriodLabelsLastRowAndCharactersWithoutCodePage949) {
    std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1> blocks{};
    // Row 28 is the last timetable row, so Saturday's cell there is the last cell before the
    // closing lines; the emoji has no code page 949 encoding.
    blocks[0] = block(7, 28, 28, QStringLiteral("세미나😀\r"), 0x00FF8080);
    blocks[9] = block(2, 1, 2, QStringLiteral("hidden\rX"), 0x00FF8080);
    // An invisible block writes no cell, so its day stays free.
    blocks[9].visible = false;
    const QByteArray bytes = htmltable::document(blocks, labels(rowlabels::periodLabel));
    const QStringList lines = linesOf(bytes);

    // The label at index 3 of the row found by 7교시 must be the label rowlabels gives for row 15.
    EXPECT_EQ(bodyRow(lines, QStringLiteral("7교시")).at(3), rowlabels::periodLabel(15));
    EXPECT_EQ(bodyRow(lines, QStringLiteral("0교시")), labelCell(QStringLiteral("0교시")) +
                                                           FreeCell + FreeCell + FreeCell +
                                                           FreeCell + FreeCell + FreeCell);
    EXPECT_EQ(lines.mid(lines.size() - 7),
              (QStringList{"<td rowspan=1 bgcolor=8080FF>", "세미나&#128512;\r", "</td>", "</tr>",
                           "</table>", "</body>", "</html>"}));
    // Checked on the raw bytes too: the character outside code page 949 is written as the numeric
    // reference &#128512;.
    EXPECT_TRUE(bytes.contains("&#128512;"));
}

class OtherFormatCommandTest : public ::testing::Test {
protected:
    OtherFormatCommandTest() {
        // One memo row makes the timetable list non-empty; RefusalsAndFailures shows that an empty
        // list is refused before any dialog.
        state.timetableList.append(courselistfile::MemoRow{});
        state.blocks[1] = block(4, 3, 4, QStringLiteral("자료구조\rT702"), 33023);
    }
    void run(const exportcommands::SemesterDatesAsker& ask = {}) {
        exportcommands::exportOtherFormat(state, labels(rowlabels::periodLabel), ask);
    }
    QTemporaryDir dir;
    timetable::TimetableState state;
};

// The chosen file type decides the format; the lower-case "xls" ending alone gives the Excel
// message.
TEST_F(OtherFormatCommandTest, TheChosenFileTypeDecidesAndTheEndingPicksTheMessage) {
    // Filter 1 is the Excel type, 3 is HTML and 4 is every file. week.ics under filter 1 is not
    // treated as iCalendar, and only the exact lower-case ending xls gives XlsSaved.
    const struct {
        const char* file;
        int filterIndex;
        QString message;
    } cases[] = {
        {"week.xls", 1, exporttexts::XlsSaved},   {"week.XLS", 1, exporttexts::HtmlSaved},
        {"week.html", 3, exporttexts::HtmlSaved}, {"week.ics", 1, exporttexts::HtmlSaved},
        {"week", 4, exporttexts::HtmlSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        ScriptedFileDialogs files;
        files.expectSave(path, c.filterIndex);
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        // An asker that fails the test if called, since none of these types asks for semester
        // dates.
        run([]() -> std::optional<semesterdates::SemesterDates> {
            ADD_FAILURE() << "the semester dates were asked for";
            return std::nullopt;
        });
        ASSERT_EQ(files.calls().size(), 1u);
        EXPECT_EQ(files.calls()[0].request.title, exporttexts::OtherFormatTitle);
        EXPECT_EQ(files.calls()[0].request.filters.size(), 4);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text,
                  c.message + QStringLiteral("\r\n\r\n%1 파일을 저장했습니다.")
                                  .arg(QDir::toNativeSeparators(path)));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor"));
        EXPECT_TRUE(readBytes(path).startsWith("<html>\r\n"));
        // The next run of the command starts with the file type chosen now.
        ScriptedFileDialogs again;
        again.expectCancel();
        run();
        EXPECT_EQ(again.calls()[0].request.filterIndex, c.filterIndex);
    }
}

// The semester dates are asked after the file; not confirmed, nothing is written or told.
TEST_F(OtherFormatCommandTest, ICalendarAsksForTheSemesterDates) {
    const QString path = dir.filePath(QStringLiteral("week.ics"));
    ScriptedFileDialogs files;
    files.expectSave(path, exporttexts::ICalendarFilterIndex);
    ScriptedMessageBoxes boxes;
    int asked = 0;
    // The asker returns no dates, as if the date question were not confirmed; by then the save
    // dialog has already been answered.
    run([&asked] {
        ++asked;
        return std::optional<semesterdates::SemesterDates>();
    });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(path));
}

// Once the dates are confirmed the file is written, and the closing message names it and
// any course that does not meet before the semester ends.
TEST_F(OtherFormatCommandTest, ICalendarClosingMessageNamesTheFileAndWhatWasLeftOut) {
    // A second course on Friday, rows 1 to 2, so each case has one course on Wednesday and one on
    // Friday.
    state.blocks[2] = block(6, 1, 2, QStringLiteral("세미나\rC"), 33023);
    const struct {
        const char* file;
        QDate start, end;
        QString leftOut;
    } cases[] = {
        {"spring.ics", QDate(2016, 3, 2), QDate(2016, 6, 13), QString()},
        {"short term, Thursday to the next Tuesday: no Wednesday.ics", QDate(2016, 3, 3),
         QDate(2016, 3, 8),
         QStringLiteral("\r\n\r\n다음 강의는 학기 종료일까지 수업일이 없어 일정에 넣지 "
                        "않았습니다.\r\n자료구조 (수요일)")},
    };
    // In the second case the range runs from a Thursday to the following Tuesday, so it holds a
    // Friday but no Wednesday, and only 자료구조 is left out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        testsupport::ScriptedSystemClock clock;
        ScriptedFileDialogs files;
        files.expectSave(path, exporttexts::ICalendarFilterIndex);
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        run([&c] {
            return std::optional(
                semesterdates::SemesterDates{QStringLiteral("1학기"), c.start, c.end});
        });
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, exporttexts::ICalendarSaved + c.leftOut +
                                             QStringLiteral("\r\n\r\n%1 파일을 저장했습니다.")
                                                 .arg(QDir::toNativeSeparators(path)));
        EXPECT_EQ(boxes.calls()[0].icon, platform::MsgIcon::Information);
        const QByteArray ics = readBytes(path);
        EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
        EXPECT_TRUE(ics.contains("SUMMARY:세미나\r\n"));
        // 자료구조 appears in the file exactly when the message leaves nothing out.
        EXPECT_EQ(ics.contains("SUMMARY:자료구조"), c.leftOut.isEmpty());
    }
}

TEST_F(OtherFormatCommandTest, RefusalsAndFailures) {
    {
        SCOPED_TRACE("empty timetable list: no dialog");
        timetable::TimetableState empty;
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        // An empty TimetableState goes straight to the input-error box; no save dialog is
        // scripted.
        exportcommands::exportOtherFormat(empty, labels(rowlabels::periodLabel), {});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
    }
    {
        SCOPED_TRACE("a path that cannot be written: 파일 오류, no closing message");
        ScriptedFileDialogs files;
        files.expectSave(dir.filePath(QStringLiteral("missing/week.xls")));
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        run();
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    }
}

} // namespace
