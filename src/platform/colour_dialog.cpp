/*
 * Holds the installed colour dialog in a seam slot whose default implementation refuses every use,
 * naming the dialog's title, so a dialog that was never installed shows up at its first call.
 */
#include "platform/colour_dialog.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoColourDialog final : public ColourDialog {
public:
    std::optional<QColor> choose(const QColor&, const QString& title) override {
        refuseUninstalled("colour dialog \"" + title.toStdString() + "\"");
    }
};

using Slot = SeamSlot<ColourDialog, NoColourDialog>;

} // namespace

ColourDialog& colourDialog() {
    return Slot::get();
}

std::unique_ptr<ColourDialog> setColourDialog(std::unique_ptr<ColourDialog> dialog) {
    return Slot::replace(std::move(dialog));
}

} // namespace platform
