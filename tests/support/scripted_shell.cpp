#include "support/scripted_shell.h"

#include "common/web_links.h"

namespace testsupport {

class ScriptedShell::Forwarder final : public platform::Shell {
public:
    explicit Forwarder(ScriptedShell& owner) : owner_(owner) {}

    bool openWebPage(const QUrl& url) override {
        return owner_.answer({ShellAction::OpenWebPage, url.toString(), {}, {}}) &&
               weblinks::isWebAddress(url);
    }
    bool openFile(const QString& path) override {
        return owner_.answer({ShellAction::OpenFile, path, {}, {}});
    }
    bool openFolder(const QString& path) override {
        return owner_.answer({ShellAction::OpenFolder, path, {}, {}});
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir) override {
        return owner_.answer({ShellAction::StartProgram, program, arguments, workingDir});
    }

private:
    ScriptedShell& owner_;
};

ScriptedShell::ScriptedShell() : install_(platform::setShell, std::make_unique<Forwarder>(*this)) {}

ScriptedShell& ScriptedShell::expectSuccess() {
    answers_.push(true);
    return *this;
}

ScriptedShell& ScriptedShell::expectFailure() {
    answers_.push(false);
    return *this;
}

bool ScriptedShell::answer(const ShellCall& call) {
    calls_.push_back(call);
    static const char* const names[] = {"open web page", "open file", "open folder",
                                        "start program"};
    QString described =
        QStringLiteral("%1 %2").arg(QLatin1String(names[int(call.action)]), call.target);
    if (!call.arguments.isEmpty())
        described += QStringLiteral(" [%1]").arg(call.arguments.join(QStringLiteral("] [")));
    return answers_.next(described).value_or(false);
}

} // namespace testsupport
