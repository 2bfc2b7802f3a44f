#pragma once

#include "app/ui/frmDemo.h"
#include "platform/ui/window_registry.h"
#include "support/data_folder_scope.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_screen_info.h"
#include "support/scripted_system_clock.h"
#include "timetable/colour_draw.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace testsupport {

// How the main window is started: on a screen 1280 pixels wide of this height (its work
// area 40 pixels shorter), with these arguments and these answers to the questions asked
// before the first-run one; a block colour draw, when given, replaces the random one.
struct MainWindowStart {
    int screenHeight = 1080;
    QStringList arguments{};
    QList<platform::MsgAnswer> earlierAnswers{};
    timetable::RandomSource blockColourRandom{};
};

// A main window started on a fresh data folder without a catalog (the first-run question is
// answered No).
class StartedMainWindow {
public:
    explicit StartedMainWindow(const MainWindowStart& start = {});

    DataFolderScope folder;
    ScriptedScreenInfo screen;
    ScriptedSystemClock clock;
    ScriptedMessageBoxes boxes;
    WindowRegistry windows;
    std::unique_ptr<frmDemo> w;
    bool started = false;
};

} // namespace testsupport
