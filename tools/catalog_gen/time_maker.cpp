#include "time_maker.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

const QChar kDays[] = {u'월', u'화', u'수', u'목', u'금', u'토'};
constexpr int kSaturday = 5;
constexpr int kLastDayPeriod = 13; // period 13 ends at the last row of the timetable

QString numberText(double value) {
    return value == int(value) ? QString::number(int(value)) : QString::number(value, 'f', 1);
}

QString untimed(Random& r) {
    const QString forms[] = {QStringLiteral("null"), QStringLiteral(" "), QStringLiteral("미정"),
                             QStringLiteral("NULL"), QStringLiteral("Null")};
    return forms[r.weighted({70, 10, 10, 5, 5})];
}

int groupCount(Random& r, int hours) {
    switch (hours) {
    case 1:
        return 1;
    case 2:
        return r.chance(650) ? 1 : 2;
    case 3:
        return 1 + r.weighted({25, 60, 15});
    case 4:
        return 1 + r.weighted({10, 60, 15, 15});
    default:
        return 2 + r.weighted({30, 30, 20, 20});
    }
}

std::vector<int> groupDays(Random& r, int groups) {
    std::vector<int> days = {0, 1, 2, 3, 4};
    if (groups < 5) {
        // Classes meeting twice a week keep a day between the meetings.
        if (groups == 2 && r.chance(800)) {
            const int first = r.below(3);
            days = {first, first + 2 + (first == 0 && r.chance(300) ? 1 : 0)};
        } else {
            for (int i = 0; i < 5; ++i)
                std::swap(days[i], days[i + r.below(5 - i)]);
            days.resize(groups);
        }
        std::sort(days.begin(), days.end());
        if (groups <= 2 && r.chance(35))
            days.back() = kSaturday;
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
    }
    return days;
}

int startPeriod(Random& r, int length) {
    // Now and then an evening class runs past the timetable's last row.
    const int lastPeriod = r.chance(4) ? 15 : kLastDayPeriod;
    const int latest = std::max(0, lastPeriod - length + 1);
    if (r.chance(90) || lastPeriod > kLastDayPeriod)
        return std::min(latest, r.between(10, std::max(10, latest)));
    if (r.chance(20))
        return 0;
    return r.between(1, std::min(9, latest));
}

QString periodList(int start, int length) {
    QStringList periods;
    for (int p = start; p < start + length; ++p)
        periods << QString::number(p);
    return periods.join(u',');
}

} // namespace

int weeklyHours(const QString& courseName, int credits) {
    if (courseName.contains(QStringLiteral("실험")) || courseName.contains(QStringLiteral("실습")))
        return credits + 1;
    return std::clamp(credits, 1, 6);
}

QString meetingTime(Random& r, int hours, bool cyber) {
    if (cyber ? r.chance(750) : r.chance(35))
        return untimed(r);

    // Intensive courses meet every weekday.
    const int groups = hours >= 3 && r.chance(15) ? 5 : groupCount(r, hours);
    const std::vector<int> days = groupDays(r, groups);
    const int count = int(days.size());

    std::vector<int> lengths(count, hours / count);
    for (int i = 0; i < hours % count; ++i)
        ++lengths[i];
    for (int& length : lengths)
        length = std::max(1, length);

    const int form = r.below(1000);
    QStringList written;
    if (hours == 3 && count == 2 && form < 150) {
        // Seventy-five minute classes: a length of 1.5, often starting on the half hour.
        const double start = r.between(1, 8) + (r.chance(500) ? 0.5 : 0.0);
        for (int day : days)
            written << kDays[day] + numberText(start) + u'-' + QStringLiteral("1.5");
        return written.join(u' ');
    }
    if (hours == 3 && count == 1 && form < 60) {
        const int start = r.between(1, 8);
        return kDays[days.front()] + numberText(start) + QStringLiteral("-2.5");
    }
    const bool startLength = form >= 850;
    const bool halfStart = startLength && r.chance(300);
    const bool sameStart = r.chance(700);
    int start = startPeriod(r, *std::max_element(lengths.begin(), lengths.end()));
    for (int i = 0; i < count; ++i) {
        if (!sameStart && i > 0)
            start = startPeriod(r, lengths[i]);
        const QString day = kDays[days[i]];
        if (startLength) {
            const double first =
                std::min(start + (halfStart ? 0.5 : 0.0), double(kLastDayPeriod + 1 - lengths[i]));
            written << day + numberText(first) + u'-' + QString::number(lengths[i]);
        } else {
            written << day + periodList(start, lengths[i]);
        }
    }
    return written.join(u' ');
}
