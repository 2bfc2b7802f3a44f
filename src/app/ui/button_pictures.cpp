/*
 * Paints the 16 × 16 button icons on transparent pixmaps at run time.
 */
#include "app/ui/button_pictures.h"

#include <QPainter>
#include <QPixmap>

namespace buttonpictures {
namespace {

constexpr int Size = 16;
const QColor Ink(0x40, 0x40, 0x40);

QPixmap blank() {
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QIcon search() {
    QPixmap picture = blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 2));
    // The ring spans (2,2) to (10,10). The round-capped handle runs from its lower-right corner to
    // (14,14).
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(picture);
}

QIcon userBlock() {
    QPixmap picture = blank();
    QPainter painter(&picture);
    painter.setPen(Ink);
    painter.setBrush(QColor(0xE0, 0xE0, 0xE0));
    painter.drawRect(1, 3, 13, 10);
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
    // The green plus is centred at (8,8), with arms 3 pixels long each way.
    painter.drawLine(8, 5, 8, 11);
    painter.drawLine(5, 8, 11, 8);
    return QIcon(picture);
}

} // namespace buttonpictures
