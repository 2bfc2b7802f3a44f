/*
 * Tests the settings file format that holds one value a line: SequentialWriter collects texts and
 * numbers, ends each line with CR LF, puts texts in double quotes and encodes them in code page
 * 949, and then either returns the bytes or saves them over a file. SequentialReader splits bytes,
 * or a file, back into values that are read by index as text or as an integer. The writer tests
 * cover refused texts, replacing the whole file, and failed saves that must leave the old file and
 * no extra files behind. The last test writes values to a file and reads them back.
 */
#include "common/sequential_file.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// The test texts in code page 949, spelt out so that the encoder is not checked by itself.
const QByteArray kTtomBytes = QByteArray::fromHex("8c63b9e6b0a2c7cf");     // 똠방각하
const QByteArray kAreaBytes = QByteArray::fromHex("b1b3bee72c20c0fcb0f8"); // 교양, 전공

// A quote inside a text is not escaped: "a\"b" is written between the outer quotes as is, giving
// "a"b". An empty QString becomes two quotes, and numbers are written bare with their sign.
TEST(SequentialWriter, WritesOneValueALineInCodePage949) {
    SequentialWriter writer;
    writer.text(QStringLiteral("똠방각하"))
        .text(QStringLiteral("교양, 전공"))
        .text(QString())
        .text(QStringLiteral("a\"b"))
        .number(0)
        .number(-120)
        .number(33023);
    const QByteArray expected = "\"" + kTtomBytes + "\"\r\n" + "\"" + kAreaBytes + "\"\r\n" +
                                "\"\"\r\n"
                                "\"a\"b\"\r\n"
                                "0\r\n"
                                "-120\r\n"
                                "33023\r\n";
    // content() is an optional that stays empty once any value was refused, so it must be checked
    // before it is read.
    ASSERT_TRUE(writer.content().has_value());
    EXPECT_EQ(*writer.content(), expected);
}

TEST(SequentialWriter, RefusesTextsTheFileCannotHold) {
    // The three texts cannot sit on one line of the file: an emoji lies outside code page 949, and
    // a CR LF or a bare LF would split the value across lines.
    const QString texts[] = {QStringLiteral("smile \U0001F600"), QStringLiteral("두 줄\r\n둘째"),
                             QStringLiteral("줄\n")};
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Tavelor.ini");
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // The known old content is written again on each pass, so every text is checked against
        // the same file.
        writeBytes(path, "old\r\n");
        SequentialWriter writer;
        // The bad text sits between two good values, which shows that one refusal spoils the whole
        // writer and not only its own value.
        writer.text(QStringLiteral("앞")).text(text).number(1);
        EXPECT_FALSE(writer.content().has_value());
        EXPECT_FALSE(writer.error().isEmpty());
        QString error;
        EXPECT_FALSE(writer.save(path, &error));
        // The error names the path in the platform's native separators.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        // A refused writer must not touch the file at all.
        EXPECT_EQ(readBytes(path), "old\r\n");
    }
}

// The old file has five lines and the new content one, so the file must be cut to the new length
// rather than overwritten in place.
TEST(SequentialWriter, SaveReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("TavelorC.ini");
    writeBytes(path, "1\r\n2\r\n3\r\n4\r\n5\r\n");
    SequentialWriter writer;
    writer.number(7);
    QString error;
    ASSERT_TRUE(writer.save(path, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), "7\r\n");
    // The listing proves that no temporary or backup file is left beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TavelorC.ini"});
}

TEST(SequentialWriter, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Tavelor.ini");
    writeBytes(path, "\"old\"\r\n0\r\n");
    SequentialWriter writer;
    // This content is far longer than the 8-byte limit below, so the save cannot complete while
    // the limit holds.
    writer.text(QStringLiteral("a long enough text to pass the limit")).number(1);
    QString error;
    // saved starts as true, so the later EXPECT_FALSE can only pass if save really returned false.
    bool saved = true;
    {
        // Nothing is printed while the limit holds: a log file could be cut too.
        const testsupport::FileSizeLimit limit(8);
        saved = writer.save(path, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), "\"old\"\r\n0\r\n");
    // After the failed write the folder holds only the original file, unchanged.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tavelor.ini"});
}

// There are two paths that cannot become a file: one is a folder that already exists, and the
// other has a parent folder that is missing.
TEST(SequentialWriter, FailsWhenThePathCannotTakeAFile) {
    QTemporaryDir dir;
    const QString inTheWay = QDir(dir.path()).filePath("Tavelor3.ini");
    // Putting "inside" in the folder makes it non-empty, so removing the folder or replacing it
    // with a file would show.
    ASSERT_TRUE(QDir().mkpath(QDir(inTheWay).filePath("inside")));
    const QString paths[] = {inTheWay, QDir(dir.path()).filePath("missing/Tavelor3.ini")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        SequentialWriter writer;
        writer.text(QStringLiteral("1"));
        QString error;
        EXPECT_FALSE(writer.save(path, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // The failed save must leave the folder in the way, and what it holds, as they were.
    EXPECT_TRUE(QDir(QDir(inTheWay).filePath("inside")).exists());
}

// The content holds nine values. An unquoted "  plain  " is trimmed to "plain", and a value that
// opens a quote but never closes it reads as "half". A bare LF ends a line just as CR LF does, a
// quoted "5" still reads as the integer 5, and the last line "12abc" counts as a value even
// without a line end.
TEST(SequentialReader, ReadsValuesInFileOrder) {
    const QByteArray content = "\"" + kTtomBytes + "\"\r\n" + "\"" + kAreaBytes + "\"\r\n" +
                               "\"\"\r\n"
                               "\"a\"b\"\r\n"
                               "-120\r\n"
                               "  plain  \r\n"
                               "\"half\r\n"
                               "\"5\"\n"
                               "12abc";
    const SequentialReader reader(content);
    ASSERT_EQ(reader.count(), 9);
    EXPECT_EQ(reader.text(0), QStringLiteral("똠방각하"));
    EXPECT_EQ(reader.text(1), QStringLiteral("교양, 전공"));
    EXPECT_EQ(reader.text(2), QString());
    EXPECT_EQ(reader.text(3), QStringLiteral("a\"b"));
    // A number can be read both as an integer and as its text.
    EXPECT_EQ(reader.integer(4), -120);
    EXPECT_EQ(reader.text(4), QStringLiteral("-120"));
    EXPECT_EQ(reader.text(5), QStringLiteral("plain"));
    EXPECT_EQ(reader.text(6), QStringLiteral("half"));
    EXPECT_EQ(reader.integer(7), 5);
    // "12abc" is not an integer, and neither is the text in value 0, so both give nullopt.
    EXPECT_EQ(reader.integer(8), std::nullopt);
    EXPECT_EQ(reader.integer(0), std::nullopt);
    // Index 9 is one past the last value and -1 is below the first; both give nullopt rather than
    // failing.
    EXPECT_EQ(reader.text(9), std::nullopt);
    EXPECT_EQ(reader.integer(-1), std::nullopt);
}

TEST(SequentialReader, ReportsWhatItCannotRead) {
    QTemporaryDir dir;
    // A missing file gives a reader with found() false and no values.
    const SequentialReader missing =
        SequentialReader::fromFile(QDir(dir.path()).filePath("none.ini"));
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.count(), 0);
    EXPECT_EQ(missing.text(0), std::nullopt);

    // A lead byte without its trail byte is not code page 949.
    const SequentialReader damaged(QByteArray("\"\xb1\"\r\n7\r\n"));
    EXPECT_EQ(damaged.text(0), std::nullopt);
    EXPECT_EQ(damaged.integer(1), 7);

    // Braces are used because parentheses here would declare a function instead of a reader. Empty
    // bytes give zero values, not one empty value.
    const SequentialReader empty{QByteArray()};
    EXPECT_EQ(empty.count(), 0);
}

// Round trip through a real file: a text with a comma, an empty text, and the smallest 32-bit
// integer, whose sign and ten digits must survive.
TEST(SequentialFile, WrittenValuesReadBack) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("round.ini");
    SequentialWriter writer;
    writer.text(QStringLiteral("교양, 전공")).text(QString()).number(-2147483648LL);
    // The error argument is optional, so save is called here without one.
    ASSERT_TRUE(writer.save(path));
    const SequentialReader reader = SequentialReader::fromFile(path);
    EXPECT_TRUE(reader.found());
    ASSERT_EQ(reader.count(), 3);
    EXPECT_EQ(reader.text(0), QStringLiteral("교양, 전공"));
    EXPECT_EQ(reader.text(1), QString());
    EXPECT_EQ(reader.integer(2), -2147483648LL);
}

} // namespace
