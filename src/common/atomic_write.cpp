#include "common/atomic_write.h"

#include <QDir>
#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* why,
                         std::optional<QFileDevice::Permissions> permissions) {
    return writeFileAtomically(
        path, [&bytes](QIODevice& file, QString*) { return file.write(bytes) == bytes.size(); },
        why, permissions);
}

bool writeFileAtomically(const QString& path,
                         const std::function<bool(QIODevice& file, QString* why)>& write,
                         QString* why, std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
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
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

QString fileNotSavedText(const QString& path, const QString& why) {
    return QStringLiteral("%1 파일을 저장하지 못했습니다. %2")
        .arg(QDir::toNativeSeparators(path), why);
}
