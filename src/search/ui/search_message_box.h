#pragma once

#include "platform/message_box.h"
#include "search/search_message.h"

namespace search {

// Shows a message the search handed back, with its text, title, icon and buttons; the answer
// is the student's.
platform::MsgAnswer show(const SearchMessage& message);

} // namespace search
