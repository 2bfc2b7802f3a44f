#include "platform/message_box.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& text, MsgButtons, MsgIcon, const QString&) override {
        refuseUninstalled("message box \"" + text.toStdString() + "\"");
    }
};

using Slot = SeamSlot<MessageBoxes, NoMessageBoxes>;

} // namespace

MessageBoxes& messageBoxes() {
    return Slot::get();
}

std::unique_ptr<MessageBoxes> setMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
    return Slot::replace(std::move(boxes));
}

} // namespace platform
