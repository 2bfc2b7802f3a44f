#include "registration/http_date.h"

#include <QList>
#include <QTimeZone>
#include <array>

namespace registration {
namespace {

constexpr std::array<const char*, 7> DayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The number of exactly `digits` decimal digits at `from`; -1 when they are not all digits.
int digitsAt(const QByteArray& text, int from, int digits) {
    int value = 0;
    for (int i = from; i < from + digits; ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

template <std::size_t N>
int indexOfName(const std::array<const char*, N>& names, QByteArrayView name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QByteArrayView(names[i]))
            return int(i);
    }
    return -1;
}

} // namespace

std::optional<QDateTime> parseHttpDate(const QByteArray& text) {
    // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters with fixed separators.
    if (text.size() != 29 || text.mid(3, 2) != ", " || text.at(7) != ' ' || text.at(11) != ' ' ||
        text.at(16) != ' ' || text.at(19) != ':' || text.at(22) != ':' || text.mid(25) != " GMT")
        return std::nullopt;
    const int weekday = indexOfName(DayNames, QByteArrayView(text).first(3));
    const int month = indexOfName(MonthNames, QByteArrayView(text).sliced(8, 3));
    const int day = digitsAt(text, 5, 2);
    const int year = digitsAt(text, 12, 4);
    const int hour = digitsAt(text, 17, 2);
    const int minute = digitsAt(text, 20, 2);
    const int second = digitsAt(text, 23, 2);
    if (weekday < 0 || month < 0 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month + 1, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid() || date.dayOfWeek() != weekday + 1)
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
}

std::optional<QDateTime> answerDate(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty() || !lines.first().startsWith("HTTP/"))
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).compare("date", Qt::CaseInsensitive) == 0)
            return parseHttpDate(line.mid(colon + 1).trimmed());
    }
    return std::nullopt;
}

} // namespace registration
