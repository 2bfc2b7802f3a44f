#pragma once

#include "platform/shell.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

enum class ShellAction { OpenWebPage, OpenFile, OpenFolder, StartProgram };

struct ShellCall {
    ShellAction action;
    QString target; // the address, file, folder or program
    QStringList arguments;
    QString workingDir;
};

// Stands in for the shell while it lives: each action is recorded and reported as
// succeeded or failed as scripted. Like the real shell, an address that is not an
// absolute http or https address is never opened. An unexpected action fails the test
// and is reported as failed.
class ScriptedShell {
public:
    ScriptedShell();

    ScriptedShell& expectSuccess();
    ScriptedShell& expectFailure();
    const std::vector<ShellCall>& calls() const { return calls_; }

private:
    class Forwarder;
    bool answer(const ShellCall& call);

    AnswerQueue<bool> answers_{"shell action"};
    std::vector<ShellCall> calls_;
    SeamInstall<platform::Shell> install_;
};

} // namespace testsupport
