#pragma once

#include "platform/colour_dialog.h"

namespace platform {

// The colour dialog on QColorDialog, modal to the active window.
class RealColourDialog final : public ColourDialog {
public:
    std::optional<QColor> choose(const QColor& initial, const QString& title) override;
};

} // namespace platform
