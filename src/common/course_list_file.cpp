/*
 * Reads and writes the course-list JSON files. Rows are checked against the size, row and length
 * limits both when parsed and before saving, so a list that loading would refuse is never written.
 * Saving builds the text with serialiseWithMemos and hands it to writeFileAtomically; loading
 * opens through openRegularFile, reads at most one byte past the size limit and gives the bytes to
 * parseDocument, which returns either the rows or one reason for refusal. The functions for plain
 * rows wrap the memo-aware ones, adding empty memos or dropping them. forget, damagedCopyPath and
 * setAside deal with files that must go away or could not be read.
 */
#include "common/course_list_file.h"

#include "common/atomic_write.h"
#include "common/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <limits>

namespace courselistfile {

namespace {

// The tag and version that serialiseWithMemos writes first and parseDocument demands exactly.
const QString kFormat = QStringLiteral("tavelor-course-list");
constexpr int kVersion = 1;

// True only when the object holds every key of `keys` and nothing else: equal sizes plus each
// object key found in the set rule out both missing and extra keys.
bool hasExactKeys(const QJsonObject& object, const QSet<QString>& keys) {
    if (object.size() != keys.size())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!keys.contains(it.key()))
            return false;
    }
    return true;
}

// A JSON number that is a whole number within 32 bits.
std::optional<qint32> toInt32(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Rejects NaN, infinities and fractions: 3.0 passes as 3, while 2.5 and 2147483648 are
    // refused; -2147483648 is kept because both bounds are inclusive.
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number < double(std::numeric_limits<qint32>::min()) ||
        number > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(number);
}

// The limit is shown in whole megabytes: 4 * 1024 * 1024 bytes divided by 1024 * 1024 gives 4.
QString tooLarge() {
    return QStringLiteral("파일이 너무 큽니다. 강의 목록 파일은 %1 MB를 넘을 수 없습니다.")
        .arg(MaxFileBytes / (1024 * 1024));
}

QString tooManyRows() {
    return QStringLiteral("행이 너무 많습니다. 강의 목록 파일은 %1행을 넘을 수 없습니다.")
        .arg(MaxRows);
}

QString tooLongCell(qsizetype row, int cell) {
    // Clearing the C locale's number options turns group separators on, so the limit reads 10,000
    // in the message; the row and the cell are counted from 1.
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions({});
    return QStringLiteral("%1번째 행의 %2번째 칸이 너무 깁니다. 한 칸은 %3자를 넘을 수 없습니다.")
        .arg(row + 1)
        .arg(cell + 1)
        .arg(grouped.toString(MaxCellLength));
}

// Why `rows` go beyond the limits; empty when they do not.
QString beyondLimits(const QList<MemoRow>& rows) {
    // Applies the same row, cell and memo limits that parseDocument applies, and reports only the
    // first place that breaks them.
    if (rows.size() > MaxRows)
        return tooManyRows();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < CourseListRow::CellCount; ++c) {
            if (characterCount(rows[r].row.cells[c]) > MaxCellLength)
                return tooLongCell(r, c);
        }
        if (characterCount(rows[r].memo) > MaxCellLength)
            return tooLongMemo(r);
    }
    return {};
}

// The reason a document is refused, or the rows it holds.
struct Parsed {
    QList<MemoRow> rows;
    // Empty when the document is accepted. parseWithMemos tests this, not `rows`, to tell success,
    // because an accepted list may have no rows.
    QString reason;
};

Parsed parseDocument(const QByteArray& bytes) {
    auto refuse = [](const QString& reason) { return Parsed{{}, reason}; };
    // The size is checked before any JSON parsing, so an oversized document costs no parsing time.
    if (bytes.size() > MaxFileBytes)
        return refuse(tooLarge());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // A top level that is valid JSON but not an object is refused here, just like malformed text.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuse(QStringLiteral("JSON 문서가 아닙니다."));
    const QJsonObject top = document.object();
    if (top.value(QStringLiteral("format")).toString() != kFormat)
        return refuse(QStringLiteral("강의 목록 파일의 표시가 없습니다."));
    const QJsonValue version = top.value(QStringLiteral("version"));
    // A missing or non-integer version becomes nullopt, which compares unequal to kVersion. Format
    // and version are checked before the key set, so a file of another version is refused for its
    // version even when its keys differ.
    if (toInt32(version) != kVersion)
        return refuse(QStringLiteral("이 버전의 프로그램이 읽을 수 없는 파일 버전입니다."));
    if (!hasExactKeys(
            top, {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("rows")}) ||
        !top.value(QStringLiteral("rows")).isArray())
        return refuse(QStringLiteral("파일의 구성이 올바르지 않습니다."));

    const QJsonArray rows = top.value(QStringLiteral("rows")).toArray();
    // The row count is checked before any row is read, so no more than MaxRows rows are ever
    // examined.
    if (rows.size() > MaxRows)
        return refuse(tooManyRows());
    Parsed parsed;
    parsed.rows.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString where = QStringLiteral("%1번째 행").arg(r + 1);
        // A row that is not an object converts to an empty object here; the isObject test below
        // still refuses it.
        const QJsonObject row = rows.at(r).toObject();
        const bool hasMemo = row.contains(QStringLiteral("memo"));
        // The set of allowed keys depends on whether this row has a memo, so a memo is optional
        // but any other extra key is refused.
        QSet<QString> keys{QStringLiteral("cells"), QStringLiteral("data")};
        if (hasMemo)
            keys.insert(QStringLiteral("memo"));
        if (!rows.at(r).isObject() || !hasExactKeys(row, keys) ||
            !row.value(QStringLiteral("cells")).isArray() ||
            !row.value(QStringLiteral("data")).isArray())
            return refuse(QStringLiteral("%1의 구성이 올바르지 않습니다.").arg(where));
        const QJsonArray cells = row.value(QStringLiteral("cells")).toArray();
        const QJsonArray data = row.value(QStringLiteral("data")).toArray();
        if (cells.size() != CourseListRow::CellCount)
            return refuse(QStringLiteral("%1의 칸이 %2개가 아닙니다.")
                              .arg(where)
                              .arg(CourseListRow::CellCount));
        if (data.size() != CourseListRow::DataCount)
            return refuse(QStringLiteral("%1의 숫자가 %2개가 아닙니다.")
                              .arg(where)
                              .arg(CourseListRow::DataCount));
        CourseListRow out;
        for (int c = 0; c < CourseListRow::CellCount; ++c) {
            if (!cells.at(c).isString())
                return refuse(
                    QStringLiteral("%1의 %2번째 칸이 글이 아닙니다.").arg(where).arg(c + 1));
            out.cells[c] = cells.at(c).toString();
            // Each cell is measured as soon as it is read, so the first cell that is too long ends
            // parsing.
            if (characterCount(out.cells[c]) > MaxCellLength)
                return refuse(tooLongCell(r, c));
        }
        for (int d = 0; d < CourseListRow::DataCount; ++d) {
            const std::optional<qint32> number = toInt32(data.at(d));
            if (!number)
                return refuse(QStringLiteral("%1의 %2번째 숫자가 32비트 정수가 아닙니다.")
                                  .arg(where)
                                  .arg(d + 1));
            out.data[d] = *number;
        }
        // A row without a memo field keeps an empty memo, and a memo field holding an empty string
        // gives the same result.
        QString memo;
        if (hasMemo) {
            const QJsonValue value = row.value(QStringLiteral("memo"));
            if (!value.isString())
                return refuse(QStringLiteral("%1의 메모가 글이 아닙니다.").arg(where));
            memo = value.toString();
            if (characterCount(memo) > MaxCellLength)
                return refuse(tooLongMemo(r));
        }
        parsed.rows.append({out, memo});
    }
    return parsed;
}

// Puts the path, written with the platform's separators, in front of the reason; only load uses
// this.
QString refusal(const QString& path, const QString& reason) {
    return QStringLiteral("%1 파일은 올바른 강의 목록 파일이 아닙니다. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

// Counts code units, minus one for each high surrogate followed directly by a low one, and skips
// that low one so it cannot start another pair: "a😀" is 3 units, the pair at 1 and 2 is found, and
// 2 is returned. A lone surrogate counts as one.
qsizetype characterCount(const QString& text) {
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

QString tooLongMemo(qsizetype row) {
    QLocale grouped = QLocale::c();
    // As in tooLongCell, the limit is shown with a group separator and the row is counted from 1.
    grouped.setNumberOptions({});
    return QStringLiteral("%1번째 행의 메모가 너무 깁니다. 메모는 %2자를 넘을 수 없습니다.")
        .arg(row + 1)
        .arg(grouped.toString(MaxCellLength));
}

QList<MemoRow> withoutMemos(const QList<CourseListRow>& rows) {
    QList<MemoRow> out;
    out.reserve(rows.size());
    for (const CourseListRow& row : rows)
        out.append({row, {}});
    return out;
}

// Taken by value so that each row can be moved out of the list.
QList<CourseListRow> rowsOnly(QList<MemoRow> rows) {
    QList<CourseListRow> out;
    out.reserve(rows.size());
    for (MemoRow& row : rows)
        out.append(std::move(row.row));
    return out;
}

// The output equals that of a list whose memos are all empty, because an empty memo writes no
// field.
QByteArray serialise(const QList<CourseListRow>& rows) {
    return serialiseWithMemos(withoutMemos(rows));
}

QByteArray serialiseWithMemos(const QList<MemoRow>& rows) {
    // Written by hand around the rows so the format tag and version come first.
    QByteArray out = R"({"format":")" + kFormat.toUtf8() + R"(","version":)" +
                     QByteArray::number(kVersion) + R"(,"rows":[)";
    // Each row is written as its own compact JSON object and the rows are joined by commas, so
    // cells, data and memo get JSON escaping while the fixed frame around them stays as written.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray cells;
        for (const QString& cell : rows[r].row.cells)
            cells.append(cell);
        QJsonArray data;
        for (qint32 number : rows[r].row.data)
            data.append(qint64(number));
        QJsonObject row{{QStringLiteral("cells"), cells}, {QStringLiteral("data"), data}};
        // Only a non-empty memo is written, so a row without a memo reads back with no memo field
        // and an empty memo.
        if (!rows[r].memo.isEmpty())
            row.insert(QStringLiteral("memo"), rows[r].memo);
        if (r > 0)
            out += ',';
        out += QJsonDocument(row).toJson(QJsonDocument::Compact);
    }
    return out + "]}";
}

std::optional<QList<CourseListRow>> parse(const QByteArray& bytes, QString* error) {
    std::optional<QList<MemoRow>> rows = parseWithMemos(bytes, error);
    if (!rows)
        return std::nullopt;
    return rowsOnly(std::move(*rows));
}

std::optional<QList<MemoRow>> parseWithMemos(const QByteArray& bytes, QString* error) {
    Parsed parsed = parseDocument(bytes);
    // The reason, not the number of rows, decides failure; `error` is left untouched on success.
    if (!parsed.reason.isEmpty()) {
        if (error)
            *error = parsed.reason;
        return std::nullopt;
    }
    return std::move(parsed.rows);
}

bool save(const QString& path, const QList<CourseListRow>& rows, QString* error) {
    return saveWithMemos(path, withoutMemos(rows), error);
}

bool saveWithMemos(const QString& path, const QList<MemoRow>& rows, QString* error) {
    // Every failure message goes through fileNotSavedText with the path, whichever step failed.
    auto fail = [&](const QString& why) {
        if (error)
            *error = fileNotSavedText(path, why);
        return false;
    };
    // The limits are checked first, so nothing beyond them reaches the disk.
    if (const QString beyond = beyondLimits(rows); !beyond.isEmpty())
        return fail(beyond);
    const QByteArray bytes = serialiseWithMemos(rows);
    // A list within the limits can still be too big: 300 rows of 14 cells at 10,000 characters is
    // 42,000,000 characters, far beyond 4 MB, so the serialised size is checked as well.
    if (bytes.size() > MaxFileBytes)
        return fail(tooLarge());
    QString why;
    if (!writeFileAtomically(path, bytes, &why))
        return fail(why);
    return true;
}

std::optional<QList<CourseListRow>> load(const QString& path, QString* error) {
    std::optional<QList<MemoRow>> rows = loadWithMemos(path, error);
    if (!rows)
        return std::nullopt;
    return rowsOnly(std::move(*rows));
}

std::optional<QList<MemoRow>> loadWithMemos(const QString& path, QString* error) {
    QFile file(path);
    QString why;
    // Any outcome other than Opened is reported with the reason openRegularFile gives.
    if (openRegularFile(file, &why) != FileOpening::Opened) {
        if (error)
            *error = QStringLiteral("%1 파일을 열지 못했습니다. %2")
                         .arg(QDir::toNativeSeparators(path), why);
        return std::nullopt;
    }
    // Never more than one byte past the limit, also from a device without end.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    // Reading one byte past the limit lets parseDocument see that the file is too large and refuse
    // it as such, instead of parsing a document that was cut off. A read error stops here with the
    // device's message.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("%1 파일을 읽지 못했습니다. %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    QString reason;
    // Parse errors are wrapped by refusal with the path; open and read errors above use their own
    // wording.
    std::optional<QList<MemoRow>> rows = parseWithMemos(bytes, &reason);
    if (!rows && error)
        *error = refusal(path, reason);
    return rows;
}

bool forget(const QString& path, QString* error) {
    // A missing path counts as forgotten. When the removal fails, the file is replaced by a saved
    // empty list, and only when that save fails too is false returned with `error` set.
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    return save(path, {}, error);
}

QString damagedCopyPath(const QString& path) {
    // The suffix numbers start at 2 and are added to the plain ".damaged" name, so the names tried
    // are ".damaged", ".damaged-2", ".damaged-3" and so on.
    const QString first = path + QStringLiteral(".damaged");
    QString copy = first;
    // A link that leads nowhere still holds its name.
    for (int n = 2; QFileInfo(copy).exists() || QFileInfo(copy).isSymLink(); ++n)
        copy = first + QStringLiteral("-%1").arg(n);
    return copy;
}

bool setAside(const QString& path, QString* error) {
    // Only a file is moved; a missing path, a folder or any other non-file entry gives true with
    // nothing done.
    if (!QFileInfo(path).isFile())
        return true;
    const QString copy = damagedCopyPath(path);
    // A rename never replaces a file that is there.
    QFile file(path);
    // If a file appears at `copy` after damagedCopyPath chose it, the rename fails and the
    // original stays where it is.
    if (file.rename(copy))
        return true;
    if (error)
        *error = QStringLiteral("%1 파일을 %2 파일로 옮겨 보관하지 못했습니다. %3")
                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy),
                          file.errorString());
    return false;
}

} // namespace courselistfile
