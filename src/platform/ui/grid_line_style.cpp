/*
 * Gives item views' table grid lines one set colour and passes every other style hint to a fresh
 * copy of the application's style.
 */
#include "platform/ui/grid_line_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

GridLineStyle::GridLineStyle(const QColor& colour)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), colour_(colour) {}

int GridLineStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // The answer is the colour's ARGB value, packed into an int.
    if (hint == SH_Table_GridLineColor)
        return int(colour_.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace platform
