#pragma once

#include "platform/screen_info.h"
#include "support/answer_queue.h"

namespace testsupport {

// Stands in for the screen while it lives. Screen queries ask nothing of the user, so
// there is no script: the screen simply has the resolution setting and sizes the test
// gives it (by default a 1920 × 1080 screen at the standard 96 DPI with a 40-pixel task
// bar).
class ScriptedScreenInfo {
public:
    ScriptedScreenInfo();

    ScriptedScreenInfo& setDpi(double dpiX, double dpiY);
    ScriptedScreenInfo& setSize(const QSize& size, const QSize& available);
    // Several screens; without this call there is one, its available area at the origin.
    ScriptedScreenInfo& setAreas(const QList<QRect>& areas);

private:
    class Forwarder;

    double dpiX_ = 96.0;
    double dpiY_ = 96.0;
    QSize size_{1920, 1080};
    QSize available_{1920, 1040};
    QList<QRect> areas_;
    SeamInstall<platform::ScreenInfo> install_;
};

} // namespace testsupport
