#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

// The font dialog, offering the effects (underline, strikeout); nothing when the user
// cancelled.
class FontDialog {
public:
    virtual ~FontDialog() = default;
    virtual std::optional<QFont> choose(const QFont& initial, const QString& title) = 0;
};

FontDialog& fontDialog();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<FontDialog> setFontDialog(std::unique_ptr<FontDialog> dialog);

} // namespace platform
