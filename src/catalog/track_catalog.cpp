/*
 * Maps each track to its Korean word, and builds the packaged catalog's file name and the caption
 * suffix from that word.
 */
#include "catalog/track_catalog.h"

namespace catalog {

QString trackWord(Track track) {
    switch (track) {
    case Track::NonEngineering:
        return QStringLiteral("비공학계열");
    case Track::Engineering:
        return QStringLiteral("공학계열");
    case Track::Architecture:
        // Architecture falls through to the final return, so every path returns a word.
        break;
    }
    return QStringLiteral("건축학계열");
}

QString trackCatalogName(Track track) {
    return trackWord(track) + QStringLiteral(".mdb");
}

QString trackCaptionSuffix(Track track) {
    return QLatin1Char(' ') + trackWord(track);
}

} // namespace catalog
