/*
 * Asks the user for a colour in a modal QColorDialog on the active window; cancelling gives no
 * colour.
 */
#include "platform/ui/real_colour_dialog.h"

#include <QApplication>
#include <QColorDialog>

namespace platform {

std::optional<QColor> RealColourDialog::choose(const QColor& initial, const QString& title) {
    QColorDialog dialog(initial, QApplication::activeWindow());
    // An empty title keeps the dialog's own.
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

} // namespace platform
