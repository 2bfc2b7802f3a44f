#pragma once

#include "platform/message.h"

#include <QString>

namespace search {

// What the search has to tell the student: a message box its window shows (the search itself
// shows none).
using SearchMessage = platform::Message;

namespace messages {

// Before a search: the catalog and the stop question while another search fills the list.
SearchMessage catalogMissing();
SearchMessage catalogInvalid();
SearchMessage stopRunningSearch();

// The search text of the text search.
SearchMessage emptySearchText();
SearchMessage onlyCommas();
SearchMessage searchTextTooLong(int maxLength);

// The area box, as the area option and as the area search's first condition.
SearchMessage areaDesignText();
SearchMessage areaEmpty();
SearchMessage majorNotChosen();
SearchMessage areaSlotNotChosen();

SearchMessage noTimeSlots();

// Ticking an option box that has nothing to apply.
SearchMessage areaOptionEmpty();
SearchMessage timeSlotOptionEmpty();

// Searches that found nothing; typed is the search text as the student typed it.
SearchMessage textNoResult(const QString& typed);
SearchMessage areaNoResult();
SearchMessage timeSlotNoResult();

// The catalog failed while the result list was being filled.
SearchMessage fillFailed();

} // namespace messages
} // namespace search
