/*
 * Picks the main window's layout from the screen height and works out its sizes and centred
 * position, mostly in twips at 15 per pixel. Content sizes are in pixels.
 */
#include "app/screen_layout.h"

#include "common/number_text.h"

#include <cmath>

namespace app {
namespace {

constexpr int TwipsPerPixel = 15;
constexpr int TallHeightTw = 14070;
constexpr int CompactHeightTw = 11070;
constexpr int ShortHeightTw = 8430;
constexpr int DesignScrollBarHeightPx = 665;
constexpr int ShortScrollBarCutPx = 178;
constexpr int CentreRaiseTw = 230;

// Short, and any value not listed, falls through to the short height.
int heightTwFor(ScreenLayout kind) {
    switch (kind) {
    case ScreenLayout::Tall:
        return TallHeightTw;
    case ScreenLayout::Compact:
        return CompactHeightTw;
    case ScreenLayout::Short:
        break;
    }
    return ShortHeightTw;
}

} // namespace

ScreenLayout screenLayoutFor(int screenHeightPx) {
    if (screenHeightPx >= 964)
        return ScreenLayout::Tall;
    return screenHeightPx < 767 ? ScreenLayout::Short : ScreenLayout::Compact;
}

// The 6.1 test comes first, so any version from 6.1 up, such as 10.0, gets 90. Text with no
// leading number reads as 0.0.
int frameHeightOffsetTw(const QString& osVersion) {
    const double version = numbertext::leadingNumber(osVersion).value_or(0.0);
    if (version >= 6.1)
        return 90;
    return version >= 6.0 ? 60 : 30;
}

QPoint MainWindowLayout::topLeftPx() const {
    return {static_cast<int>(std::lround(topLeftTw.x() / double(TwipsPerPixel))),
            static_cast<int>(std::lround(topLeftTw.y() / double(TwipsPerPixel)))};
}

// Worked example for a 1366 × 768 screen on version 6.1. This is Compact, so the width is 938 px
// and the content is 938 × 694. The outer width is 14190 tw and the outer height is 11160 tw. The
// top-left corner is (3150, -50) tw, or (210, -3) px.
MainWindowLayout mainWindowLayout(QSize screenPx, const QString& osVersion) {
    MainWindowLayout layout;
    layout.kind = screenLayoutFor(screenPx.height());
    const bool paged = layout.kind != ScreenLayout::Tall;
    const int widthPx = DesignClientWidthPx + (paged ? PageScrollBarWidthPx : 0);
    const int heightTw = heightTwFor(layout.kind);

    layout.content = QSize(widthPx, heightTw / TwipsPerPixel - DesignNonClientHeightPx);
    layout.outerWidthTw = (widthPx + DesignFrameWidthPx) * TwipsPerPixel;
    layout.outerHeightTw = heightTw + frameHeightOffsetTw(osVersion);
    layout.pageScrollBar = paged;
    layout.listButtons = paged;
    layout.pageScrollBarHeight =
        DesignScrollBarHeightPx - (layout.kind == ScreenLayout::Short ? ShortScrollBarCutPx : 0);

    const int screenWidthTw = screenPx.width() * TwipsPerPixel;
    const int screenHeightTw = screenPx.height() * TwipsPerPixel;
    layout.topLeftTw = QPoint(screenWidthTw / 2 - layout.outerWidthTw / 2,
                              screenHeightTw / 2 - layout.outerHeightTw / 2 - CentreRaiseTw);
    return layout;
}

} // namespace app
