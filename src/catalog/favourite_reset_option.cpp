/*
 * Decides how the catalog wizard presents the favourites-reset box, and reads semester stamps from
 * the installed catalog and from each track's packaged catalog. Every stamp is read through one
 * helper that opens the file and turns any engine failure into nullopt, so no DatabaseError
 * reaches the wizard.
 */
#include "catalog/favourite_reset_option.h"

#include "catalog/catalog.h"
#include "catalog/database_error.h"
#include "common/data_folder.h"

namespace catalog {

FavouriteResetOption favouriteResetOption(bool favouritesPresent,
                                          const std::optional<CatalogStamp>& installed,
                                          const QString& yearBox, const QString& termBox) {
    // Unticked and disabled: with no favourites the box has nothing to act on.
    if (!favouritesPresent)
        return {QStringLiteral("관심 강의 목록이 존재할 때, 이를 초기화합니다."), false, false};
    // No readable installed catalog: ticked, and the box keeps whatever enabled state it had.
    if (!installed)
        return {QStringLiteral("새로운 수강편람을 내려받으므로 관심 강의 목록을 초기화합니다."),
                true, std::nullopt};
    // Same year and same term name: unticked but enabled, so the student decides; any other
    // semester gives the ticked, disabled case below.
    if (installed->year == yearBox && installed->termName() == termBox)
        return {QStringLiteral("수강편람을 갱신하므로 기존 관심 강의 목록을 삭제합니다."), false,
                true};
    return {QStringLiteral("새로운 학기의 수강편람으로 갱신하므로 현재 관심 강의 목록을 "
                           "초기화합니다."),
            true, false};
}

namespace {

// nullopt when the file does not open as a catalog or the engine fails while reading; otherwise
// whatever readCatalogStamp gives.
std::optional<CatalogStamp> stampOf(const QString& path) {
    try {
        const std::optional<Catalog> db = Catalog::open(path);
        if (!db)
            return std::nullopt;
        return readCatalogStamp(*db);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

std::optional<CatalogStamp> stampOf(Track track) {
    return stampOf(datafolder::file(trackCatalogName(track)));
}

// Compares termChar rather than the display name.
bool sameSemester(const CatalogStamp& a, const CatalogStamp& b) {
    return a.year == b.year && a.termChar == b.termChar;
}

} // namespace

std::optional<CatalogStamp> installedCatalogStamp() {
    return stampOf(catalogPath());
}

std::optional<CatalogStamp> packagedCatalogStamp(std::optional<Track> track) {
    if (track)
        return stampOf(*track);
    // Unreadable tracks are skipped. The first readable stamp of a different semester returns
    // nullopt at once, and shared stays nullopt when no track is readable.
    std::optional<CatalogStamp> shared;
    for (const Track each : AllTracks) {
        const std::optional<CatalogStamp> stamp = stampOf(each);
        if (!stamp)
            continue;
        if (shared && !sameSemester(*shared, *stamp))
            return std::nullopt;
        shared = stamp;
    }
    return shared;
}

} // namespace catalog
