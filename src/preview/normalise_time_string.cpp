#include "preview/normalise_time_string.h"

#include "common/number_text.h"
#include "common/time_string.h"

#include <QStringList>

namespace preview {
namespace {

// Parts between single separators; an empty text has none.
QStringList partsOf(const QString& text, QChar separator) {
    if (text.isEmpty())
        return {};
    return text.split(separator);
}

// The periods that cover exactly the rows of one start and length ("5-3" gives "5,6,7",
// "5-1.5" gives "5,5.5"). A period covers two rows, so a single row cannot be written as
// periods: such an item, and one without usable numbers, stays as written for the parser.
QString periodsOfStartLength(const QString& item) {
    const qsizetype dash = item.indexOf(u'-');
    const auto start = numbertext::leadingNumber(QStringView(item).left(dash));
    const auto length = numbertext::leadingNumber(QStringView(item).mid(dash + 1));
    if (!start || !length)
        return item;
    const double first = numbertext::roundHalfToEven(2 * *start + 1);
    const double last = numbertext::roundHalfToEven(2 * (*start + *length));
    if (!(first >= FirstTimetableRow && last - first >= 1 && last <= 2 * LastTimetableRow))
        return item;

    QStringList periods;
    double row = first;
    for (; row + 1 <= last; row += 2)
        periods << numbertext::numberText((row - 1) / 2);
    if (row == last)
        periods << numbertext::numberText((last - 2) / 2);
    return periods.join(u',');
}

// A joined list with starts and lengths in it becomes a list of periods only.
QString withListedPeriods(const QString& group) {
    if (!group.contains(u',') || !group.contains(u'-'))
        return group;
    QStringList items = group.mid(1).split(u',');
    for (QString& item : items) {
        if (item.contains(u'-'))
            item = periodsOfStartLength(item);
    }
    return group.left(1) + items.join(u',');
}

// The timetable ends with period 13; later periods and half periods are drawn on it. The
// replacements work on the text, in this order, so "14.5" becomes "13.5" and then "13".
QString foldLatePeriods(QString text) {
    static const char* const late[] = {"14",   "15",   "16",   "17",  "13.5",
                                       "14.5", "15.5", "16.5", "17.5"};
    for (const char* period : late)
        text.replace(QLatin1String(period), QLatin1String("13"));
    return text;
}

} // namespace

int roomCountOf(const QString& roomText) {
    return int(partsOf(roomText, u',').size());
}

NormalisedTimeString NormaliseTimeString(const QString& timeString, const QString& roomText) {
    const int roomCount = roomCountOf(roomText);
    QStringList groups = partsOf(timeString, u' ');
    const int count = int(groups.size());

    if (count > 1) {
        const QStringList mergeRoomList = partsOf(roomText, u',');
        for (int i = 0; i < count - 1; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (groups[i].left(1) != groups[j].left(1))
                    continue;
                // One room per DayGroup: different rooms keep two meetings of a day apart.
                if (roomCount == count && mergeRoomList[i] != mergeRoomList[j])
                    continue;
                groups[i] += u',' + groups[j].mid(1);
                groups[j].clear();
            }
        }
        QStringList kept;
        for (const QString& group : groups) {
            if (group.size() > 1)
                kept << group;
        }
        groups = kept;
    }
    if (groups.isEmpty())
        return {timeString, 0, roomCount};

    for (QString& group : groups)
        group = withListedPeriods(group);
    return {foldLatePeriods(groups.join(u' ')), int(groups.size()), roomCount};
}

} // namespace preview
