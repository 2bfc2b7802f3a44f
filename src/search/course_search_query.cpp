/*
 * Builds the SQL and bound values for the text, area and time-slot searches. Each starts with
 * courseSearchHead and its first condition, then adds the active options. finish() appends the
 * previous results' conditions and " order by num", unless those conditions were already ordered.
 * The text search joins its options without a leading blank, while the area and time-slot searches
 * add one.
 */
#include "search/course_search_query.h"

#include "search/area_filter.h"
#include "search/query_parts.h"
#include "search/search_terms.h"

namespace search {

namespace {

const QString courseNameField = QStringLiteral("name");

QString fieldOf(SearchMode mode) {
    switch (mode) {
    case SearchMode::CourseName:
        return courseNameField;
    case SearchMode::CourseNumber:
        return QStringLiteral("num");
    case SearchMode::Professor:
        return QStringLiteral("prof");
    case SearchMode::MeetingTime:
        return QStringLiteral("fulltime");
    case SearchMode::Room:
        return QStringLiteral("wheredong");
    case SearchMode::Credits:
        // Credits compare only the first character of nouse1.
        return QStringLiteral("left(nouse1,1)");
    case SearchMode::Department:
        return QStringLiteral("nouse2");
    }
    return {};
}

catalog::Query headAnd(const catalog::Query& first) {
    catalog::Query query{courseSearchHead() + u' ', {}};
    query += first;
    return query;
}

catalog::Query prefixed(const QString& prefix, const catalog::Query& part) {
    catalog::Query joined{prefix, {}};
    joined += part;
    return joined;
}

// The head and one "field LIKE ?" per word, joined by " AND "; between stars unless exact.
catalog::Query modeCondition(const QString& field, const QStringList& words, bool exact) {
    catalog::Query condition;
    for (const QString& word : words) {
        if (!condition.sql.isEmpty())
            condition += QStringLiteral(" AND ");
        condition += fieldLike(field, exact ? word : u'*' + word + u'*');
    }
    return headAnd(condition);
}

// What every search ends with: the conditions of the previous results, then the ordering.
CourseSearch finish(catalog::Query query, const SearchOptions& options) {
    CourseSearch search;
    bool ordered = false;
    if (options.withinResults) {
        // This is set whenever searching within results was asked for, even if the previous query
        // cannot be searched within and its conditions are left out.
        search.usedWithinResults = true;
        if (canSearchWithin(options.withinResultsQuery)) {
            query += prefixed(QStringLiteral(" and "), options.withinResultsQuery.conditions());
            ordered = options.withinResultsQuery.ordered;
        }
    }
    if (!ordered)
        query += QStringLiteral(" order by num");
    search.query = {query, true, true};
    return search;
}

// The text search joins its option parts without a blank before their "AND".
catalog::Query withTextSearchOptions(catalog::Query query, const SearchOptions& options) {
    // The area comes before the time slots only when area, time slots and smart life are all on
    // and free slots are off; otherwise it comes after.
    const bool areaFirst =
        options.area && options.timeSlots && options.smartLife && !options.freeSlots;
    const auto addArea = [&] {
        query += prefixed(QStringLiteral("AND "), areaFilter(options.areaText));
    };
    if (options.area && areaFirst)
        addArea();
    if (options.timeSlots && !options.timeSlotFilter.sql.isEmpty())
        query += prefixed(QStringLiteral("AND "), options.timeSlotFilter);
    if (options.area && !areaFirst)
        addArea();
    // The clash filter brings its own leading " AND (", so it is added as it is.
    if (options.freeSlots)
        query += options.clashFilter;
    if (options.smartLife)
        query += options.smartLifeFilter;
    return query;
}

// The area and time-slot searches put a blank before each of these parts.
catalog::Query withClashAndSmartLife(catalog::Query query, const SearchOptions& options) {
    // The clash filter's own leading blank follows this one, giving two blanks before its AND.
    if (options.freeSlots)
        query += prefixed(QStringLiteral(" "), options.clashFilter);
    if (options.smartLife)
        query += prefixed(QStringLiteral(" "), options.smartLifeFilter);
    return query;
}

} // namespace

// The checks run in this order, and only the first failing one is reported. Length is counted in
// the characters charactersOf splits the text into.
std::optional<SearchMessage> checkSearchText(const QString& typed) {
    if (typed.isEmpty())
        return messages::emptySearchText();
    if (isOnlyCommas(typed))
        return messages::onlyCommas();
    if (charactersOf(typed).size() > MaxSearchTextLength)
        return messages::searchTextTooLong(MaxSearchTextLength);
    return std::nullopt;
}

CourseSearch textSearchQuery(const QString& typed, SearchMode mode, const SearchOptions& options) {
    const QString cleaned = cleanSearchText(typed);
    if (mode != SearchMode::CourseName) {
        // Credits alone within an area: the credit digit itself, not a digit inside stars.
        const bool exact = mode == SearchMode::Credits && options.area && !options.timeSlots &&
                           !options.freeSlots && !options.smartLife;
        const catalog::Query first = modeCondition(fieldOf(mode), {cleaned}, exact);
        return finish(withTextSearchOptions(first, options), options);
    }

    const QStringList words = courseNameWords(cleaned);
    CourseSearch search = finish(
        withTextSearchOptions(modeCondition(courseNameField, words, false), options), options);
    // A single course-name word of two or more characters also gets a retry with one condition per
    // character: "abc" gives "*a*", "*b*" and "*c*".
    if (words.size() == 1) {
        const QStringList characters = charactersOf(words.first());
        if (characters.size() > 1) {
            const catalog::Query first = modeCondition(courseNameField, characters, false);
            search.retry = finish(withTextSearchOptions(first, options), options).query;
        }
    }
    return search;
}

// The area condition comes first, then a non-empty time-slot filter, then the clash and smart-life
// parts.
CourseSearch areaSearchQuery(const SearchOptions& options) {
    catalog::Query query = headAnd(areaFilter(options.areaText));
    if (options.timeSlots && !options.timeSlotFilter.sql.isEmpty())
        query += prefixed(QStringLiteral(" AND "), options.timeSlotFilter);
    return finish(withClashAndSmartLife(query, options), options);
}

std::optional<SearchMessage> checkTimeSlotSearch(const catalog::Query& timeSlotFilter) {
    if (timeSlotFilter.sql.isEmpty())
        return messages::noTimeSlots();
    return std::nullopt;
}

// Needs a non-empty time-slot filter, as checkTimeSlotSearch demands; an empty one would leave the
// head followed only by a blank.
CourseSearch timeSlotSearchQuery(const SearchOptions& options) {
    catalog::Query query = headAnd(options.timeSlotFilter);
    if (options.area) {
        query += prefixed(QStringLiteral(" AND "), areaFilter(options.areaText));
        // A plain area text is followed by a blank, a group entry is not.
        if (!isAreaGroupEntry(options.areaText))
            query += QStringLiteral(" ");
    }
    return finish(withClashAndSmartLife(query, options), options);
}

} // namespace search
