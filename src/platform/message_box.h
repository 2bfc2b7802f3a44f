#pragma once

#include <QString>
#include <memory>

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// Every modal message box of the program goes through this one call, so tests can
// script the answers and see every box that was shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                           const QString& title) = 0;
};

MessageBoxes& messageBoxes();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<MessageBoxes> setMessageBoxes(std::unique_ptr<MessageBoxes> boxes);

// Shorthand for the many OK-only boxes.
inline void msgBox(const QString& text, MsgIcon icon, const QString& title) {
    messageBoxes().show(text, MsgButtons::Ok, icon, title);
}

} // namespace platform
