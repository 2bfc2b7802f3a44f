/*
 * Row r starts (r − 1) × 30 minutes after 08:00.
 */
#include "common/row_labels.h"

namespace rowlabels {
namespace {

QString clockText(int minutesAfterEight) {
    const int minutes = 8 * 60 + minutesAfterEight;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace

QString periodLabel(int row) {
    const int period = (row - 1) / 2;
    // Row 1 gives period 0, an odd row, so "0교시". Row 2 gives "08:00". Row 4 gives period 1, so
    // "09:00".
    return row % 2 == 1 ? QString::number(period) + QStringLiteral("교시") : clockText(period * 60);
}

QString clockLabel(int row) {
    return clockText((row - 1) * 30);
}

} // namespace rowlabels
