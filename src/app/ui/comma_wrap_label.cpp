/*
 * A label whose text wraps after commas. Each comma gets an invisible zero-width space after it,
 * which gives word wrap a place to break. Height, minimum size and painting all use the same text
 * and flags, so the measured layout matches what is drawn.
 */
#include "app/ui/comma_wrap_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// An invisible break opportunity.
constexpr QChar ZeroWidthSpace(0x200B);
// The height given to the layout is large enough that measuring never cuts off lines.
constexpr int Unbounded = 100000;

} // namespace

QString CommaWrapLabel::breakableText() const {
    QString shown = text();
    return shown.replace(QLatin1Char(','), QStringLiteral(",") + ZeroWidthSpace);
}

int CommaWrapLabel::flags() const {
    return int(alignment()) | Qt::TextWordWrap;
}

int CommaWrapLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // The width is kept at 1 or more, even when the margins are as wide as the widget.
    const QRect room(0, 0, qMax(1, width - margins.left() - margins.right()), Unbounded);
    return fontMetrics().boundingRect(room, flags(), breakableText()).height() + margins.top() +
           margins.bottom();
}

QSize CommaWrapLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    // Laid out one pixel wide, every line is one piece that cannot be broken.
    const QRect widest =
        fontMetrics().boundingRect(QRect(0, 0, 1, Unbounded), flags(), breakableText());
    // The minimum width fits the widest unbreakable piece. The minimum height is one text line
    // plus the margins.
    return {widest.width() + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void CommaWrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), flags(), palette(), isEnabled(),
                          breakableText(), foregroundRole());
}
