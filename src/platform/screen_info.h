#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <memory>

namespace platform {

// The screen the main window opens on: its resolution setting and its size in pixels.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // 96 at the standard text size (100 %).
    virtual double logicalDpiX() const = 0;
    virtual double logicalDpiY() const = 0;
    virtual QSize size() const = 0;
    // The size less the task bar and other reserved areas.
    virtual QSize availableSize() const = 0;
    // The available area of every screen in desktop pixels, the primary screen first.
    virtual QList<QRect> availableAreas() const = 0;
};

ScreenInfo& screenInfo();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<ScreenInfo> setScreenInfo(std::unique_ptr<ScreenInfo> screen);

} // namespace platform
