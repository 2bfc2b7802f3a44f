/*
 * Maps a DayGroup count and the asking list to how a preview reads its groups and whether a
 * failure warns.
 */
#include "preview/preview_policy.h"

namespace preview {

PreviewPolicy previewPolicy(int groupCount, PreviewCaller caller) {
    const bool favourites = caller == PreviewCaller::Favourites;
    switch (groupCount) {
    case 2:
    case 4:
    case 5:
        return {GroupSource::EachGroup, true};
    case 3:
        // Three groups warn only when the favourites asked; two, four or five always warn.
        return {GroupSource::EachGroup, favourites};
    default:
        return {GroupSource::WholeText, favourites};
    }
}

} // namespace preview
