#include "common/atomic_write.h"

#include <QDir>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace {

// Opens `file` and puts the content on it, flushed, without renaming it into place yet.
bool writeBeside(QSaveFile& file, const std::function<bool(QIODevice& file, QString* why)>& write,
                 QString* why, std::optional<QFileDevice::Permissions> permissions) {
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions))) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // QSaveFile::commit() does not see an error of its own final flush (a full disk, a
    // file size limit) and would rename a cut file into place, so flush first.
    QString writeError;
    if (!write(file, &writeError) || !file.flush()) {
        if (why)
            *why = writeError.isEmpty() ? file.errorString() : writeError;
        file.cancelWriting();
        return false;
    }
    return true;
}

bool writeBytes(QIODevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size();
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* why,
                         std::optional<QFileDevice::Permissions> permissions) {
    return writeFileAtomically(
        path, [&bytes](QIODevice& file, QString*) { return writeBytes(file, bytes); }, why,
        permissions);
}

bool writeFileAtomically(const QString& path,
                         const std::function<bool(QIODevice& file, QString* why)>& write,
                         QString* why, std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
    if (!writeBeside(file, write, why, permissions))
        return false;
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool writeFilesAtomically(const QList<FileReplacement>& files, QString* failedPath, QString* why) {
    auto fail = [&](const QString& path, const QString& reason) {
        if (failedPath)
            *failedPath = path;
        if (why)
            *why = reason;
        return false;
    };
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileReplacement& file : files) {
        written.push_back(std::make_unique<QSaveFile>(file.path));
        QString reason;
        const auto write = [&file](QIODevice& device, QString*) {
            return writeBytes(device, file.bytes);
        };
        if (!writeBeside(*written.back(), write, &reason, std::nullopt)) {
            for (auto& other : written)
                other->cancelWriting();
            return fail(file.path, reason);
        }
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i]->commit())
            continue;
        const QString reason = written[i]->errorString();
        for (size_t later = i + 1; later < written.size(); ++later)
            written[later]->cancelWriting();
        for (size_t earlier = 0; earlier < i; ++earlier) {
            const FileReplacement& file = files.at(qsizetype(earlier));
            if (file.previous)
                writeFileAtomically(file.path, *file.previous, nullptr);
            else
                QFile::remove(file.path);
        }
        return fail(files.at(qsizetype(i)).path, reason);
    }
    return true;
}

QString fileNotSavedText(const QString& path, const QString& why) {
    return QStringLiteral("%1 파일을 저장하지 못했습니다. %2")
        .arg(QDir::toNativeSeparators(path), why);
}
