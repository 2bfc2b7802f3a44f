#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

// The colour dialog: starts at `initial` with the custom colours open; nothing when the
// user cancelled.
class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    virtual std::optional<QColor> choose(const QColor& initial, const QString& title) = 0;
};

ColourDialog& colourDialog();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<ColourDialog> setColourDialog(std::unique_ptr<ColourDialog> dialog);

} // namespace platform
