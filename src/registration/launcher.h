#pragma once

#include "common/data_folder.h"
#include "platform/message.h"
#include "platform/shell.h"

#include <QString>
#include <QStringList>
#include <optional>

// The launcher `Vexlaunch`: our own small program, built beside Tavelor and delivered into
// the data folder, from where it is started ("nurimoin <words>" for the community search,
// "anfang" for the registration hot keys).
namespace registration {

// "Vexlaunch.exe" on Windows, "Vexlaunch" elsewhere.
QString launcherFileName();
// The launcher in the data folder, the one that is started.
QString launcherPath();
// The launcher as built, beside the running program.
QString builtLauncherPath();

// Copies the built launcher into `folder` (written beside and renamed, executable) unless
// the same file is already there. False when there is no built launcher or the copy failed;
// the launcher already in the folder then stays as it was.
bool deliverLauncher(const QString& built = builtLauncherPath(),
                     const QString& folder = datafolder::path());

enum class LauncherStart { Started, Missing, Failed };

// Starts the launcher in the data folder with these arguments, the data folder as its
// working folder. `failed` (when given) is told when the launcher ends with an error; without
// it nobody watches the launcher.
LauncherStart startLauncher(const QStringList& arguments, platform::LaterFailure failed = {});
// What tells the user why the launcher did not start (a missing launcher means a broken
// installation); nothing for a launcher that started.
std::optional<platform::Message> launcherStartMessage(LauncherStart start);

} // namespace registration
