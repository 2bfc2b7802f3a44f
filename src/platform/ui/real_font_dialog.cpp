/*
 * Shows a modal font dialog over the active window, starting from the given font, and returns the
 * chosen font, or nullopt when it is cancelled.
 */
#include "platform/ui/real_font_dialog.h"

#include <QApplication>
#include <QFontDialog>

namespace platform {

std::optional<QFont> RealFontDialog::choose(const QFont& initial, const QString& title) {
    QFontDialog dialog(initial, QApplication::activeWindow());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

} // namespace platform
