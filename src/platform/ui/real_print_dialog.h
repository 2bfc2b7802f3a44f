#pragma once

#include "platform/ui/print_dialog.h"

namespace platform {

// The print dialog on QPrintDialog, modal to the active window.
class RealPrintDialog final : public PrintDialog {
public:
    bool setUp(QPrinter& printer) override;
};

} // namespace platform
