/*
 * Holds the one installed Shell, NoShell by default, whose every call throws a logic_error naming
 * the address, path or program it was asked for.
 */
#include "platform/shell.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoShell final : public Shell {
public:
    // The failure callback goes unused because the call throws before anything could fail later.
    bool openWebPage(const QUrl& url, LaterFailure) override {
        refuseUninstalled("shell open of " + url.toString().toStdString());
    }
    bool openFile(const QString& path, LaterFailure) override {
        refuseUninstalled("shell open of " + path.toStdString());
    }
    bool openFolder(const QString& path, LaterFailure) override {
        refuseUninstalled("shell open of folder " + path.toStdString());
    }
    bool startProgram(const QString& program, const QStringList&, const QString&,
                      LaterFailure) override {
        refuseUninstalled("start of " + program.toStdString());
    }
    std::unique_ptr<WatchedProgram> runProgram(const QString& program, const QStringList&,
                                               const QString&) override {
        refuseUninstalled("run of " + program.toStdString());
    }
};

using Slot = SeamSlot<Shell, NoShell>;

} // namespace

Shell& shell() {
    return Slot::get();
}

// Null reinstalls NoShell, so shell calls throw again until another shell is set.
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> next) {
    return Slot::replace(std::move(next));
}

} // namespace platform
