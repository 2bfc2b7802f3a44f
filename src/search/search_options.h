#pragma once

#include "catalog/query.h"
#include "search/search_message.h"
#include "search/search_query.h"

#include <QString>
#include <optional>

namespace search {

// The search options of the main window as a search reads them when it runs.
struct SearchOptions {
    // "위 영역에서 검색하기" and the area box's text.
    bool area = false;
    QString areaText;
    // "선택된 시간대에서 검색하기" and the picker's TimeSlotFilter (applies only when not empty).
    bool timeSlots = false;
    catalog::Query timeSlotFilter;
    // "빈 시간대에서만 검색" and the ClashFilter of the timetable as it is now.
    bool freeSlots = false;
    catalog::Query clashFilter;
    // "DIRAD OZAV! 지정 조건 사용" and the dialog's last SmartLifeFilter.
    bool smartLife = false;
    catalog::Query smartLifeFilter;
    // "결과 내" and WithinResultsQuery, the query captured when the box was ticked.
    bool withinResults = false;
    SearchQuery withinResultsQuery;
};

// Ticking "위 영역에서 검색하기" with an empty area box is refused with this message.
std::optional<SearchMessage> checkAreaOptionTick(const QString& areaText);
// Ticking "선택된 시간대에서 검색하기" before any cell was chosen is refused with this message.
std::optional<SearchMessage> checkTimeSlotOptionTick(const catalog::Query& timeSlotFilter);
// Whether "결과 내" can be ticked after lastQuery ran: only a course search can be refined
// (the refusal is silent).
bool canSearchWithin(const SearchQuery& lastQuery);

} // namespace search
