#pragma once

namespace preview {

// The list whose selection asks for a preview.
enum class PreviewCaller { SearchResults, Favourites };

// How a preview takes its DayGroups from the normalised TimeString.
enum class GroupSource {
    EachGroup, // the blank-separated DayGroups, each in its own day column
    WholeText, // the whole text as one DayGroup, in the column of its first day letter
};

struct PreviewPolicy {
    GroupSource source = GroupSource::EachGroup;
    // A preview that cannot be drawn explains itself with the scroll warning; otherwise it
    // only leaves the timetable without a preview.
    bool warnOnFailure = true;

    friend bool operator==(const PreviewPolicy&, const PreviewPolicy&) = default;
};

// Everything else is the same for every preview. By the number of DayGroups:
//
//   DayGroups        source       warning on failure
//                                 search results   favourites
//   2, 4, 5          each group   yes              yes
//   3                each group   no               yes
//   1, none, 6+      whole text   no               yes
PreviewPolicy previewPolicy(int groupCount, PreviewCaller caller);

} // namespace preview
