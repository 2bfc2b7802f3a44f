/*
 * Answers screen queries from Qt's primary screen, with 96 dpi and empty sizes as the answer when
 * Qt reports no primary screen. The list of areas puts the primary screen first, then every other
 * screen.
 */
#include "platform/real_screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// The fallback resolution, the one at the standard text size of 100 %.
constexpr double StandardDpi = 96.0;

QScreen* primary() {
    return QGuiApplication::primaryScreen();
}

} // namespace

double RealScreenInfo::logicalDpiX() const {
    return primary() ? primary()->logicalDotsPerInchX() : StandardDpi;
}

double RealScreenInfo::logicalDpiY() const {
    return primary() ? primary()->logicalDotsPerInchY() : StandardDpi;
}

QSize RealScreenInfo::size() const {
    return primary() ? primary()->size() : QSize();
}

QSize RealScreenInfo::availableSize() const {
    return primary() ? primary()->availableSize() : QSize();
}

QList<QRect> RealScreenInfo::availableAreas() const {
    QList<QRect> areas;
    if (primary())
        areas << primary()->availableGeometry();
    // Skips the primary screen so that it appears once, at the front.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary())
            areas << screen->availableGeometry();
    }
    return areas;
}

} // namespace platform
