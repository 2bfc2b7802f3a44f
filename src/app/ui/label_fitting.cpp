/*
 * Shrinks a label's font in quarter-point steps, never below 7 points, until its wrapped text fits
 * the label's contents height.
 */
#include "app/ui/label_fitting.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr double SmallestPointSize = 7.0;
constexpr double PointStep = 0.25;

bool fits(const QFont& font, const QLabel& label, const QString& text) {
    const QRect room = label.contentsRect();
    const int flags = int(label.alignment()) | Qt::TextWordWrap;
    return QFontMetrics(font).boundingRect(room, flags, text).height() <= room.height();
}

} // namespace

void setTextFittingLabel(QLabel* label, const QString& text) {
    QFont font = label->parentWidget() ? label->parentWidget()->font() : label->font();
    if (font.pointSizeF() > 0) {
        // Starting from 10 points, it tries 9.75, then 9.5, and so on, and stops at 7 even when
        // the text still overflows.
        while (font.pointSizeF() - PointStep >= SmallestPointSize && !fits(font, *label, text))
            font.setPointSizeF(font.pointSizeF() - PointStep);
    }
    label->setFont(font);
    label->setText(text);
}
