#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace platform {

// A one-line text question with OK and Cancel. Nothing when the user cancelled; callers
// that treat Cancel as an empty answer use `value_or(QString())`.
class TextPrompt {
public:
    virtual ~TextPrompt() = default;
    virtual std::optional<QString> ask(const QString& prompt, const QString& title,
                                       const QString& defaultText) = 0;
};

TextPrompt& textPrompt();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<TextPrompt> setTextPrompt(std::unique_ptr<TextPrompt> prompt);

} // namespace platform
