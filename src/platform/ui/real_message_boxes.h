#pragma once

#include "platform/message_box.h"

namespace platform {

// Message boxes on QMessageBox, with Korean button texts.
class RealMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override;
};

} // namespace platform
