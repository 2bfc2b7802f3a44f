/*
 * Runs each file writer of the program twice. The first run goes into a scratch folder to learn
 * how large its output is. The second goes into a folder of old files under a process file-size
 * limit that lets either no byte or half that size through. Every run under the limit must show
 * fileNotSavedText for the file the writer names, with the system's text for EFBIG. It must also
 * leave every old file byte for byte and add no other file to the folder. Writers and Rooms are
 * combined into every pair by the parameterised suite.
 */
#include "common/atomic_write.h"
#include "common/sequential_file.h"
#include "documents/export_file.h"
#include "documents/jpeg_file.h"
#include "documents/timetable_file.h"
#include "documents_fixture.h"
#include "support/file_size_limit.h"
#include "support/qt_printers.h"
#include "support/scripted_file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using documentstest::listRow;
using documentstest::readBytes;

// A writer of the program, run on a folder: the text the student is shown when it fails,
// empty when it wrote its files.
struct Writer {
    // Printed by PrintTo and used in the generated test name.
    const char* name;
    QStringList files;  // what it writes into the folder
    QString failedFile; // which of them a failure names
    // Returns the message text the student would see, or an empty string when every file was
    // written.
    std::function<QString(const QDir& folder)> write;
};

// Two hundred rows with memos make a file large enough that even half the limit cuts it short. The
// scripted dialog answers the save with week.tvl in the folder, and the callback keeps the shown
// text while answering Ok.
QString timetableSave(const QDir& folder) {
    QList<courselistfile::MemoRow> rows;
    for (int i = 0; i < 200; ++i)
        rows.append({listRow(QStringLiteral("%1-01").arg(1000 + i), QStringLiteral("알고리즘"),
                             QStringLiteral("김교수"), QStringLiteral("월1,2"),
                             QStringLiteral("A101"), QStringLiteral(" ")),
                     QStringLiteral("중간고사")});
    testsupport::ScriptedFileDialogs dialogs;
    dialogs.expectSave(folder.filePath(QStringLiteral("week.tvl")));
    QString shown;
    documents::saveTimetableFile(rows, [&shown](const platform::Message& message) {
        shown = message.text;
        return platform::MsgAnswer::Ok;
    });
    return shown;
}

QString textExport(const QDir& folder) {
    QString shown;
    // Forty thousand bytes of filler, far above one byte, so half its size still stops the write
    // part way.
    exportfile::write(folder.filePath(QStringLiteral("목록.txt")), QByteArray(40000, 'x'),
                      [&shown](const platform::Message& message) {
                          shown = message.text;
                          return platform::MsgAnswer::Ok;
                      });
    return shown;
}

QString pictureExport(const QDir& folder) {
    // Noise does not compress, so the picture is some tens of kilobytes.
    QImage picture(120, 120, QImage::Format_RGB32);
    // A fixed seed gives the same picture, and so the same file size, on every run.
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate());
    const QString path = folder.filePath(QStringLiteral("시간표.jpg"));
    QString why;
    if (writeJpegFile(picture, path, &why))
        return {};
    // writeJpegFile reports its reason through why. The test turns that reason into the message
    // the export would show.
    return exportfile::notSavedMessage(path, why).text;
}

// A small record of text and two numbers, built fresh for each save.
SequentialWriter settings() {
    SequentialWriter writer;
    writer.text(QStringLiteral("공학계열 전공")).number(1).number(-120);
    return writer;
}

QString settingsFile(const QDir& folder) {
    QString error;
    settings().save(folder.filePath(QStringLiteral("Tavelor.ini")), &error);
    return error;
}

// saveAll takes both files in one call and reports a single error text. A failure is expected to
// name the first file.
QString settingsFilesTogether(const QDir& folder) {
    QString error;
    SequentialWriter::saveAll({{folder.filePath(QStringLiteral("Tavelor.ini")), settings()},
                               {folder.filePath(QStringLiteral("TavelorC.ini")), settings()}},
                              &error);
    return error;
}

const Writer Writers[] = {
    {"timetable", {QStringLiteral("week.tvl")}, QStringLiteral("week.tvl"), timetableSave},
    {"text export", {QStringLiteral("목록.txt")}, QStringLiteral("목록.txt"), textExport},
    {"picture export", {QStringLiteral("시간표.jpg")}, QStringLiteral("시간표.jpg"), pictureExport},
    {"settings file", {QStringLiteral("Tavelor.ini")}, QStringLiteral("Tavelor.ini"), settingsFile},
    {"settings files together",
     {QStringLiteral("Tavelor.ini"), QStringLiteral("TavelorC.ini")},
     QStringLiteral("Tavelor.ini"),
     settingsFilesTogether},
};

// How much of the file fits under the limit.
struct Room {
    const char* name;
    std::function<rlim_t(qint64 fileSize)> limit;
};

// A zero limit stops the very first byte. Half the measured size lets the write start and then
// stop part way, so both a refusal at once and a cut-short file are checked.
const Room Rooms[] = {
    {"no byte", [](qint64) { return rlim_t(0); }},
    {"part of the file", [](qint64 fileSize) { return rlim_t(fileSize / 2); }},
};

// gtest uses these overloads to print a parameter by its name instead of its raw bytes.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

class SaveFailureReason : public testing::TestWithParam<std::tuple<Writer, Room>> {};

// A write stopped by the file-size limit says the system's own reason, rendered as the
// program renders a refused permission, and keeps the old files as they were.
TEST_P(SaveFailureReason, IsTheSystemsOwnAndKeepsTheOldFiles) {
    const Writer& writer = std::get<0>(GetParam());
    const Room& room = std::get<1>(GetParam());

    // An unlimited run checks that the writer succeeds and gives the largest of its files' sizes.
    QTemporaryDir scratch;
    ASSERT_EQ(writer.write(QDir(scratch.path())), QString());
    qint64 fileSize = 0;
    for (const QString& file : writer.files)
        fileSize = std::max(fileSize, QFileInfo(QDir(scratch.path()).filePath(file)).size());
    // Above 1, so half the size is at least one byte and still smaller than the file.
    ASSERT_GT(fileSize, 1);

    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Each target gets known old contents, so the test can see they survive the failed write.
    for (const QString& file : writer.files)
        testsupport::writeBytes(folder.filePath(file), "old " + file.toUtf8() + "\r\n");

    QString shown;
    {
        // The limit object lives only in this block, so only the write runs under it.
        testsupport::FileSizeLimit limit(room.limit(fileSize));
        ASSERT_TRUE(limit.ok());
        shown = writer.write(folder);
    }

    // EFBIG is the errno for a write past the file-size limit, and qt_error_string renders it as
    // the system's own text.
    EXPECT_EQ(shown, fileNotSavedText(folder.filePath(writer.failedFile), qt_error_string(EFBIG)));
    for (const QString& file : writer.files)
        EXPECT_EQ(readBytes(folder.filePath(file)), "old " + file.toUtf8() + "\r\n")
            << file.toStdString();
    QStringList expected = writer.files;
    expected.sort();
    // Listing hidden files too catches a temporary file left beside the targets.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected)
        << "no half-written file";
}

// Names each case from its writer and room. Every character that is not a letter or digit becomes
// an underscore, since gtest parameter names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Writers, SaveFailureReason,
                         testing::Combine(testing::ValuesIn(Writers), testing::ValuesIn(Rooms)),
                         [](const auto& info) {
                             QString name = QStringLiteral("%1, %2").arg(
                                 QString::fromLatin1(std::get<0>(info.param).name),
                                 QString::fromLatin1(std::get<1>(info.param).name));
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

} // namespace
