/*
 * Checks the timetable file commands in documents: saving rows with memos through a save dialog,
 * asking whether to save a changed timetable before New, Open or closing, and opening or loading a
 * file. File dialogs and message boxes are scripted. Each test states the path chosen or the
 * answer given and then reads back the recorded requests and boxes. sampleRows is the round-trip
 * case: a course whose remark holds a tab and has a memo, and a user block with two extra values
 * and no memo.
 */
#include "common/course_list_file.h"
#include "documents/document_texts.h"
#include "documents/timetable_file.h"
#include "documents_fixture.h"
#include "platform/ui/message_show.h"
#include "support/file_size_limit.h"
#include "support/named_pipes.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using documents::SaveResult;
using documentstest::listRow;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// A course with a memo and a user block without one.
QList<courselistfile::MemoRow> sampleRows() {
    return {
        {listRow(QStringLiteral("1001-01"), QStringLiteral("알고리즘"), QStringLiteral("김교수"),
                 QStringLiteral("월1,2"), QStringLiteral("A101"), QStringLiteral("탭\t포함")),
         QStringLiteral("중간고사")},
        {listRow(QStringLiteral("99.999007"), QStringLiteral("동아리"), QStringLiteral(" "),
                 QStringLiteral("토1,2"), QStringLiteral(" "), QStringLiteral(" "), 20141,
                 0x00C0FFEE),
         {}}};
}

TEST(SaveTimetableFile, WritesTheRowsThroughTheSaveDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("한글 폴더")));
    ScriptedFileDialogs dialogs;
    // The dialog answers with a name that has no extension, and the load below finds the file
    // under that name with .tvl added.
    dialogs.expectSave(dir.filePath(QStringLiteral("한글 폴더/내 시간표")));

    EXPECT_EQ(documents::saveTimetableFile(sampleRows(), platform::show), SaveResult::Saved);

    ASSERT_EQ(dialogs.calls().size(), 1u);
    const platform::FileDialogRequest& request = dialogs.calls()[0].request;
    // Filters are given as label|pattern pairs joined by pipes. filterIndex 1 selects the
    // timetable filter.
    EXPECT_EQ(request.filters, platform::FileFilter::parseList(QStringLiteral(
                                   "Tavelor 시간표 파일 (*.tvl)|*.tvl|모든 파일|*.*")));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("tvl"));
    EXPECT_TRUE(request.overwritePrompt);
    // No file name is proposed to the dialog.
    EXPECT_TRUE(request.fileName.isEmpty());
    // Loading the file back yields the saved rows and memos, tab included.
    EXPECT_EQ(
        courselistfile::loadWithMemos(dir.filePath(QStringLiteral("한글 폴더/내 시간표.tvl"))),
        sampleRows());
}

TEST(SaveTimetableFile, CancelledDialogWritesNothing) {
    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    dialogs.expectCancel();
    EXPECT_EQ(documents::saveTimetableFile(sampleRows(), platform::show), SaveResult::Cancelled);
    // After a cancel the temporary folder is still empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(SaveTimetableFile, EmptyListIsRefusedBeforeAnyDialog) {
    ScriptedFileDialogs dialogs;
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    // An empty list is refused with an exclamation box before any file dialog is asked for.
    EXPECT_NE(documents::saveTimetableFile({}, platform::show), SaveResult::Saved);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("시간표에 입력된 강의가 없습니다. 다시 입력해 주세요."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
}

TEST(SaveTimetableFile, FailedWriteKeepsTheOldFileAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.tvl"));
    // The old file holds just the first row, so its bytes are small and known.
    ASSERT_TRUE(courselistfile::saveWithMemos(path, {sampleRows().first()}));
    const QByteArray before = documentstest::readBytes(path);
    QList<courselistfile::MemoRow> many;
    // A hundred copies of the two sample rows, far more than the 2048-byte limit lets through.
    for (int i = 0; i < 100; ++i)
        many.append(sampleRows());

    ScriptedFileDialogs dialogs;
    dialogs.expectSave(path);
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    SaveResult result = SaveResult::Saved;
    {
        // The size limit is held only for the save call.
        testsupport::FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.ok());
        result = documents::saveTimetableFile(many, platform::show);
    }
    EXPECT_EQ(result, SaveResult::Failed);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("저장하지 못했습니다")));
    // The failed save leaves the old file's bytes unchanged.
    EXPECT_EQ(documentstest::readBytes(path), before);
}

// entries and modified describe the timetable, answer is the button the user presses, and save is
// what the save callback returns.
struct QuestionCase {
    const char* name;
    int entries;
    bool modified;
    std::optional<MsgAnswer> answer; // nullopt: no question
    std::optional<SaveResult> save;  // nullopt: no save
    bool goesOn;
};

class SaveQuestion : public testing::TestWithParam<QuestionCase> {};

// Only a save that really happened lets New, Open or closing go on after Yes.
TEST_P(SaveQuestion, GoesOnOnlyAfterNoOrARealSave) {
    const QuestionCase& c = GetParam();
    ScriptedMessageBoxes boxes;
    if (c.answer)
        boxes.expect(*c.answer);
    int saves = 0;
    const bool goesOn = documents::askSaveChangedTimetable(
        c.entries, c.modified, QStringLiteral("새 시간표 확인"),
        [&] {
            ++saves;
            return c.save.value_or(SaveResult::Saved);
        },
        platform::show);
    EXPECT_EQ(goesOn, c.goesOn) << c.name;
    EXPECT_EQ(saves, c.save ? 1 : 0) << c.name;
    ASSERT_EQ(boxes.calls().size(), c.answer ? 1u : 0u) << c.name;
    if (c.answer) {
        EXPECT_EQ(boxes.calls()[0].text,
                  QStringLiteral("현재 시간표의 내용이 변경되었습니다.\r\n\r\n"
                                 "변경된 시간표를 저장하시겠습니까?"));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("새 시간표 확인"));
        EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    }
}

// No question is asked for an empty or unchanged timetable. No goes on without saving and Cancel
// stops. Yes goes on only when the save returns Saved, not Cancelled or Failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveQuestion,
    testing::Values(QuestionCase{"empty timetable", 0, true, std::nullopt, std::nullopt, true},
                    QuestionCase{"unchanged timetable", 3, false, std::nullopt, std::nullopt, true},
                    QuestionCase{"no", 3, true, MsgAnswer::No, std::nullopt, true},
                    QuestionCase{"cancel", 3, true, MsgAnswer::Cancel, std::nullopt, false},
                    QuestionCase{"yes and saved", 3, true, MsgAnswer::Yes, SaveResult::Saved, true},
                    QuestionCase{"yes, dialog cancelled", 3, true, MsgAnswer::Yes,
                                 SaveResult::Cancelled, false},
                    QuestionCase{"yes, write failed", 3, true, MsgAnswer::Yes, SaveResult::Failed,
                                 false}));

TEST(OpenTimetableFile, ReadsTheChosenFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.tvl"));
    ASSERT_TRUE(courselistfile::saveWithMemos(path, sampleRows()));
    ScriptedFileDialogs dialogs;
    // Answered without an extension, yet the rows of week.tvl are read.
    dialogs.expectOpen(dir.filePath(QStringLiteral("week")));
    EXPECT_EQ(documents::openTimetableFile(platform::show), sampleRows());
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_TRUE(dialogs.calls()[0].request.fileMustExist);
    EXPECT_EQ(dialogs.calls()[0].request.defaultExtension, QStringLiteral("tvl"));
}

TEST(OpenTimetableFile, CancelReadsNothing) {
    ScriptedFileDialogs dialogs;
    dialogs.expectCancel();
    EXPECT_FALSE(documents::openTimetableFile(platform::show));
}

TEST(OpenTimetableFile, FileOfAnotherShapeIsRefusedWithAMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.tvl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The format and version fields are present, but the row has a single cell and no data, so the
    // file must be refused as not a course list.
    file.write(
        R"({"format":"tavelor-course-list","version":1,"rows":[{"cells":["a"],"data":[]}]})");
    file.close();
    ScriptedFileDialogs dialogs;
    dialogs.expectOpen(path);
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    EXPECT_FALSE(documents::openTimetableFile(platform::show));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("올바른 강의 목록 파일이 아닙니다")));
}

// A named pipe given as a timetable (on the command line, say) is refused as a file that
// cannot be opened, at once: opening it would wait for a writer for ever.
TEST(OpenTimetableFile, ANamedPipeIsRefusedAsAFileThatCannotBeOpened) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe.tvl"));
    // Makes a FIFO at the path, and the test is skipped where the system cannot make one.
    testsupport::NamedPipes pipes;
    if (!pipes.make(path))
        GTEST_SKIP() << "no named pipes on this system";
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    // Called directly with the path, with no dialog, as a path from the command line would be.
    EXPECT_FALSE(documents::loadTimetableRows(path, platform::show));
    // blocked() being false shows the load did not wait on the pipe.
    EXPECT_FALSE(pipes.blocked());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    // The message gives the path with native separators and the reason that it is not a regular
    // file.
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("%1 파일을 열지 못했습니다. 일반 파일이 아닙니다.")
                  .arg(QDir::toNativeSeparators(path)));
}

} // namespace
