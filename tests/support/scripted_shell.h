#pragma once

#include "platform/shell.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

enum class ShellAction { OpenWebPage, OpenFile, OpenFolder, StartProgram, RunProgram };

struct ShellCall {
    ShellAction action;
    QString target; // the address, file, folder or program
    QStringList arguments;
    QString workingDir;
    // Whether the caller listens for a failure that shows only later.
    bool listens = false;
};

// What a watched program does in a test: when `runsFor` has passed it does `atEnd` (writes
// its output, say) and exits with `exitCode`; without `runsFor` it runs until the code
// under test ends it. Ended early, it does nothing more.
struct ScriptedRun {
    std::optional<std::chrono::milliseconds> runsFor;
    int exitCode = 0;
    std::function<void()> atEnd;
};

// Stands in for the shell while it lives: each action is recorded and reported as
// succeeded or failed as scripted, a failure either at once or later (from the event loop,
// as the real shell hears that the opener or program failed). Like the real shell, an
// address that is not an absolute http or https address is never opened. An unexpected
// action fails the test and is reported as failed.
class ScriptedShell {
public:
    ScriptedShell();

    ScriptedShell& expectSuccess();
    ScriptedShell& expectFailure();
    // The action is reported as done, and its failure is told to the caller once the event
    // loop runs (the opener found no program for it, or the program failed).
    ScriptedShell& expectLaterFailure();
    // A program run that starts and then does what `run` says (expectSuccess: it exits
    // with 0 at once; expectFailure: it cannot be started).
    ScriptedShell& expectRun(ScriptedRun run);
    const std::vector<ShellCall>& calls() const { return calls_; }
    // How many watched programs were ended by the code under test while they still ran.
    int runsEnded() const { return runsEnded_; }

private:
    class Forwarder;
    class Run;
    struct Answer {
        bool succeeds;
        ScriptedRun run;
        bool failsLater = false;
    };
    std::optional<Answer> answer(const ShellCall& call);

    AnswerQueue<Answer> answers_{"shell action"};
    std::vector<ShellCall> calls_;
    int runsEnded_ = 0;
    // Later failures not yet told go with the double.
    QObject pending_;
    SeamInstall<platform::Shell> install_;
};

} // namespace testsupport
