/*
 * Shows messages through the installed message boxes and opens web pages through the shell,
 * telling the user when no browser took the page.
 */
#include "platform/ui/message_show.h"

#include "platform/shell.h"

namespace platform {

MsgAnswer show(const Message& message) {
    return messageBoxes().show(message.text, message.buttons, message.icon, message.title);
}

void showIfAny(const std::optional<Message>& message) {
    if (message)
        show(*message);
}

bool openWebPageOrSaySo(const QUrl& url) {
    const auto sayNoBrowser = [] { show(noBrowserMessage()); };
    // The shell is also handed the callback, so the message can come later.
    if (shell().openWebPage(url, sayNoBrowser))
        return true;
    sayNoBrowser();
    return false;
}

} // namespace platform
