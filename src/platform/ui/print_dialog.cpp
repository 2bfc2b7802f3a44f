/*
 * Keeps the installed print dialog in a seam slot whose default dialog refuses to work until a
 * real one or a test double is installed.
 */
#include "platform/ui/print_dialog.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoPrintDialog final : public PrintDialog {
public:
    bool setUp(QPrinter&) override { refuseUninstalled("print dialog"); }
};

using Slot = SeamSlot<PrintDialog, NoPrintDialog>;

} // namespace

PrintDialog& printDialog() {
    return Slot::get();
}

std::unique_ptr<PrintDialog> setPrintDialog(std::unique_ptr<PrintDialog> dialog) {
    return Slot::replace(std::move(dialog));
}

} // namespace platform
