#pragma once

#include "platform/message_box.h"

#include <QString>
#include <functional>

namespace platform {

// Something the program has to tell the user, as a value: the logic says what happened and
// the window that ran it shows the box (the logic shows none itself).
struct Message {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Exclamation;
    MsgButtons buttons = MsgButtons::Ok;

    bool operator==(const Message&) const = default;
};

// Where a routine that has to tell or ask something part way through its work hands each
// message, in order; the answer decides how it goes on. The window passes platform::show.
using MessageSink = std::function<MsgAnswer(const Message&)>;

} // namespace platform
