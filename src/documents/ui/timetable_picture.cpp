/*
 * Draws a fixed region of the timetable surface into an image, hiding the left-out widgets for the
 * draw and showing them again afterwards.
 */
#include "documents/ui/timetable_picture.h"

#include <QPainter>
#include <QWidget>

namespace timetablepicture {

QImage render(QWidget& surface, const QList<QWidget*>& leftOut) {
    QList<QWidget*> hidden;
    for (QWidget* widget : leftOut) {
        // Only widgets that are visible now are recorded, so one that was already hidden stays
        // hidden when the others come back.
        if (widget && !widget->isHidden()) {
            widget->hide();
            hidden.append(widget);
        }
    }
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(surface.palette().color(surface.backgroundRole()));
    surface.render(&picture, QPoint(), QRegion(Left, Top, Width, Height));
    for (QWidget* widget : hidden)
        widget->show();
    return picture;
}

} // namespace timetablepicture
