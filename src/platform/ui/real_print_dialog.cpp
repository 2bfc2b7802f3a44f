/*
 * Runs the print dialog modally on the caller's printer; returns true only when the dialog is
 * accepted.
 */
#include "platform/ui/real_print_dialog.h"

#include <QApplication>
#include <QPrintDialog>

namespace platform {

bool RealPrintDialog::setUp(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
