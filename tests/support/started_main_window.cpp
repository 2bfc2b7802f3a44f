#include "started_main_window.h"

namespace testsupport {

StartedMainWindow::StartedMainWindow(const MainWindowStart& start) {
    screen.setSize(QSize(1280, start.screenHeight), QSize(1280, start.screenHeight - 40));
    for (platform::MsgAnswer answer : start.earlierAnswers)
        boxes.expect(answer);
    boxes.expect(platform::MsgAnswer::No);
    w = std::make_unique<frmDemo>(windows);
    if (start.blockColourRandom)
        w->timetable().setRandomSource(start.blockColourRandom);
    started = w->Form_Load(start.arguments);
}

} // namespace testsupport
