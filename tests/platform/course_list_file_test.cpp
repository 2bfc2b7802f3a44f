#include "common/course_list_file.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using testsupport::readBytes;

CourseListRow sampleRow(const QString& first, qint32 colour, qint32 stamp) {
    CourseListRow row;
    for (int c = 0; c < CourseListRow::CellCount; ++c)
        row.cells[c] = QStringLiteral("%1-%2").arg(first).arg(c + 1);
    row.data = {colour, 40, 1101, stamp};
    return row;
}

TEST(CourseListFile, KeepsAwkwardTextsAndExtremeNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CourseListRow awkward = sampleRow(QStringLiteral("x"), 0, 0);
    awkward.cells[0] = QStringLiteral("12.345-01");
    awkward.cells[1] = QStringLiteral("똠방각하\t\"인용\"\r\n둘째 줄\n셋째\\끝");
    awkward.cells[2] = QString();
    awkward.cells[6] = QStringLiteral("월5-2 화5,6,7");
    awkward.cells[13] = QStringLiteral("'작은따옴표' , 쉼표 {} [] 😀 \u0001");
    awkward.data = {std::numeric_limits<qint32>::min(), -1, std::numeric_limits<qint32>::max(),
                    20141};
    const QList<CourseListRow> rows{sampleRow(QStringLiteral("첫"), 0xE0E0E0, 20141), awkward,
                                    sampleRow(QStringLiteral("끝"), 0, 0)};
    const QString path = dir.filePath(QStringLiteral("시간표.tvl"));

    QString error;
    ASSERT_TRUE(courselistfile::save(path, rows, &error)) << error.toStdString();
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(
        bytes.startsWith(R"({"format":"tavelor-course-list","version":1,"rows":[{"cells":[)"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("똠방각하").toUtf8())) << "texts are plain UTF-8";

    const std::optional<QList<CourseListRow>> loaded = courselistfile::load(path, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_EQ(*loaded, rows);
}

TEST(CourseListFile, EmptyListRoundTrips) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
    ASSERT_TRUE(courselistfile::save(path, {}));
    const std::optional<QList<CourseListRow>> loaded = courselistfile::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isEmpty());
}

TEST(CourseListFile, MissingFileIsReported) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(courselistfile::load(dir.filePath(QStringLiteral("없음.tvl")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("없음.tvl")));
}

TEST(CourseListFile, SaveIntoMissingFolderFails) {
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/a.tvl"));
    EXPECT_FALSE(courselistfile::save(path, {sampleRow(QStringLiteral("a"), 1, 2)}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CourseListFile, FailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.tvl"));
    ASSERT_TRUE(courselistfile::save(path, {sampleRow(QStringLiteral("old"), 7, 20141)}));
    const QByteArray before = readBytes(path);

    QList<CourseListRow> big;
    for (int i = 0; i < 200; ++i)
        big.append(sampleRow(QStringLiteral("새 강의 %1").arg(i), i, 20142));
    QString error;
    bool saved = true;
    {
        testsupport::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.ok());
        saved = courselistfile::save(path, big, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QStringLiteral("저장하지 못했습니다"))) << error.toStdString();
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.tvl")})
        << "no half-written file is left beside it";
}

} // namespace
