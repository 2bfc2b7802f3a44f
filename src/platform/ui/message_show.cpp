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
    if (shell().openWebPage(url))
        return true;
    show(noBrowserMessage());
    return false;
}

} // namespace platform
