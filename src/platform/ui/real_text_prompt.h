#pragma once

#include "platform/text_prompt.h"

namespace platform {

// The text prompt on QInputDialog, modal to the active window.
class RealTextPrompt final : public TextPrompt {
public:
    std::optional<QString> ask(const QString& prompt, const QString& title,
                               const QString& defaultText) override;
};

} // namespace platform
