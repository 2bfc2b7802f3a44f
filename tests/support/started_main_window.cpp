/*
 * Builds the main-window fixture. The constructor sets up the data folder, screen and clock from
 * MainWindowStart and, unless startNow is false, calls start. start scripts the start-up box
 * answers, makes the frmDemo and runs Form_Load.
 */
#include "started_main_window.h"

namespace testsupport {

// Returns 0 whatever the bound.
int firstFreeColour(int) {
    return 0;
}

catalog::CatalogStamp firstTerm2014() {
    return {QStringLiteral("2014"), QChar(u'1')};
}

StartedMainWindow::StartedMainWindow(const MainWindowStart& start) : options(start) {
    if (options.ownDataFolder)
        folder.emplace();
    // The work area is 40 pixels shorter than the screen; the default 1280x1080 gives 1280x1040.
    screen.setSize(QSize(options.screenWidth, options.screenHeight),
                   QSize(options.screenWidth, options.screenHeight - 40));
    if (options.now)
        clock.setNow(*options.now);
    // prepare runs after the folder and clock are set and before the window is made.
    if (options.prepare)
        options.prepare();
    if (options.startNow)
        this->start();
}

frmDemo& StartedMainWindow::make() {
    if (!w)
        w = std::make_unique<frmDemo>(windows);
    return *w;
}

bool StartedMainWindow::start() {
    for (platform::MsgAnswer answer : options.answers)
        boxes.expect(answer);
    make();
    if (options.blockColourRandom)
        w->timetable().setRandomSource(options.blockColourRandom);
    started = w->Form_Load(options.arguments);
    // The stamp is applied only after Form_Load, so courses loaded at start-up keep their own.
    if (options.stamp)
        w->applyCatalogStamp(*options.stamp);
    return started;
}

// Only the answers in options change, so the folder, clock, screen and the other start options
// carry over to the new window.
bool StartedMainWindow::restart(const QList<platform::MsgAnswer>& answers) {
    w->close();
    w.reset();
    windows.clear();
    options.answers = answers;
    return start();
}

} // namespace testsupport
