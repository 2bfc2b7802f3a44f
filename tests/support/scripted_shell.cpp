/*
 * Replaces the platform shell for as long as a ScriptedShell lives. The constructor installs a
 * Forwarder, and every shell call the code under test makes goes through it to
 * ScriptedShell::answer. That method records the call, builds a readable description and takes the
 * next scripted Answer from the queue. The Forwarder turns that answer into the call's result:
 * false or nullptr when it is refused or missing, a later failure posted to the event loop with
 * pending_ as context, or a Run wrapping the answer's ScriptedRun. A Run is driven by a
 * single-shot timer and adds each early end to the owner's runsEnded_.
 */
#include "support/scripted_shell.h"

#include "common/web_links.h"

#include <QTimer>

namespace testsupport {

// Plays a ScriptedRun as a watched program. With runsFor set, a single-shot timer fires after that
// delay. Without it, no timer starts and exitCode() stays empty until end() is called.
class ScriptedShell::Run final : public platform::WatchedProgram {
public:
    Run(ScriptedShell& owner, ScriptedRun script) : owner_(owner), script_(std::move(script)) {
        if (!script_.runsFor)
            return;
        timer_.setSingleShot(true);
        // The lambda captures this. The timer is a member, so it and its connection go away
        // together with the Run.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // atEnd runs before exitCode_ is set, so code that polls exitCode() from inside atEnd
            // still sees the program running.
            if (script_.atEnd)
                script_.atEnd();
            exitCode_ = script_.exitCode;
        });
        timer_.start(*script_.runsFor);
    }
    // Ending in the destructor counts a Run that is dropped while still running as ended early. A
    // run that already exited is skipped by end()'s early return.
    ~Run() override { end(); }

    std::optional<int> exitCode() override { return exitCode_; }
    void end() override {
        // Once an exit code is set, by the timer or by an earlier end(), end() does nothing. An
        // exit code of 0 counts as set, so each run adds to runsEnded_ at most once, and a
        // finished run never does.
        if (exitCode_)
            return;
        timer_.stop();
        // -1 is the code reported for a program ended before its script finished.
        exitCode_ = -1;
        ++owner_.runsEnded_;
    }

private:
    ScriptedShell& owner_;
    ScriptedRun script_;
    QTimer timer_;
    std::optional<int> exitCode_;
};

class ScriptedShell::Forwarder final : public platform::Shell {
public:
    explicit Forwarder(ScriptedShell& owner) : owner_(owner) {}

    // bool(failed) records in ShellCall::listens whether the caller passed a later-failure
    // callback.
    bool openWebPage(const QUrl& url, platform::LaterFailure failed) override {
        return succeeds({ShellAction::OpenWebPage, url.toString(), {}, {}, bool(failed)}, failed,
                        weblinks::isWebAddress(url));
    }
    bool openFile(const QString& path, platform::LaterFailure failed) override {
        return succeeds({ShellAction::OpenFile, path, {}, {}, bool(failed)}, failed);
    }
    bool openFolder(const QString& path, platform::LaterFailure failed) override {
        return succeeds({ShellAction::OpenFolder, path, {}, {}, bool(failed)}, failed);
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir, platform::LaterFailure failed) override {
        return succeeds({ShellAction::StartProgram, program, arguments, workingDir, bool(failed)},
                        failed);
    }
    std::unique_ptr<platform::WatchedProgram> runProgram(const QString& program,
                                                         const QStringList& arguments,
                                                         const QString& workingDir) override {
        // Recorded with listens false, because runProgram takes no later-failure callback.
        const auto answer =
            owner_.answer({ShellAction::RunProgram, program, arguments, workingDir, false});
        // A refused or unscripted answer gives nullptr, which the caller sees as a program that
        // could not be started.
        if (!answer || !answer->succeeds)
            return nullptr;
        return std::make_unique<Run>(owner_, answer->run);
    }

private:
    // `allowed` false: refused whatever the script says, as the real shell refuses it.
    bool succeeds(const ShellCall& call, const platform::LaterFailure& failed,
                  bool allowed = true) {
        // The answer is taken before allowed is checked, so a web address the real shell refuses
        // still uses up one scripted answer and is recorded.
        const auto answer = owner_.answer(call);
        if (!answer || !answer->succeeds || !allowed)
            return false;
        // Posted with pending_ as context, the callback runs on a later event loop pass after this
        // call has returned true. Qt drops it if the ScriptedShell is destroyed first. An
        // expectLaterFailure answer given with no callback simply succeeds.
        if (answer->failsLater && failed)
            QTimer::singleShot(0, &owner_.pending_, failed);
        return true;
    }

    ScriptedShell& owner_;
};

// install_ is declared last, so it is built after, and destroyed before, the members the Forwarder
// reaches through *this.
ScriptedShell::ScriptedShell() : install_(platform::setShell, std::make_unique<Forwarder>(*this)) {}

ScriptedShell& ScriptedShell::expectSuccess() {
    // A run of 0 ms with exit code 0. A runProgram answered this way exits with 0 when the timer
    // fires on the next event loop pass; the other actions ignore the run.
    answers_.push({true, {std::chrono::milliseconds(0), 0, {}}});
    return *this;
}

ScriptedShell& ScriptedShell::expectFailure() {
    answers_.push({false, {}});
    return *this;
}

ScriptedShell& ScriptedShell::expectLaterFailure() {
    // Succeeds with an empty run, so if runProgram receives this answer it gets a Run that never
    // exits on its own. failsLater is read only by the four opener calls.
    answers_.push({true, {}, true});
    return *this;
}

ScriptedShell& ScriptedShell::expectRun(ScriptedRun run) {
    answers_.push({true, std::move(run)});
    return *this;
}

std::optional<ScriptedShell::Answer> ScriptedShell::answer(const ShellCall& call) {
    calls_.push_back(call);
    // Indexed by ShellAction, so these names must stay in the enum's order, one per value.
    static const char* const names[] = {"open web page", "open file", "open folder",
                                        "start program", "run program"};
    // For example, running prog with arguments a and b is described as "run program prog [a] [b]".
    QString described =
        QStringLiteral("%1 %2").arg(QLatin1String(names[int(call.action)]), call.target);
    if (!call.arguments.isEmpty())
        described += QStringLiteral(" [%1]").arg(call.arguments.join(QStringLiteral("] [")));
    return answers_.next(described);
}

} // namespace testsupport
