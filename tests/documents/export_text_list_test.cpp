/*
 * Checks the course-list text export at two levels: the textlist formatters, which turn timetable
 * rows into slash-separated lines, and the exportcommands entry points, which run those formatters
 * through file dialogs and message boxes. Saving asks for a path, encodes the file text in code
 * page 949 and writes it. Copying puts the clipboard form on the system clipboard without encoding
 * it. Each test makes its own ScriptedFileDialogs and ScriptedMessageBoxes, queues the answers it
 * expects, and then inspects the recorded calls, so the queued answers must match what the command
 * asks for, in number and in order.
 */
#include "common/cp949.h"
#include "documents/document_texts.h"
#include "documents/export_text_list.h"
#include "documents/export_texts.h"
#include "documents/ui/export_commands.h"
#include "support/file_bytes.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::readBytes;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// Fills cells in order from the first. Cell 13 gets a marker that no expected line contains, which
// shows that cells past the exported columns never reach the output.
CourseListRow row(std::initializer_list<const char*> cells) {
    CourseListRow r;
    std::size_t i = 0;
    for (const char* cell : cells)
        r.cells.at(i++) = QString::fromUtf8(cell);
    r.cells.at(13) = QStringLiteral("not exported");
    return r;
}

// Holds ten values. The tenth ("40") lies past the nine exported columns, and DataStructuresLine
// leaves it out.
const CourseListRow DataStructures =
    row({"CSE2010-01", "자료구조", "김교수", "2", "전공", "3", "수3,4", "T702", "전공기초", "40"});
// The empty cells keep their separators. That is why UserBlockLine has "/  /" runs and ends in "/
// ".
const CourseListRow UserBlock =
    row({"99.999001", "동아리", "사용자", "", "", "0", "금7-2", "", ""});

// Nine column names joined by " / ", the same separator the rows use.
const QString Header =
    QStringLiteral("학수번호 / 교과목명 / 교수명 / 학년 / 이수 / 학점 / 강의시간 / 강의실 / 영역");
const QString DataStructuresLine =
    QStringLiteral("CSE2010-01 / 자료구조 / 김교수 / 2 / 전공 / 3 / 수3,4 / T702 / 전공기초");
const QString UserBlockLine = QStringLiteral("99.999001 / 동아리 / 사용자 /  /  / 0 / 금7-2 /  / ");

// Both layouts put two empty lines after the header and one empty line between rows. They differ
// only at the end: the file text closes its last row with CRLF, and the clipboard text stops right
// after the row. For example, one row gives the header, three CRLFs, the row, and then a CRLF in
// the file form only.
TEST(TextListTest, FileAndClipboardLayouts) {
    EXPECT_EQ(textlist::Header, Header);
    EXPECT_EQ(textlist::fileText({DataStructures}),
              Header + "\r\n\r\n\r\n" + DataStructuresLine + "\r\n");
    EXPECT_EQ(textlist::clipboardText({DataStructures}),
              Header + "\r\n\r\n\r\n" + DataStructuresLine);
    EXPECT_EQ(textlist::fileText({DataStructures, UserBlock}),
              Header + "\r\n\r\n\r\n" + DataStructuresLine + "\r\n\r\n" + UserBlockLine + "\r\n");
    EXPECT_EQ(textlist::clipboardText({DataStructures, UserBlock}),
              Header + "\r\n\r\n\r\n" + DataStructuresLine + "\r\n\r\n" + UserBlockLine);
}

// The answer is the offending character as a string, so the emoji comes back whole, as both halves
// of its surrogate pair. Text that can all be encoded gives nullopt.
TEST(TextListTest, FindsTheFirstCharacterCodePage949Lacks) {
    EXPECT_EQ(textlist::firstCharacterWithoutCp949(QStringLiteral("똠방각하")), std::nullopt);
    EXPECT_EQ(textlist::firstCharacterWithoutCp949(QStringLiteral("가😀나€")), QStringLiteral("😀"));
}

// No message box is queued, so a successful save must show none. The bytes are compared with
// cp949::encode of the file layout, so the CRLF line ends reach the disk unchanged.
TEST(TextListCommandTest, WritesCodePage949BytesWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("목록.txt"));
    ScriptedFileDialogs files;
    files.expectSave(path);
    ScriptedMessageBoxes boxes;
    exportcommands::saveTextList({DataStructures});

    ASSERT_EQ(files.calls().size(), 1u);
    const platform::FileDialogRequest& request = files.calls()[0].request;
    EXPECT_EQ(request.title, exporttexts::TextListTitle);
    EXPECT_EQ(request.filters, platform::FileFilter::parseList(exporttexts::TextListFilter));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(readBytes(path),
              *cp949::encode(Header + "\r\n\r\n\r\n" + DataStructuresLine + "\r\n"));
}

// Each scope uses fresh scripted objects, and none of them queues a save to old.txt. The final
// check shows that its bytes are still "old" after all four refusals.
TEST(TextListCommandTest, RefusalsKeepTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    testsupport::writeBytes(path, "old");

    {
        SCOPED_TRACE("empty timetable: no dialog");
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        // The empty list is refused with the input-error title and an exclamation icon.
        boxes.expect(MsgAnswer::Ok);
        exportcommands::saveTextList({});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, documenttexts::NothingToSave);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    }
    {
        SCOPED_TRACE("a character code page 949 lacks: named, no dialog");
        // Changing only the course name is enough. The message names the emoji through
        // TextListBadCharacter, under the file-error title.
        CourseListRow withEmoji = DataStructures;
        withEmoji.cells[1] = QStringLiteral("자료구조😀");
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        exportcommands::saveTextList({withEmoji});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text,
                  exporttexts::TextListBadCharacter.arg(QStringLiteral("😀")));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    }
    {
        SCOPED_TRACE("cancel: nothing written, no message");
        ScriptedFileDialogs files;
        // A cancelled dialog writes nothing, and since no box is queued, none may appear.
        files.expectCancel();
        ScriptedMessageBoxes boxes;
        exportcommands::saveTextList({DataStructures});
        EXPECT_TRUE(boxes.calls().empty());
    }
    {
        SCOPED_TRACE("a folder that does not exist: 파일 오류");
        ScriptedFileDialogs files;
        // The dialog returns a path inside a subfolder that was never created, so the write fails
        // and the command reports a file error.
        files.expectSave(dir.filePath(QStringLiteral("missing/list.txt")));
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        exportcommands::saveTextList({DataStructures});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    }
    EXPECT_EQ(readBytes(path), "old");
}

// The first call saves into dir. The second call is cancelled, but its request is still recorded,
// and it shows the dialog opening in that folder with no file name filled in.
TEST(TextListCommandTest, TheDialogOffersItsOwnLastFolder) {
    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs files;
    files.expectSave(dir.filePath(QStringLiteral("a.txt"))).expectCancel();
    exportcommands::saveTextList({DataStructures});
    exportcommands::saveTextList({DataStructures});
    ASSERT_EQ(files.calls().size(), 2u);
    EXPECT_EQ(files.calls()[1].request.initialDir, dir.path());
    EXPECT_TRUE(files.calls()[1].request.fileName.isEmpty());
}

// Unlike the file, the clipboard takes any Unicode, so the emoji in the room cell passes. The
// copied text has no CRLF after the last row, and one information box confirms the copy.
TEST(ClipboardCommandTest, CopiesUnicodeTextAndSaysSo) {
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    CourseListRow withEmoji = DataStructures;
    withEmoji.cells[7] = QStringLiteral("T702😀");
    exportcommands::copyTextListToClipboard({withEmoji});
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              Header + "\r\n\r\n\r\n" +
                  QStringLiteral("CSE2010-01 / 자료구조 / 김교수 / 2 / 전공 / 3 / 수3,4 / "
                                 "T702😀 / 전공기초"));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, exporttexts::ClipboardDone);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("클립보드에 복사"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Information);
}

// An empty timetable brings the input-error box and leaves the earlier clipboard text in place.
TEST(ClipboardCommandTest, EmptyTimetableLeavesTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    exportcommands::copyTextListToClipboard({});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
}

} // namespace
