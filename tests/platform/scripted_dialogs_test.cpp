/*
 * Exercises the scripted doubles for the file, colour, font, text-prompt and print dialogs. While
 * a double lives, it answers the platform dialog calls from a queue of scripted answers, taken in
 * call order, and records each call so it can be checked through calls(). Tests queue answers with
 * chained expect calls, drive the platform accessors such as fileDialogs() and colourDialog(), and
 * then read the records. A mistake in the script, such as an answer for another kind of dialog, an
 * open of a missing file, or a dialog with no answer left, fails the test without stopping it. The
 * double then answers as a cancel, so the code under test takes its cancel path.
 */
#include "support/scripted_colour_dialog.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_font_dialog.h"
#include "support/scripted_print_dialog.h"
#include "support/scripted_text_prompt.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>

namespace {

using platform::FileChoice;
using platform::FileDialogRequest;
using testsupport::FileDialogKind;
using testsupport::ScriptedFileDialogs;

// The filter list is parsed from description|pattern pairs, so the *.tvl entry is filter 1 and the
// catch-all is filter 2. The default extension tvl is what the double adds to a scripted name that
// has no suffix.
FileDialogRequest timetableRequest() {
    FileDialogRequest request;
    request.title = QStringLiteral("시간표 저장");
    request.filters = platform::FileFilter::parseList(
        QStringLiteral("Tavelor 시간표 (*.tvl)|*.tvl|모든 파일 (*.*)|*.*"));
    request.defaultExtension = QStringLiteral("tvl");
    return request;
}

// Four answers are queued and consumed in the order of the calls. "week" has no suffix, so it
// becomes week.tvl with filter 1. "week.txt" keeps its own suffix and the scripted filter 2. "old"
// becomes old.tvl, which must exist for an open.
TEST(ScriptedFileDialogs, ChoicesComeBackInOrderWithTheDefaultExtensionAdded) {
    QTemporaryDir dir;
    // The file is created empty so that the scripted open of "old" (which becomes old.tvl) names a
    // real file; a scripted open of a missing file counts as a script mistake and is cancelled.
    QFile existing(dir.filePath("old.tvl"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    ScriptedFileDialogs files;
    files.expectSave(dir.filePath("week"))
        .expectSave(dir.filePath("week.txt"), 2)
        .expectOpen(dir.filePath("old"))
        .expectFolder(dir.path());
    const FileDialogRequest request = timetableRequest();

    EXPECT_EQ(platform::fileDialogs().save(request), (FileChoice{dir.filePath("week.tvl"), 1}));
    EXPECT_EQ(platform::fileDialogs().save(request), (FileChoice{dir.filePath("week.txt"), 2}));
    EXPECT_EQ(platform::fileDialogs().open(request), (FileChoice{dir.filePath("old.tvl"), 1}));
    // The folder pick returns the scripted folder whatever start folder is passed; the start
    // folder is only kept in the record, as the check below shows.
    EXPECT_EQ(platform::fileDialogs().pickFolder(QStringLiteral("폴더를 고르세요."),
                                                 QStringLiteral("C:\\")),
              dir.path());

    // Each record keeps the kind of dialog, the request, and for a folder pick its instruction and
    // start folder, in call order; index 3 is the folder pick.
    ASSERT_EQ(files.calls().size(), 4u);
    EXPECT_EQ(files.calls()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(files.calls()[0].request.title, QStringLiteral("시간표 저장"));
    EXPECT_EQ(files.calls()[2].kind, FileDialogKind::Open);
    EXPECT_EQ(files.calls()[3].instruction, QStringLiteral("폴더를 고르세요."));
    EXPECT_EQ(files.calls()[3].startFolder, QStringLiteral("C:\\"));
}

// A scripted cancel is not tied to a kind of dialog, so one answers an open and the next a folder
// pick, and both give an empty result.
TEST(ScriptedFileDialogs, CancelAnswersWhateverDialogComes) {
    ScriptedFileDialogs files;
    files.expectCancel().expectCancel();
    EXPECT_FALSE(platform::fileDialogs().open(timetableRequest()));
    EXPECT_FALSE(platform::fileDialogs().pickFolder(QStringLiteral("폴더"), QString()));
}

// Three script mistakes, each checked by its failure message: an open answer met by a save dialog,
// an open of a path that does not exist, and a save with no answer left. Each of them yields an
// empty choice.
TEST(ScriptedFileDialogs, MistakesOfTheScriptFailAndCancel) {
    ScriptedFileDialogs files;
    // The variable starts non-empty so that each EXPECT_FALSE proves the call returned an empty
    // optional rather than leaving choice as it was.
    std::optional<FileChoice> choice = FileChoice{};

    files.expectOpen(QStringLiteral("/nonexistent/a.tvl"));
    EXPECT_NONFATAL_FAILURE(
        choice = platform::fileDialogs().save(timetableRequest()),
        "scripted answer is for the open dialog, but the code showed save dialog");
    EXPECT_FALSE(choice);

    files.expectOpen(QStringLiteral("/nonexistent/a.tvl"));
    choice = FileChoice{};
    EXPECT_NONFATAL_FAILURE(choice = platform::fileDialogs().open(timetableRequest()),
                            "scripted open of a missing file");
    EXPECT_FALSE(choice);

    // The queue is empty by now, because each mismatched answer above was used up by the call that
    // failed on it.
    choice = FileChoice{};
    EXPECT_NONFATAL_FAILURE(choice = platform::fileDialogs().save(timetableRequest()),
                            "unexpected file dialog: save dialog \"시간표 저장\"");
    EXPECT_FALSE(choice);
}

// Each double keeps its own queue, so a colour answer never serves a font or text prompt. The font
// answer is checked only through its point size, 20.
TEST(ScriptedChoiceDialogs, AnswerAsScriptedAndRecordTheCall) {
    testsupport::ScriptedColourDialog colours;
    testsupport::ScriptedFontDialog fonts;
    testsupport::ScriptedTextPrompt prompts;
    colours.expect(QColor(10, 20, 30)).expectCancel();
    fonts.expect(QFont(QStringLiteral("돋움"), 20));
    prompts.expect(QStringLiteral("시험")).expectCancel();

    EXPECT_EQ(
        platform::colourDialog().choose(Qt::white, QStringLiteral("셀 색상을 선택해 주세요.")),
        QColor(10, 20, 30));
    EXPECT_FALSE(platform::colourDialog().choose(Qt::red, QString()));
    EXPECT_EQ(platform::fontDialog().choose(QFont(), QString())->pointSize(), 20);
    // The arguments are the prompt, the title and the default text, as the recorded call below
    // confirms.
    EXPECT_EQ(platform::textPrompt().ask(QStringLiteral("강의 셀에 메모를 입력합니다."),
                                         QStringLiteral("셀에 메모 넣기"),
                                         QStringLiteral("옛 메모")),
              QStringLiteral("시험"));
    EXPECT_FALSE(platform::textPrompt().ask(QString(), QString(), QString()));

    ASSERT_EQ(colours.calls().size(), 2u);
    EXPECT_EQ(colours.calls()[0].initial, QColor(Qt::white));
    EXPECT_EQ(colours.calls()[0].title, QStringLiteral("셀 색상을 선택해 주세요."));
    ASSERT_EQ(prompts.calls().size(), 2u);
    EXPECT_EQ(prompts.calls()[0].defaultText, QStringLiteral("옛 메모"));
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("셀에 메모 넣기"));
}

// With no answers scripted, each kind of dialog fails the test once and returns an empty or false
// result. The text prompt's message quotes its empty title and its prompt. All four doubles are
// alive so that every accessor reaches a double.
TEST(ScriptedChoiceDialogs, UnexpectedDialogFailsAndIsCancelled) {
    testsupport::ScriptedColourDialog colours;
    testsupport::ScriptedFontDialog fonts;
    testsupport::ScriptedTextPrompt prompts;
    testsupport::ScriptedPrintDialog printers;
    QPrinter printer;

    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(platform::colourDialog().choose(Qt::red, QString())),
                            "unexpected colour dialog");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(platform::fontDialog().choose(QFont(), QString())),
                            "unexpected font dialog");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(platform::textPrompt().ask(QStringLiteral("메모"), QString(), QString())),
        "unexpected text prompt: title \"\", prompt \"메모\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(platform::printDialog().setUp(printer)),
                            "unexpected print dialog");
}

// expectPrint sets the printer to write a PDF to the given file with the given copy count, so
// printing needs no real device. The cancel that follows makes the second setUp return false. The
// document name is recorded from the printer as the call found it.
TEST(ScriptedPrintDialog, ScriptedPrintGoesToAPdfFile) {
    QTemporaryDir dir;
    testsupport::ScriptedPrintDialog printers;
    printers.expectPrint(dir.filePath("page.pdf"), 3).expectCancel();
    QPrinter printer;
    printer.setDocName(QStringLiteral("시간표"));

    ASSERT_TRUE(platform::printDialog().setUp(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), dir.filePath("page.pdf"));
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_FALSE(platform::printDialog().setUp(printer));
    ASSERT_EQ(printers.calls().size(), 2u);
    EXPECT_EQ(printers.calls()[0].documentName, QStringLiteral("시간표"));
}

} // namespace
