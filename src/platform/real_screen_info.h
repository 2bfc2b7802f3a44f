#pragma once

#include "platform/screen_info.h"

namespace platform {

// The primary screen as Qt reports it; the standard values when there is none.
class RealScreenInfo final : public ScreenInfo {
public:
    double logicalDpiX() const override;
    double logicalDpiY() const override;
    QSize size() const override;
    QSize availableSize() const override;
    QList<QRect> availableAreas() const override;
};

} // namespace platform
