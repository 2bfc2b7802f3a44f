#pragma once

#include "platform/message.h"
#include "platform/ui/message_show.h"

#include <QUrl>
#include <optional>

namespace platform {

// Shows a message the logic handed back, with its text, title, icon and buttons; the answer
// is the user's. It fits where a MessageSink is asked for.
MsgAnswer show(const Message& message);

// Shorthand for the many OK-only boxes the windows show themselves.
inline void msgBox(const QString& text, MsgIcon icon, const QString& title) {
    messageBoxes().show(text, MsgButtons::Ok, icon, title);
}

// Shows the message when there is one.
void showIfAny(const std::optional<Message>& message);

// Opens the page in the web browser and, when that fails, says so instead of doing nothing
// visible: at once, or when the desktop's opener has failed at it. True when the page was
// handed over.
bool openWebPageOrSaySo(const QUrl& url);

} // namespace platform
