/*
 * Reads and writes the settings files one value a line. readSettingsFile is the one bounded read.
 * SequentialReader cuts its bytes into lines once and decodes a line only when it is asked for as
 * a text or an integer. SequentialWriter appends each value with CR LF and keeps its first error;
 * later texts are skipped, and content, save and saveAll then refuse. saveAll hands every file,
 * its new bytes and its present content to writeFilesAtomically in one call.
 */
#include "common/sequential_file.h"

#include "common/atomic_write.h"

#include "common/cp949.h"
#include "common/regular_file.h"

#include <QFile>

namespace {
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
}

std::optional<QByteArray> readSettingsFile(const QString& path, bool* found) {
    QFile file(path);
    const FileOpening opening = openRegularFile(file);
    // Something that is not a file is there all the same: a damaged file.
    if (found)
        *found = opening != FileOpening::Failed;
    if (opening != FileOpening::Opened)
        return std::nullopt;
    // One byte past the limit tells a file at the limit from a larger one.
    const QByteArray bytes = file.read(MaxSettingsFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxSettingsFileBytes)
        return std::nullopt;
    return bytes;
}

SequentialWriter& SequentialWriter::text(const QString& value) {
    // Only the first error is kept; later texts add nothing.
    if (!error_.isEmpty())
        return *this;
    // A line break would split one value into two lines and shift every value after it.
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        error_ = QStringLiteral("줄바꿈이 들어 있는 글은 설정 파일에 저장할 수 없습니다.");
        return *this;
    }
    const std::optional<QByteArray> encoded = cp949::encode(value);
    if (!encoded) {
        error_ = QStringLiteral("\"%1\"에는 설정 파일에 저장할 수 없는 글자가 들어 있습니다.")
                     .arg(value);
        return *this;
    }
    // The quotes are added around the encoded bytes without escaping anything inside.
    bytes_ += '"' + *encoded + '"' + kLineEnd;
    return *this;
}

SequentialWriter& SequentialWriter::number(qint64 value) {
    bytes_ += QByteArray::number(value) + kLineEnd;
    return *this;
}

std::optional<QByteArray> SequentialWriter::content() const {
    if (!error_.isEmpty())
        return std::nullopt;
    return bytes_;
}

bool SequentialWriter::save(const QString& path, QString* error) const {
    auto fail = [&](const QString& why) {
        if (error)
            *error = fileNotSavedText(path, why);
        return false;
    };
    if (!error_.isEmpty())
        return fail(error_);
    QString why;
    if (!writeFileAtomically(path, bytes_, &why))
        return fail(why);
    return true;
}

bool SequentialWriter::saveAll(const QList<std::pair<QString, SequentialWriter>>& files,
                               QString* error) {
    QList<FileReplacement> replacements;
    for (const auto& [path, writer] : files) {
        // One unwritable writer stops the whole set before any file is touched.
        if (!writer.error_.isEmpty()) {
            if (error)
                *error = fileNotSavedText(path, writer.error_);
            return false;
        }
        // Each replacement carries the file's present content as readSettingsFile gives it,
        // nullopt when there is none to read.
        replacements.append({path, writer.bytes_, readSettingsFile(path)});
    }
    QString failedPath;
    QString why;
    if (writeFilesAtomically(replacements, &failedPath, &why))
        return true;
    if (error)
        *error = fileNotSavedText(failedPath, why);
    return false;
}

SequentialReader SequentialReader::fromFile(const QString& path) {
    bool found = false;
    const std::optional<QByteArray> content = readSettingsFile(path, &found);
    // A missing or unreadable file gives empty content and so zero lines. found_ is set afterwards
    // because the constructor sets it to true.
    SequentialReader reader(content.value_or(QByteArray()));
    reader.found_ = found;
    return reader;
}

SequentialReader::SequentialReader(const QByteArray& content) : found_(true) {
    // Code page 949 never uses the bytes of CR and LF inside a character, so the
    // lines can be cut before decoding. A bare LF is taken as a line end too.
    QList<QByteArray> lines = content.split('\n');
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "". The trailing empty piece is dropped, so
    // count() is 2; empty content gives 0.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines_.append(line);
    }
}

std::optional<QString> SequentialReader::text(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    QByteArray line = lines_[index];
    // `"ab"c"` gives `ab"c`. A line holding only one quote gives an empty text.
    if (line.startsWith('"')) {
        // Everything between the first and the last quote, so a quote inside a text
        // written unchanged comes back too.
        line.remove(0, 1);
        if (line.endsWith('"'))
            line.chop(1);
    } else {
        line = line.trimmed();
    }
    return cp949::decode(line);
}

std::optional<qint64> SequentialReader::integer(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    QByteArray line = lines_[index].trimmed();
    // A quoted number is accepted too: `" 12 "` gives 12.
    if (line.size() >= 2 && line.startsWith('"') && line.endsWith('"'))
        line = line.mid(1, line.size() - 2).trimmed();
    bool ok = false;
    // Fails on an empty line or a fraction such as "1.5", giving nullopt.
    const qint64 value = line.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}
