/*
 * Keeps the installed ScreenInfo in a SeamSlot; until one is installed, every query throws
 * std::logic_error through NoScreenInfo.
 */
#include "platform/screen_info.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoScreenInfo final : public ScreenInfo {
public:
    double logicalDpiX() const override { refuseUninstalled("screen query"); }
    double logicalDpiY() const override { refuseUninstalled("screen query"); }
    QSize size() const override { refuseUninstalled("screen query"); }
    QSize availableSize() const override { refuseUninstalled("screen query"); }
    QList<QRect> availableAreas() const override { refuseUninstalled("screen query"); }
};

using Slot = SeamSlot<ScreenInfo, NoScreenInfo>;

} // namespace

ScreenInfo& screenInfo() {
    return Slot::get();
}

// Passing null puts the refusing fallback back; the returned previous one is the caller's to keep
// or drop.
std::unique_ptr<ScreenInfo> setScreenInfo(std::unique_ptr<ScreenInfo> screen) {
    return Slot::replace(std::move(screen));
}

} // namespace platform
