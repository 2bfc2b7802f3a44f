/*
 * Checks the file name each export command saves under when the scripted save dialog returns a
 * typed name and a chosen file-type index. Each case runs one command (text list, other format,
 * picture or preview page) in a fresh temporary directory with scripted dialogs, message boxes and
 * clock. It then lists the directory to see which single file was written. A second test places
 * files under the typed name and the extended name beforehand, to see which file the replace
 * question names, what No and Yes do, and which files are left untouched.
 */
#include "common/cp949.h"
#include "documents/export_text_list.h"
#include "documents/ui/Printerform.h"
#include "documents/ui/export_commands.h"
#include "documents_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "print_fixture.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_system_clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// The name an export is saved under: a name typed without an extension gets the chosen file
// type's, and the replace question and the closing message are about that name.

namespace documentstest {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::readBytes;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// Returned by the semester-dates asker below, so an iCalendar export does not stop to ask.
const semesterdates::SemesterDates Spring2014{QStringLiteral("1학기"), QDate(2014, 3, 3),
                                              QDate(2014, 6, 16)};

void saveTextList() {
    exportcommands::saveTextList(sampleTimetable().listRows());
}

QByteArray textListBytes() {
    // The expected bytes of a text-list file: the sample rows' text encoded in code page 949. The
    // optional is dereferenced, so the encoding must succeed.
    return *cp949::encode(textlist::fileText(sampleTimetable().listRows()));
}

void exportOtherFormat() {
    // One row label per timetable row, 28 in all; the asker always confirms Spring2014.
    exportcommands::exportOtherFormat(sampleTimetable(), QStringList(28, QStringLiteral("0교시")),
                                      [] { return std::optional(Spring2014); });
}

void savePicture() {
    QWidget surface;
    surface.resize(681, 561);
    exportcommands::savePicture(surface, {});
}

// The preview asks before it saves.
void savePreviewPage(ScriptedMessageBoxes& boxes) {
    Printerform form(sampleTimetable(), QStringLiteral("시간표"), nullptr);
    boxes.expect(MsgAnswer::Ok);
    testsupport::child<platform::ButtonPlus>(form, "buttoncap")->click();
}

QString savedLine(const QString& path) {
    return QDir::toNativeSeparators(path) + QStringLiteral(" 파일을 저장했습니다.");
}

TEST(ExportFileNames, ANameWithoutExtensionGetsTheChosenTypes) {
    const struct {
        const char* what;
        std::function<void(ScriptedMessageBoxes&)> run;
        const char* typed;
        int filterIndex;
        const char* written;
        bool closingMessage;
    } cases[] = {
        {"text list", [](ScriptedMessageBoxes&) { saveTextList(); }, "목록", 1, "목록.txt", false},
        {"text list, every file", [](ScriptedMessageBoxes&) { saveTextList(); }, "목록", 2, "목록",
         false},
        {"text list, a name with an extension", [](ScriptedMessageBoxes&) { saveTextList(); },
         "목록.doc", 1, "목록.doc", false},
        {"excel", [](ScriptedMessageBoxes&) { exportOtherFormat(); }, "week", 1, "week.xls", true},
        {"icalendar", [](ScriptedMessageBoxes&) { exportOtherFormat(); }, "week", 2, "week.ics",
         true},
        {"html", [](ScriptedMessageBoxes&) { exportOtherFormat(); }, "week", 3, "week.htm", true},
        {"other format, every file", [](ScriptedMessageBoxes&) { exportOtherFormat(); }, "week", 4,
         "week", true},
        {"html, a name with an extension", [](ScriptedMessageBoxes&) { exportOtherFormat(); },
         "week.html", 3, "week.html", true},
        {"picture", [](ScriptedMessageBoxes&) { savePicture(); }, "시간표", 1, "시간표.JPG", true},
        {"a name ending in a dot", [](ScriptedMessageBoxes&) { savePicture(); }, "시간표.", 1,
         "시간표.JPG", true},
        {"preview page", savePreviewPage, "page", 1, "page.JPG", true},
    };
    // Index 1 is each command's own type (.txt, .xls or .JPG). For the other-format command, 2 is
    // iCalendar, 3 is HTML and 4 is every file. With every file the typed name is kept as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString written = dir.filePath(QString::fromUtf8(c.written));
        testsupport::ScriptedSystemClock clock;
        ScriptedFileDialogs files;
        files.expectSave(dir.filePath(QString::fromUtf8(c.typed)), c.filterIndex);
        ScriptedMessageBoxes boxes;
        if (c.closingMessage)
            boxes.expect(MsgAnswer::Ok);
        // For the preview page two Ok answers are queued: one for the question before saving and
        // one for the closing message.
        c.run(boxes);
        // Exactly one file is in the directory, so nothing is written under the typed name when an
        // extension is added.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{QString::fromUtf8(c.written)});
        EXPECT_FALSE(readBytes(written).isEmpty());
        if (c.closingMessage) {
            ASSERT_FALSE(boxes.calls().empty());
            EXPECT_EQ(boxes.calls().back().icon, MsgIcon::Information);
            // The closing message ends with a blank line and the native path of the file actually
            // written, for example 시간표.JPG for a typed 시간표. (with its trailing dot).
            EXPECT_TRUE(
                boxes.calls().back().text.endsWith(QStringLiteral("\r\n\r\n") + savedLine(written)))
                << boxes.calls().back().text.toStdString();
        }
    }
}

// The question comes before anything is written and names the file that would be replaced;
// a file that only bears the typed name is left alone and asked about by nobody.
TEST(ExportFileNames, TheReplaceQuestionIsAboutTheFileWritten) {
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("목록"));
    const QString written = dir.filePath(QStringLiteral("목록.txt"));
    // A file already bearing the typed name, which must survive every step below.
    testsupport::writeBytes(typed, "typed");
    {
        SCOPED_TRACE("only the typed name exists: no question");
        ScriptedFileDialogs files;
        files.expectSave(typed);
        ScriptedMessageBoxes boxes;
        saveTextList();
        // 목록.txt does not exist yet, so no question is asked even though 목록 does.
        EXPECT_TRUE(boxes.calls().empty());
        EXPECT_FALSE(files.calls().at(0).request.overwritePrompt)
            << "the dialog would ask about the typed name";
        EXPECT_EQ(readBytes(typed), "typed");
        EXPECT_EQ(readBytes(written), textListBytes());
    }
    testsupport::writeBytes(written, "old");
    {
        SCOPED_TRACE("No: the dialog again, which is cancelled");
        ScriptedFileDialogs files;
        // The first dialog returns 목록, the answer No reopens the dialog, and the second dialog is
        // cancelled.
        files.expectSave(typed).expectCancel();
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::No);
        saveTextList();
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text,
                  QDir::toNativeSeparators(written) +
                      QStringLiteral(" 파일이 이미 있습니다. 바꾸시겠습니까?"));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("덮어쓰기 확인"));
        EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
        ASSERT_EQ(files.calls().size(), 2u);
        // The reopened dialog is offered the extended name.
        EXPECT_EQ(files.calls()[1].request.fileName, QStringLiteral("목록.txt"));
        EXPECT_EQ(readBytes(written), "old");
    }
    // Choosing either the typed name or the full name leads to the same question and the same
    // replaced file.
    for (const QString& chosen : {typed, written}) {
        SCOPED_TRACE("Yes: replaced");
        testsupport::writeBytes(written, "old");
        ScriptedFileDialogs files;
        files.expectSave(chosen);
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Yes);
        saveTextList();
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(readBytes(written), textListBytes());
    }
    EXPECT_EQ(readBytes(typed), "typed");
}

} // namespace
} // namespace documentstest
