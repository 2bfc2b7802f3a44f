#include "support/scripted_shell.h"

#include "common/web_links.h"

#include <QTimer>

namespace testsupport {

class ScriptedShell::Run final : public platform::WatchedProgram {
public:
    Run(ScriptedShell& owner, ScriptedRun script) : owner_(owner), script_(std::move(script)) {
        if (!script_.runsFor)
            return;
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (script_.atEnd)
                script_.atEnd();
            exitCode_ = script_.exitCode;
        });
        timer_.start(*script_.runsFor);
    }
    ~Run() override { end(); }

    std::optional<int> exitCode() override { return exitCode_; }
    void end() override {
        if (exitCode_)
            return;
        timer_.stop();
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

    bool openWebPage(const QUrl& url) override {
        return succeeds({ShellAction::OpenWebPage, url.toString(), {}, {}}) &&
               weblinks::isWebAddress(url);
    }
    bool openFile(const QString& path) override {
        return succeeds({ShellAction::OpenFile, path, {}, {}});
    }
    bool openFolder(const QString& path) override {
        return succeeds({ShellAction::OpenFolder, path, {}, {}});
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir) override {
        return succeeds({ShellAction::StartProgram, program, arguments, workingDir});
    }
    std::unique_ptr<platform::WatchedProgram> runProgram(const QString& program,
                                                         const QStringList& arguments,
                                                         const QString& workingDir) override {
        const auto answer =
            owner_.answer({ShellAction::RunProgram, program, arguments, workingDir});
        if (!answer || !answer->succeeds)
            return nullptr;
        return std::make_unique<Run>(owner_, answer->run);
    }

private:
    bool succeeds(const ShellCall& call) {
        const auto answer = owner_.answer(call);
        return answer && answer->succeeds;
    }

    ScriptedShell& owner_;
};

ScriptedShell::ScriptedShell() : install_(platform::setShell, std::make_unique<Forwarder>(*this)) {}

ScriptedShell& ScriptedShell::expectSuccess() {
    answers_.push({true, {std::chrono::milliseconds(0), 0, {}}});
    return *this;
}

ScriptedShell& ScriptedShell::expectFailure() {
    answers_.push({false, {}});
    return *this;
}

ScriptedShell& ScriptedShell::expectRun(ScriptedRun run) {
    answers_.push({true, std::move(run)});
    return *this;
}

std::optional<ScriptedShell::Answer> ScriptedShell::answer(const ShellCall& call) {
    calls_.push_back(call);
    static const char* const names[] = {"open web page", "open file", "open folder",
                                        "start program", "run program"};
    QString described =
        QStringLiteral("%1 %2").arg(QLatin1String(names[int(call.action)]), call.target);
    if (!call.arguments.isEmpty())
        described += QStringLiteral(" [%1]").arg(call.arguments.join(QStringLiteral("] [")));
    return answers_.next(described);
}

} // namespace testsupport
