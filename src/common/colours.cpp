/*
 * Converts between the stored &H00BBGGRR numbers and QColor, and picks a caption colour by
 * comparing contrast ratios.
 */
#include "common/colours.h"

#include <algorithm>
#include <cmath>

QColor colourFromBgr(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

quint32 bgrFromColour(const QColor& colour) {
    // Converted to RGB first, so a colour given in another spec still yields its red, green and
    // blue channels.
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes on top, with 0.05 added to both: white (1.0) on black (0.0) gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor captionColourOn(const QColor& face, const QColor& darkCaption) {
    const QColor white(Qt::white);
    // On a tie the dark caption wins, because the test is >=.
    return contrastRatio(darkCaption, face) >= contrastRatio(white, face) ? darkCaption : white;
}
