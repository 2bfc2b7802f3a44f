/*
 * Keeps the font dialog in use in a seam slot paired with NoFontDialog, whose choose hands the
 * dialog's title to refuseUninstalled instead of showing anything; fontDialog reads the slot and
 * setFontDialog swaps it.
 */
#include "platform/font_dialog.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoFontDialog final : public FontDialog {
public:
    std::optional<QFont> choose(const QFont&, const QString& title) override {
        refuseUninstalled("font dialog \"" + title.toStdString() + "\"");
    }
};

using Slot = SeamSlot<FontDialog, NoFontDialog>;

} // namespace

FontDialog& fontDialog() {
    return Slot::get();
}

std::unique_ptr<FontDialog> setFontDialog(std::unique_ptr<FontDialog> dialog) {
    return Slot::replace(std::move(dialog));
}

} // namespace platform
