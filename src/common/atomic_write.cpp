#include "common/atomic_write.h"

#include <QDir>
#include <QSaveFile>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// Passes what is written on to `file`, keeping the reason of the first write that fails.
// Qt's own file writing drops the reason of a write that stops part way (a full disk, a
// file-size limit): it reports the bytes that went and no error, which leaves only Qt's
// "Unknown error" to say. So on Unix the bytes go out through write(2) here, and the reason
// is the errno of the call that failed, in the words Qt gives a refused permission.
class ReasonKeepingWriter final : public QIODevice {
public:
    explicit ReasonKeepingWriter(QFileDevice& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        if (failed_)
            return -1;
#ifdef Q_OS_UNIX
        for (qint64 written = 0; written < size;) {
            const ssize_t step = ::write(file_.handle(), data + written, size_t(size - written));
            if (step >= 0) {
                written += step;
                continue;
            }
            const int error = errno;
            if (error != EINTR)
                return fail(qt_error_string(error));
        }
        return size;
#else
        if (file_.write(data, size) == size)
            return size;
        return fail(file_.errorString());
#endif
    }

private:
    qint64 fail(const QString& reason) {
        failed_ = true;
        setErrorString(reason);
        return -1;
    }

    QFileDevice& file_;
    bool failed_ = false;
};

// Opens `file` and puts the content on it, flushed, without renaming it into place yet.
bool writeBeside(QSaveFile& file, const std::function<bool(QIODevice& file, QString* why)>& write,
                 QString* why, std::optional<QFileDevice::Permissions> permissions) {
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions))) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // A device's own failure is the cause of whatever its writer (an encoder) makes of it.
    // QSaveFile::commit() does not see an error of its own final flush (a full disk, a file
    // size limit) and would rename a cut file into place, so flush first.
    ReasonKeepingWriter device(file);
    QString writeError;
    if (!write(device, &writeError) || !file.flush()) {
        if (why)
            *why = device.failed()        ? device.errorString()
                   : writeError.isEmpty() ? file.errorString()
                                          : writeError;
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
