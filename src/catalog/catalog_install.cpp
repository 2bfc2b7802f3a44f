/*
 * Installs a packaged track catalog by copying it into a temporary file beside the target,
 * validating the copy, stamping its last load record with the install time, and renaming it over
 * the target. A failed step returns an InstallFailure, and its text names the problem and adds
 * that the old catalog is unchanged. On an early return the QTemporaryFile removes its copy, so
 * the target is never touched until the rename.
 */
#include "catalog/catalog_install.h"

#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_stamp.h"
#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "catalog/statement.h"
#include "common/data_folder.h"
#include "common/local_date_text.h"
#include "platform/system_clock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace catalog {

namespace {

const QString Unchanged =
    QStringLiteral("\r\n\r\n기존 수강편람과 관심 강의 목록은 바뀌지 않았습니다.");

InstallFailure failure(InstallProblem problem, const QString& sourceName) {
    QString text;
    switch (problem) {
    case InstallProblem::PackagedMissing:
        text = QStringLiteral("선택하신 계열의 수강편람 파일(%1)이 데이터 폴더에 없습니다.")
                   .arg(sourceName);
        break;
    case InstallProblem::PackagedDamaged:
        text = QStringLiteral("선택하신 계열의 수강편람 파일(%1)이 올바르지 않습니다.")
                   .arg(sourceName);
        break;
    case InstallProblem::CannotCopy:
        text = QStringLiteral("수강편람 파일을 데이터 폴더에 복사할 수 없습니다. 디스크 공간과 "
                              "폴더의 쓰기 권한을 확인해 주세요.");
        break;
    case InstallProblem::CannotReplace:
        text = QStringLiteral("기존 수강편람 파일(Tavelor.mdb)을 바꿀 수 없습니다. 다른 "
                              "프로그램이 이 파일을 사용하고 있는지 확인해 주세요.");
        break;
    }
    // Every problem's text ends with the note that the existing catalog and list were not changed.
    return {problem, text + Unchanged};
}

// Copies in chunks and checks every write and the final flush, so a full disk is seen
// here and not as a cut catalog later.
bool copyInto(QFile& from, QFile& to) {
    constexpr qint64 Chunk = 1 << 16;
    while (!from.atEnd()) {
        const QByteArray bytes = from.read(Chunk);
        // An empty read counts as failure only when the file reports an error; otherwise the loop
        // runs on until atEnd.
        if (bytes.isEmpty() && from.error() != QFileDevice::NoError)
            return false;
        // A short write, as on a full disk, stops the copy at once.
        if (to.write(bytes) != bytes.size())
            return false;
    }
    return to.flush();
}

bool isInstallableCatalog(const QString& path) {
    try {
        const std::optional<Catalog> db = Catalog::open(path);
        // open already demands both tables; a log with no rows gives no stamp and is rejected
        // here.
        return db && readCatalogStamp(*db).has_value();
    } catch (const DatabaseError&) {
        return false;
    }
}

// The load record that names the installed catalog is the last in table order.
bool stampInstallTime(const QString& path, const QDateTime& installedAt) {
    try {
        // ReadWrite never creates a file, and the copy already exists.
        auto db = std::make_shared<Connection>(path, Connection::Mode::ReadWrite);
        Statement update(db, Query{QStringLiteral("UPDATE log SET logtime = ? WHERE rowid = "
                                                  "(SELECT max(rowid) FROM log)"),
                                   {localDateText(installedAt)}});
        update.step();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

std::optional<InstallFailure> installCatalogFile(const QString& source, const QString& target,
                                                 const QDateTime& installedAt) {
    const QString sourceName = QFileInfo(source).fileName();
    QFile from(source);
    // Tested before opening, so a missing file and one that will not open give different problems.
    if (!QFileInfo(source).isFile())
        return failure(InstallProblem::PackagedMissing, sourceName);
    if (!from.open(QIODevice::ReadOnly))
        return failure(InstallProblem::PackagedDamaged, sourceName);

    // Created in the target's folder so that the final rename stays within one file system.
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/catalog-XXXXXX.tmp"));
    if (!copy.open() || !copyInto(from, copy))
        return failure(InstallProblem::CannotCopy, sourceName);
    // Both files are closed before SQLite opens the copy by name.
    copy.close();
    from.close();

    if (!isInstallableCatalog(copy.fileName()))
        return failure(InstallProblem::PackagedDamaged, sourceName);
    // A failed update of the copy is reported as a copy failure.
    if (!stampInstallTime(copy.fileName(), installedAt))
        return failure(InstallProblem::CannotCopy, sourceName);

    std::error_code error;
    // The error_code form reports failure instead of throwing; toStdU16String keeps non-ASCII
    // paths intact.
    std::filesystem::rename(std::filesystem::path(copy.fileName().toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error)
        return failure(InstallProblem::CannotReplace, sourceName);
    // Turned off once the file has moved, so destroying the temporary object does not try to
    // remove it.
    copy.setAutoRemove(false);
    return std::nullopt;
}

std::optional<InstallFailure> installTrackCatalog(Track track) {
    return installCatalogFile(datafolder::file(trackCatalogName(track)), catalogPath(),
                              platform::systemClock().now());
}

} // namespace catalog
