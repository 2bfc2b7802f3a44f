/*
 * Keeps the message box implementation in a seam slot paired with NoMessageBoxes, which hands the
 * box's text to refuseUninstalled. BeforeEveryMessageBox installs a Forwarding implementation that
 * runs the callback and then passes each call to the implementation it displaced.
 */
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

// Owns the implementation it displaced in shown_, so the chain of nested lives is a chain of
// owners.
class BeforeEveryMessageBox::Forwarding final : public MessageBoxes {
public:
    explicit Forwarding(std::function<void()> before) : before_(std::move(before)) {}
    MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override {
        before_();
        return shown_->show(text, buttons, icon, title);
    }

    std::function<void()> before_;
    std::unique_ptr<MessageBoxes> shown_;
};

// The raw pointer is taken before ownership moves into the slot, and shown_ receives whatever was
// installed before.
BeforeEveryMessageBox::BeforeEveryMessageBox(std::function<void()> before) {
    auto forwarding = std::make_unique<Forwarding>(std::move(before));
    forwarding_ = forwarding.get();
    forwarding_->shown_ = setMessageBoxes(std::move(forwarding));
}

// Puts back the implementation this one wrapped; the Forwarding returned by the call is discarded
// and freed. With nested lives each restores the one it wrapped, so they must end in reverse order
// of creation.
BeforeEveryMessageBox::~BeforeEveryMessageBox() {
    setMessageBoxes(std::move(forwarding_->shown_));
}

} // namespace platform
