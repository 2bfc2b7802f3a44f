#pragma once

#include "platform/font_dialog.h"

namespace platform {

// The font dialog on QFontDialog, modal to the active window.
class RealFontDialog final : public FontDialog {
public:
    std::optional<QFont> choose(const QFont& initial, const QString& title) override;
};

} // namespace platform
