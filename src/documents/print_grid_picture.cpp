/*
 * Paints the empty weekly grid of the print page: a white ground, a shaded heading row and label
 * column, centred captions for the day names and the period and hour labels, then grey rules. The
 * heading shade depends on colour; the number of day columns and their width depend on fiveDays.
 */
#include "documents/print_grid_picture.h"

#include "common/timetable_grid.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace printpage {

namespace {

constexpr int LabelWidth = 100;
constexpr int RowHeight = 30;

const QColor RuleColour(160, 160, 160);
const QColor ColourHeading(214, 240, 206);
const QColor GreyHeading(224, 224, 224);
const QColor HeadingText(0x40, 0x40, 0x40);

// "0교시", "08:00", "1교시", "09:00" ... "13교시", "21:00".
QString rowLabel(int row) {
    // Odd rows name a period and even rows the hour it starts. Row 1 gives period 0, "0교시"; row 2
    // gives "08:00"; row 27 gives "13교시"; row 28 gives (27 / 2) = 13, so "21:00".
    const int period = (row - 1) / 2;
    if (row % 2 == 1)
        return QString::number(period) + QStringLiteral("교시");
    return QStringLiteral("%1:00").arg(8 + period, 2, 10, QLatin1Char('0'));
}

} // namespace

void paintGrid(QPainter& painter, bool colour, bool fiveDays) {
    const QStringList days{QStringLiteral("월요일"), QStringLiteral("화요일"),
                           QStringLiteral("수요일"), QStringLiteral("목요일"),
                           QStringLiteral("금요일"), QStringLiteral("토요일")};
    const int dayCount = fiveDays ? 5 : TimetableDayCount;
    // Five columns of 120 fill the same 600 pixels as six of 100, so the last day rule lands at x
    // = 700 either way, the last pixel of the 701-pixel width.
    const int dayWidth = fiveDays ? 120 : 100;

    // Saved and restored so the caller's pen and font are left as they were.
    painter.save();
    painter.fillRect(0, 0, GridWidth, GridHeight, Qt::white);
    const QColor heading = colour ? ColourHeading : GreyHeading;
    painter.fillRect(0, 0, GridWidth, RowHeight, heading);
    painter.fillRect(0, 0, LabelWidth, GridHeight, heading);

    QFont font(QStringLiteral("맑은 고딕"));
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setPen(HeadingText);
    const auto text = [&](int left, int top, int width, const QString& caption) {
        painter.drawText(QRect(left, top, width, RowHeight), Qt::AlignCenter, caption);
    };
    text(0, 0, LabelWidth, QStringLiteral("교시"));
    for (int day = 0; day < dayCount; ++day)
        text(LabelWidth + dayWidth * day, 0, dayWidth, days.at(day));
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row)
        text(0, RowHeight * row, LabelWidth, rowLabel(row));

    painter.setPen(RuleColour);
    // One rule above the heading row and one under each timetable row; with 28 rows the last sits
    // at y = 30 × 29 = 870, the last pixel of the 871-pixel height.
    for (int row = 0; row <= TimetableRowCount + 1; ++row)
        painter.drawLine(0, RowHeight * row, GridWidth - 1, RowHeight * row);
    painter.drawLine(0, 0, 0, GridHeight - 1);
    // Day 0 draws the label column's right edge, and each later value draws the right edge of one
    // day column.
    for (int day = 0; day <= dayCount; ++day) {
        const int x = LabelWidth + dayWidth * day;
        painter.drawLine(x, 0, x, GridHeight - 1);
    }
    painter.restore();
}

} // namespace printpage
