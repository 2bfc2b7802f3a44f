#include "platform/message_box.h"

#include <stdexcept>

namespace platform {
namespace {

// Until the program installs the real boxes, a box is a programming error: nothing
// may ask the user before the application is set up.
class NoMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& text, MsgButtons, MsgIcon, const QString&) override {
        throw std::logic_error("message box shown with no implementation installed: " +
                               text.toStdString());
    }
};

std::unique_ptr<MessageBoxes>& current() {
    static std::unique_ptr<MessageBoxes> boxes = std::make_unique<NoMessageBoxes>();
    return boxes;
}

} // namespace

MessageBoxes& messageBoxes() { return *current(); }

std::unique_ptr<MessageBoxes> setMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
    auto old = std::move(current());
    current() = boxes ? std::move(boxes) : std::make_unique<NoMessageBoxes>();
    return old;
}

} // namespace platform
