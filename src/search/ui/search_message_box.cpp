/*
 * Passes a search message's text, buttons, icon and title to the platform's message boxes and
 * returns the button the student chose.
 */
#include "search/ui/search_message_box.h"

namespace search {

platform::MsgAnswer show(const SearchMessage& message) {
    return platform::messageBoxes().show(message.text, message.buttons, message.icon,
                                         message.title);
}

} // namespace search
