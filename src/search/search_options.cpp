/*
 * Decides whether the area and time-slot option boxes may be ticked, and whether a within-results
 * search can follow the last query. A refusal comes back as a message for the window to show, or
 * as false.
 */
#include "search/search_options.h"

namespace search {

std::optional<SearchMessage> checkAreaOptionTick(const QString& areaText) {
    if (areaText.isEmpty())
        return messages::areaOptionEmpty();
    return std::nullopt;
}

std::optional<SearchMessage> checkTimeSlotOptionTick(const catalog::Query& timeSlotFilter) {
    if (timeSlotFilter.sql.isEmpty())
        return messages::timeSlotOptionEmpty();
    return std::nullopt;
}

bool canSearchWithin(const SearchQuery& lastQuery) {
    // An empty query, as before any search, cannot be refined even when it is flagged as a course
    // search.
    return lastQuery.courseSearch && !lastQuery.isEmpty();
}

} // namespace search
