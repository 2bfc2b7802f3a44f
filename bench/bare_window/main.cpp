// A bare Qt main window, shown, as the baseline of the main window's start-up and memory: a
// program of its own that links Qt Widgets (and xcb, to wait for the X server) and nothing
// else, started by tavelor_window_bench the way the main window's runs are.
//
// Prints, like the main window's runs:
//   ready <steadyNs() when the X server had taken the window's last picture of start-up>
//   peak_kb <peak resident memory>

#include "screen/on_screen.h"

#include <QMainWindow>

int main(int argc, char** argv) {
    bench::ScreenApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    bench::ScreenWatch shown(&window);
    shown.arm();
    window.show();
    const qint64 ready = shown.shownBy(bench::steadyNs());
    bench::say(QStringLiteral("ready %1").arg(ready));
    bench::settle(100);
    bench::say(QStringLiteral("peak_kb %1").arg(bench::peakResidentKb()));
    return 0;
}
