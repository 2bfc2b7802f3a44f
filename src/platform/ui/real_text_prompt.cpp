/*
 * Asks for one line of text in a modal input dialog over the active window, with the field
 * prefilled with the default text.
 */
#include "platform/ui/real_text_prompt.h"

#include <QApplication>
#include <QInputDialog>

namespace platform {

std::optional<QString> RealTextPrompt::ask(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    // Cancelling or closing the dialog gives nullopt, so callers can tell it apart from an
    // accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace platform
