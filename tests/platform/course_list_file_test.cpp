/*
 * Checks the course-list file functions in courselistfile: save and load, their memo-carrying
 * forms, and serialise and parseWithMemos on bytes without a file. Rows must come back equal in
 * every cell and number, written as JSON with texts in plain UTF-8, and a row's memo is written
 * only when it has one, so a list without memos has the bytes of a plain list. Limits on rows,
 * cell length, memo length and file size refuse reading and writing with the same reason. Failure
 * tests check what is left on disk: an old file intact with no partial file beside it, a damaged
 * file moved to the first free name, and folders or devices refused before any read.
 */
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

// Cells read "<first>-1" and onwards, so rows made with different first texts differ in every
// cell; sampleRow("a", 1, 2) has cells "a-1", "a-2"… and data {1, 40, 1101, 2}.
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
    // Tab, quotes, CR LF, a lone LF and a backslash must all survive JSON escaping and come back
    // unchanged.
    awkward.cells[1] = QStringLiteral("똠방각하\t\"인용\"\r\n둘째 줄\n셋째\\끝");
    awkward.cells[2] = QString();
    awkward.cells[6] = QStringLiteral("월5-2 화5,6,7");
    // An emoji outside the basic plane and the control character U+0001 test escaping past plain
    // text.
    awkward.cells[13] = QStringLiteral("'작은따옴표' , 쉼표 {} [] 😀 \u0001");
    // Both ends of the qint32 range and -1 must come back exactly.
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

// A timetable row may carry the memo of its course's blocks; rows without one are written as
// before, so files without memos stay as they were and read as rows without memos.
TEST(CourseListFile, MemosTravelWithTheirRowsAndAreOptional) {
    QTemporaryDir dir;
    const CourseListRow plain = sampleRow(QStringLiteral("a"), 1, 20141);
    const CourseListRow noted = sampleRow(QStringLiteral("b"), 2, 20141);
    // An empty memo means the row has none.
    const QList<courselistfile::MemoRow> rows{{plain, {}},
                                              {noted, QStringLiteral("중간고사 \"4/21\"")}};
    const QString path = dir.filePath(QStringLiteral("memo.tvl"));
    QString error;
    ASSERT_TRUE(courselistfile::saveWithMemos(path, rows, &error)) << error.toStdString();
    EXPECT_EQ(courselistfile::loadWithMemos(path, &error), rows) << error.toStdString();
    // A plain load still reads a file with memos and drops them.
    EXPECT_EQ(courselistfile::load(path), QList<CourseListRow>({plain, noted}));
    // Only the row with a memo writes a "memo" key.
    EXPECT_EQ(readBytes(path).count("\"memo\""), 1);

    // Without memos the bytes are those of a plain list.
    EXPECT_EQ(courselistfile::serialiseWithMemos({{plain, {}}}),
              courselistfile::serialise({plain}));
    // Reading a plain list with memos gives each row an empty memo.
    const auto read = courselistfile::parseWithMemos(courselistfile::serialise({plain, noted}));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, QList<courselistfile::MemoRow>({{plain, {}}, {noted, {}}}));
}

// The limits count characters, as their messages say: a character outside the basic plane
// is one, though it takes two UTF-16 units.
TEST(CourseListFile, LimitsCountCharacters) {
    // U+1F600 is one character but two UTF-16 units, so 5,001 of them take 10,002 units yet stay
    // under a limit of 10,000 characters.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString atLimit = emoji.repeated(courselistfile::MaxCellLength);
    const QString overLimit = emoji.repeated(courselistfile::MaxCellLength + 1);
    CourseListRow row = sampleRow(QStringLiteral("a"), 1, 2);
    const struct {
        const char* name;
        QString cell;
        QString memo;
        QString refusal; // empty: read and written as they are
    } cases[] = {
        {"5,001 emoji in a memo", row.cells[1], emoji.repeated(5001), {}},
        {"10,000 emoji in a memo", row.cells[1], atLimit, {}},
        {"10,000 emoji in a cell", atLimit, {}, {}},
        {"10,001 emoji in a memo", row.cells[1], overLimit,
         QStringLiteral("1번째 행의 메모가 너무 깁니다. 메모는 10,000자를 넘을 수 없습니다.")},
        {"10,001 emoji in a cell",
         overLimit,
         {},
         QStringLiteral("1번째 행의 2번째 칸이 너무 깁니다. 한 칸은 10,000자를 넘을 수 없습니다.")},
    };
    const QTemporaryDir dir;
    // Each case runs through saveWithMemos, whose error ends with the reason after a prefix, and
    // through parseWithMemos on the serialised bytes, whose error is the reason alone;
    // serialiseWithMemos itself refuses nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row.cells[1] = c.cell;
        const QList<courselistfile::MemoRow> rows{{row, c.memo}};
        const QString path = dir.filePath(QStringLiteral("limits.tvl"));
        QString error;
        EXPECT_EQ(courselistfile::saveWithMemos(path, rows, &error), c.refusal.isEmpty());
        // An empty reason ends every string, so accepted cases only need the save to succeed.
        EXPECT_TRUE(error.endsWith(c.refusal)) << error.toStdString();
        // Cleared so the parse error is judged on its own.
        error.clear();
        const auto read =
            courselistfile::parseWithMemos(courselistfile::serialiseWithMemos(rows), &error);
        EXPECT_EQ(read.has_value(), c.refusal.isEmpty());
        EXPECT_EQ(error, c.refusal);
        if (read) {
            EXPECT_EQ(*read, rows);
        }
    }
}

TEST(CourseListFile, MemoOfAnotherShapeIsRefused) {
    const QByteArray row = courselistfile::serialise({sampleRow(QStringLiteral("a"), 1, 2)});
    // One character over the cell limit also exceeds the memo limit, as the 10,000 in the message
    // shows.
    const QString longMemo = QString(courselistfile::MaxCellLength + 1, QChar(u'x'));
    const struct {
        QByteArray memo;
        QString reason;
    } cases[] = {
        {"3", QStringLiteral("1번째 행의 메모가 글이 아닙니다.")},
        {"null", QStringLiteral("1번째 행의 메모가 글이 아닙니다.")},
        {"\"" + longMemo.toUtf8() + "\"",
         QStringLiteral("1번째 행의 메모가 너무 깁니다. 메모는 10,000자를 넘을 수 없습니다.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo.left(10).toStdString());
        QByteArray bytes = row;
        // The memo key is spliced in just before the last row object and the file close, so only
        // its value differs from a valid file.
        bytes.replace("]}]}", "],\"memo\":" + c.memo + "}]}");
        QString error;
        EXPECT_FALSE(courselistfile::parseWithMemos(bytes, &error));
        EXPECT_EQ(error, c.reason);
    }
    QString error;
    // The memo is refused before writing, with the same reason at the end of the error.
    EXPECT_FALSE(courselistfile::saveWithMemos(QDir::temp().filePath(QStringLiteral("never.tvl")),
                                               {{sampleRow(QStringLiteral("a"), 1, 2), longMemo}},
                                               &error));
    EXPECT_TRUE(error.endsWith(
        QStringLiteral("1번째 행의 메모가 너무 깁니다. 메모는 10,000자를 넘을 수 없습니다.")))
        << error.toStdString();
}

TEST(CourseListFile, EmptyListRoundTrips) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
    // An empty list saves and loads as an empty list, not as a failure.
    ASSERT_TRUE(courselistfile::save(path, {}));
    const std::optional<QList<CourseListRow>> loaded = courselistfile::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isEmpty());
}

TEST(CourseListFile, MissingFileIsReported) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(courselistfile::load(dir.filePath(QStringLiteral("없음.tvl")), &error));
    // The error names the missing file.
    EXPECT_TRUE(error.contains(QStringLiteral("없음.tvl")));
}

TEST(CourseListFile, SaveIntoMissingFolderFails) {
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/a.tvl"));
    EXPECT_FALSE(courselistfile::save(path, {sampleRow(QStringLiteral("a"), 1, 2)}, &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed save creates nothing at the target path.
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
        // testsupport::FileSizeLimit is held only around this save; the 200-row list is far above
        // 1,024 bytes.
        testsupport::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.ok());
        saved = courselistfile::save(path, big, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QStringLiteral("저장하지 못했습니다"))) << error.toStdString();
    EXPECT_EQ(readBytes(path), before);
    // Only old.tvl remains, so no partial output is left next to the kept file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.tvl")})
        << "no half-written file is left beside it";
}

} // namespace

namespace {

// One list just past a single limit, with the reason load and save must give for it.
struct LimitCase {
    const char* what;
    QList<CourseListRow> rows;
    QString reason;
};

QList<CourseListRow> rowsOf(int count, int cellLength) {
    CourseListRow row = sampleRow(QStringLiteral("r"), 0, 20141);
    for (QString& cell : row.cells)
        cell = QString(cellLength, QChar(u'가'));
    return QList<CourseListRow>(count, row);
}

// Lists just past each limit; the lists at the limits read and write.
std::vector<LimitCase> limitCases() {
    QList<CourseListRow> longCell = rowsOf(3, 5);
    // The third row's second cell goes one past the limit; the message counts rows and cells from
    // 1.
    longCell[2].cells[1] = QString(courselistfile::MaxCellLength + 1, QChar(u'x'));
    // The size case is 120 × 14 × 1,000 × 3 = 5,040,000 bytes, above 4 MB while rows and cells
    // stay within their limits.
    return {
        {"rows", rowsOf(courselistfile::MaxRows + 1, 5),
         QStringLiteral("행이 너무 많습니다. 강의 목록 파일은 300행을 넘을 수 없습니다.")},
        {"cell", longCell,
         QStringLiteral("3번째 행의 2번째 칸이 너무 깁니다. 한 칸은 10,000자를 넘을 수 "
                        "없습니다.")},
        // 14 cells of 1,000 three-byte characters a row: about 5 MB.
        {"size", rowsOf(120, 1000),
         QStringLiteral("파일이 너무 큽니다. 강의 목록 파일은 4 MB를 넘을 수 없습니다.")},
    };
}

TEST(CourseListFile, ListsBeyondTheLimitsAreNeitherReadNorWritten) {
    QTemporaryDir dir;
    for (const LimitCase& c : limitCases()) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("%1.tvl").arg(c.what));
        // serialise writes over-limit lists without checking, so load's refusal is tested on a
        // real file.
        testsupport::writeBytes(path, courselistfile::serialise(c.rows));
        QString error;
        EXPECT_FALSE(courselistfile::load(path, &error));
        // The load error is the path in native separators followed by the reason.
        EXPECT_EQ(error, QStringLiteral("%1 파일은 올바른 강의 목록 파일이 아닙니다. %2")
                             .arg(QDir::toNativeSeparators(path), c.reason));

        const QString saved = dir.filePath(QStringLiteral("%1-saved.tvl").arg(c.what));
        EXPECT_FALSE(courselistfile::save(saved, c.rows, &error));
        EXPECT_TRUE(error.endsWith(c.reason)) << error.toStdString();
        // A refused save creates no file.
        EXPECT_FALSE(QFile::exists(saved));
    }
}

TEST(CourseListFile, ListsAtTheLimitsRoundTrip) {
    QTemporaryDir dir;
    // Exactly MaxRows rows with one cell of exactly MaxCellLength: both limits include their
    // bound.
    QList<CourseListRow> rows = rowsOf(courselistfile::MaxRows, 5);
    rows[0].cells[1] = QString(courselistfile::MaxCellLength, QChar(u'x'));
    const QString path = dir.filePath(QStringLiteral("full.tvl"));
    QString error;
    ASSERT_TRUE(courselistfile::save(path, rows, &error)) << error.toStdString();
    EXPECT_EQ(courselistfile::load(path, &error), rows) << error.toStdString();
}

// A file that could not be read moves to the first name beside it that says so and is free;
// copies kept earlier stay as they were.
TEST(CourseListFile, SetAsideKeepsTheFileUnderTheFirstFreeNameBesideIt) {
    const struct {
        const char* what;
        QStringList earlier;
        const char* keptAs;
    } cases[] = {
        {"no earlier copy", {}, "Tavelor.fav.damaged"},
        {"one earlier copy", {"Tavelor.fav.damaged"}, "Tavelor.fav.damaged-2"},
        {"two earlier copies",
         {"Tavelor.fav.damaged", "Tavelor.fav.damaged-2"},
         "Tavelor.fav.damaged-3"},
        {"a gap in the numbers", {"Tavelor.fav.damaged-2"}, "Tavelor.fav.damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
        // Cut-off JSON, which load cannot read.
        const QByteArray damaged = QByteArrayLiteral("{\"format\":\"tavelor-course-list\",\"ver");
        testsupport::writeBytes(path, damaged);
        for (const QString& name : c.earlier)
            testsupport::writeBytes(dir.filePath(name), name.toUtf8());
        const QString keptAs = dir.filePath(QString::fromUtf8(c.keptAs));
        // The copy name is ".damaged" when free, then "-2", "-3" and so on; with only "-2" present
        // the unnumbered name is free and chosen.
        EXPECT_EQ(courselistfile::damagedCopyPath(path), keptAs);

        QString error;
        EXPECT_TRUE(courselistfile::setAside(path, &error)) << error.toStdString();

        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(readBytes(keptAs), damaged);
        for (const QString& name : c.earlier)
            EXPECT_EQ(readBytes(dir.filePath(name)), name.toUtf8()) << name.toStdString();
        // One more file than the earlier copies: the original moved and nothing was copied.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.earlier.size() + 1);
    }
}

TEST(CourseListFile, SetAsideWithNothingThereKeepsNothing) {
    QTemporaryDir dir;
    QString error;
    // With no file at the path, setAside succeeds and creates nothing.
    EXPECT_TRUE(courselistfile::setAside(dir.filePath(QStringLiteral("Tavelor.fav")), &error));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A name one step too long for the file system cannot take the copy's suffix: the file stays
// where it was, and the reason names both names.
TEST(CourseListFile, SetAsideThatFailsLeavesTheFileWhereItWas) {
    QTemporaryDir dir;
    // A 250-character name plus the copy's suffix passes the 255-byte name limit of common file
    // systems, so the move fails.
    const QString path = dir.filePath(QString(250, u'f'));
    testsupport::writeBytes(path, "damaged");
    QString error;

    EXPECT_FALSE(courselistfile::setAside(path, &error));

    EXPECT_EQ(readBytes(path), QByteArray("damaged"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString(250, u'f')});
    // The error starts with both names in native separators; the system's reason may follow.
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("%1 파일을 %2 파일로 옮겨 보관하지 못했습니다. ")
                             .arg(QDir::toNativeSeparators(path),
                                  QDir::toNativeSeparators(courselistfile::damagedCopyPath(path)))))
        << error.toStdString();
}

// A device without end, or a folder, is no file to read: refused before any read.
TEST(CourseListFile, DevicesAndFoldersAreRefusedAsNoFile) {
    QTemporaryDir dir;
    QStringList paths{dir.path()};
    // The folder is checked everywhere, /dev/zero only where it exists.
    if (QFile::exists(QStringLiteral("/dev/zero")))
        paths << QStringLiteral("/dev/zero");
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(courselistfile::load(path, &error));
        // A folder and an endless device get the same refusal, given before any read.
        EXPECT_EQ(error, QStringLiteral("%1 파일을 열지 못했습니다. 일반 파일이 아닙니다.")
                             .arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace
