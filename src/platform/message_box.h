#pragma once

#include <QString>
#include <functional>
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

// While one lives, every message box first calls `before`: a window that puts off showing
// its progress brings it up to date, so that the box is seen beside it. Lives nest.
class BeforeEveryMessageBox {
public:
    explicit BeforeEveryMessageBox(std::function<void()> before);
    ~BeforeEveryMessageBox();
    BeforeEveryMessageBox(const BeforeEveryMessageBox&) = delete;
    BeforeEveryMessageBox& operator=(const BeforeEveryMessageBox&) = delete;

private:
    class Forwarding;
    Forwarding* forwarding_;
};

} // namespace platform
