/*
 * Writes a moment as year-month-day followed by a morning or afternoon marker and a 12-hour clock,
 * and reads back the date part of such text. isLocalDateText checks both the exact shape and that
 * the date exists.
 */
#include "common/local_date_text.h"

#include <QRegularExpression>

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

// Reads `count` decimal digits starting at `from`; the caller must make sure that range lies
// inside `text`. Any non-digit gives nullopt.
std::optional<int> digitsAt(const QString& text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QString localDateText(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Hours 0 and 12 show as 12 and hour 13 as 1, while the marker is chosen from the 24-hour
    // value.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2-%3 %4 %5:%6:%7")
        .arg(date.year(), 4, 10, QChar(u'0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()),
             time.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후"),
             QString::number(hour12), twoDigits(time.minute()), twoDigits(time.second()));
}

std::optional<QDate> parseLocalDate(const QString& text) {
    // The length is checked first so that indices 0 to 9 exist; characters after the tenth are
    // ignored here.
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    // QDate rejects days that do not exist, such as 2023-02-30, which the digit checks alone would
    // let through.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isLocalDateText(const QString& text) {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral(
        "[0-9]{4}-[0-9]{2}-[0-9]{2} (오전|오후) (1[0-2]|[1-9]):[0-5][0-9]:[0-5][0-9]")));
    // The pattern alone would accept 2023-02-30, so parseLocalDate adds the calendar check. The
    // hour pattern takes 1 to 12 without a leading zero, which matches what localDateText writes.
    return shape.match(text).hasMatch() && parseLocalDate(text).has_value();
}
