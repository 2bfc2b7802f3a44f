#pragma once

#include "search/search_message.h"
#include "search/search_mode.h"
#include "search/search_options.h"
#include "search/search_query.h"

#include <QString>
#include <optional>

namespace search {

// CourseSearchQuery of one search: the head, the search's first condition, the ticked
// options, the within-results conditions and the ordering, every value bound.
struct CourseSearch {
    SearchQuery query;
    // Course-name search only: run when query finds nothing, the same query with the name
    // matched character by character.
    std::optional<SearchQuery> retry;
    // "결과 내" was applied; the window unticks it (which empties WithinResultsQuery).
    bool usedWithinResults = false;
};

// A typed search text may hold this many characters. A course-name search makes one
// condition per word or, for a single word, per character, and the catalog refuses a
// query nested too deep: the limit keeps every text well inside it and is far above any
// real course name.
inline constexpr int MaxSearchTextLength = 100;

// Text search. Check the typed text first (empty, only commas, too long), then, with the
// area option ticked, checkAreaOption(options.areaText); build only when both pass.
std::optional<SearchMessage> checkSearchText(const QString& typed);
CourseSearch textSearchQuery(const QString& typed, SearchMode mode, const SearchOptions& options);

// Area search: the area box is its first condition. Check with checkAreaSearch first.
CourseSearch areaSearchQuery(const SearchOptions& options);

// Time-slot search: options.timeSlotFilter is its first condition. Check it with
// checkTimeSlotSearch first, then, with the area option ticked, checkAreaOption.
std::optional<SearchMessage> checkTimeSlotSearch(const catalog::Query& timeSlotFilter);
CourseSearch timeSlotSearchQuery(const SearchOptions& options);

} // namespace search
