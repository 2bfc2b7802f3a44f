#pragma once

#include "app/ui/frmDemo.h"
#include "catalog/catalog_stamp.h"
#include "platform/ui/window_registry.h"
#include "support/data_folder_scope.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_screen_info.h"
#include "support/scripted_system_clock.h"
#include "timetable/colour_draw.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

// How the main window is started. Every test that needs the main window starts it through
// `StartedMainWindow` with these options.
struct MainWindowStart {
    // The screen; its work area is 40 pixels shorter.
    int screenWidth = 1280;
    int screenHeight = 1080;
    // What the clock reads; by default the scripted clock's own time.
    std::optional<QDateTime> now{};
    QStringList arguments{};
    // The answers to the boxes start-up shows, in order. By default the first-run question
    // of a folder without a catalog, answered No.
    QList<platform::MsgAnswer> answers{platform::MsgAnswer::No};
    // Runs in the data folder before the window is made (the files it should find there).
    std::function<void()> prepare{};
    // A block colour draw that replaces the random one.
    timetable::RandomSource blockColourRandom{};
    // The semester stamped on courses added after start-up, in place of the catalog's own.
    std::optional<catalog::CatalogStamp> stamp{};
    // False when the test has made the data folder itself (before the fixture).
    bool ownDataFolder = true;
    // False to leave the window unmade; the test calls `make` and `start` itself.
    bool startNow = true;
};

// The block colour draw that always takes the first palette colour still free.
int firstFreeColour(int bound);
// The first semester of 2014.
catalog::CatalogStamp firstTerm2014();

// The main window on a data folder of its own, with the screen, clock, message boxes and
// file dialogs scripted. Boxes and dialogs a test does not script fail it.
class StartedMainWindow {
public:
    explicit StartedMainWindow(const MainWindowStart& start = {});
    StartedMainWindow(const StartedMainWindow&) = delete;
    StartedMainWindow& operator=(const StartedMainWindow&) = delete;

    // Makes the window, not started yet (when it is made already, that one).
    frmDemo& make();
    // Makes the window if needed and runs its start-up with the options' arguments and
    // answers; the options' colour draw and stamp apply from then on. Gives what start-up
    // gave.
    bool start();
    // Closes the window as the student does, drops it with its secondary windows and starts
    // a new one on the same data folder, start-up answering `answers`.
    bool restart(const QList<platform::MsgAnswer>& answers);

    frmDemo& operator*() const { return *w; }
    frmDemo* operator->() const { return w.get(); }

    MainWindowStart options;
    std::optional<DataFolderScope> folder;
    ScriptedScreenInfo screen;
    ScriptedSystemClock clock;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    WindowRegistry windows;
    std::unique_ptr<frmDemo> w;
    bool started = false;
};

} // namespace testsupport
