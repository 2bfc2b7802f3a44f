#pragma once

#include "catalog/track_catalog.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace catalog {

// Why an install did not happen. The installed catalog is left as it was in every case.
enum class InstallProblem {
    PackagedMissing, // the track's packaged catalog is not in the data folder
    PackagedDamaged, // it is not a catalog, or has no load record
    CannotCopy,      // the copy could not be written (full disk, read-only folder)
    CannotReplace,   // the installed catalog could not be replaced
};

struct InstallFailure {
    InstallProblem problem;
    // The message for the user, naming the problem.
    QString text;
};

inline const QString InstallFailureTitle = QStringLiteral("파일 오류");

// Installs a copy of `source` as the catalog at `target`: the copy is written beside the
// target, checked (a catalog with its two tables and at least one load record), its last
// load record given `installedAt` as its time, and only then renamed over the target, so
// the catalog in use is replaced whole or not at all. The catalog's age thus counts from
// the install, not from when the packaged catalog was made. nullopt on success.
std::optional<InstallFailure> installCatalogFile(const QString& source, const QString& target,
                                                 const QDateTime& installedAt);

// Installs the packaged catalog of a track from the data folder as `Tavelor.mdb`, at the
// clock's present time.
std::optional<InstallFailure> installTrackCatalog(Track track);

} // namespace catalog
