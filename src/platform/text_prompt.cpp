/*
 * Holds the installed TextPrompt; the default throws on any question, quoting the prompt text,
 * instead of returning nothing.
 */
#include "platform/text_prompt.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoTextPrompt final : public TextPrompt {
public:
    // Throwing keeps a missing prompt from passing for a user's Cancel.
    std::optional<QString> ask(const QString& prompt, const QString&, const QString&) override {
        refuseUninstalled("text prompt \"" + prompt.toStdString() + "\"");
    }
};

using Slot = SeamSlot<TextPrompt, NoTextPrompt>;

} // namespace

TextPrompt& textPrompt() {
    return Slot::get();
}

std::unique_ptr<TextPrompt> setTextPrompt(std::unique_ptr<TextPrompt> prompt) {
    return Slot::replace(std::move(prompt));
}

} // namespace platform
