#pragma once

#include <memory>

class QPrinter;

namespace platform {

// The print dialog: the user picks the printer and the number of copies, which the
// dialog writes into `printer`. False when the user cancelled.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool setUp(QPrinter& printer) = 0;
};

PrintDialog& printDialog();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<PrintDialog> setPrintDialog(std::unique_ptr<PrintDialog> dialog);

} // namespace platform
