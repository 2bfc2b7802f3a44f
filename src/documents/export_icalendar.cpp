#include "documents/export_icalendar.h"

#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"

#include <QStringList>

namespace icalendar {
namespace {

using Blocks = std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1>;

constexpr int MaxLineOctets = 75;
const char* const DayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA"};
constexpr char16_t DayNames[] = u"월화수목금토";

// The text value rules: backslash, semicolon, comma and line breaks are escaped.
QString escaped(QString text) {
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u';', QStringLiteral("\\;"));
    text.replace(u',', QStringLiteral("\\,"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

// A content line in UTF-8, cut into lines of at most 75 octets between whole characters;
// each continuation line starts with one blank.
QByteArray folded(const QString& line) {
    QByteArray out;
    int octets = 0;
    for (const char32_t codePoint : line.toUcs4()) {
        const QByteArray character = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (octets + character.size() > MaxLineOctets) {
            out += "\r\n ";
            octets = 1;
        }
        out += character;
        octets += int(character.size());
    }
    return out + "\r\n";
}

// "HHMM00" of the start of row `row` (1 = 08:00, in half hours).
QString rowTime(int row) {
    const int minutes = 8 * 60 + 30 * (row - 1);
    return QStringLiteral("%1%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0')) +
           QStringLiteral("00");
}

struct Placement {
    int column;   // 2 Monday .. 7 Saturday
    int firstRow; // 1 .. 28
    int rows;
};

std::optional<Placement> placementOf(const timetable::CourseBlock& block) {
    const QRect& r = block.rect;
    const int unit = TimetableGeometry::BlockWidth;
    const int height = TimetableGeometry::RowHeight;
    const int column = (r.left() + 118) / unit;
    const int firstRow = (r.top() - TimetableGeometry::blockTop(1)) / height + 1;
    const Placement p{column, firstRow, r.height() / height};
    if (column < FirstTimetableDayColumn || column > LastTimetableDayColumn ||
        TimetableGeometry::blockLeft(column) != r.left() || firstRow < FirstTimetableRow ||
        TimetableGeometry::blockTop(firstRow) != r.top() || p.rows < 1 ||
        firstRow + p.rows - 1 > LastTimetableRow)
        return std::nullopt;
    return p;
}

// The first day from `start` on that falls on the block's day.
QDate firstMeeting(const QDate& start, int column) {
    QDate day = start;
    while (day.dayOfWeek() != column - 1)
        day = day.addDays(1);
    return day;
}

} // namespace

QByteArray document(const Blocks& blocks, const semesterdates::SemesterDates& dates,
                    const QDateTime& now, QStringList* leftOut) {
    if (leftOut)
        leftOut->clear();
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString startText = dates.start.toString(QStringLiteral("yyyyMMdd"));
    // The last day ends at 23:59:59 in Korea, 14:59:59 in UTC: a class early on the day
    // after the end never gets one more meeting.
    const QString until =
        dates.end.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T145959Z");

    QByteArray out;
    auto line = [&out](const QString& text) { out += folded(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("METHOD:PUBLISH"));
    line(QStringLiteral("PRODID:-//Tavelor//Tavelor ICS Converter//"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("X-WR-CALNAME:") +
         escaped(QStringLiteral("Tavelor %1 시간표").arg(dates.semester)));
    line(QStringLiteral("X-WR-TIMEZONE:Asia/Seoul"));
    line(QStringLiteral("BEGIN:VTIMEZONE"));
    line(QStringLiteral("TZID:Asia/Seoul"));
    line(QStringLiteral("BEGIN:STANDARD"));
    line(QStringLiteral("DTSTART:19700101T000000"));
    line(QStringLiteral("TZOFFSETFROM:+0900"));
    line(QStringLiteral("TZOFFSETTO:+0900"));
    line(QStringLiteral("TZNAME:KST"));
    line(QStringLiteral("END:STANDARD"));
    line(QStringLiteral("END:VTIMEZONE"));

    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const timetable::CourseBlock& block = blocks.at(index);
        if (!block.visible)
            continue;
        const std::optional<Placement> placed = placementOf(block);
        if (!placed)
            continue;
        const QStringList captionLines = block.caption.split(u'\r');
        const QDate first = firstMeeting(dates.start, placed->column);
        // Its start would lie after the end of its repetition, which some calendar programs
        // show as one meeting outside the semester.
        if (first > dates.end) {
            const QString named =
                QStringLiteral("%1 (%2요일)")
                    .arg(captionLines.value(0),
                         QChar(DayNames[placed->column - FirstTimetableDayColumn]));
            if (leftOut && !leftOut->contains(named))
                leftOut->append(named);
            continue;
        }
        const QString day = first.toString(QStringLiteral("yyyyMMdd"));
        // Stable on a new export of the same timetable, and different for every course
        // block, semester and timetable, so importing two files never merges their events.
        const QString courseNumber = block.toolTip.simplified().remove(u' ');
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:Tavelor-%1-%2-%3@tavelor")
                 .arg(startText, courseNumber)
                 .arg(int(index)));
        line(QStringLiteral("DTSTAMP:") + stamp);
        line(QStringLiteral("SUMMARY:") + escaped(captionLines.value(0)));
        line(QStringLiteral("DTSTART;TZID=Asia/Seoul:%1T%2").arg(day, rowTime(placed->firstRow)));
        line(QStringLiteral("DTEND;TZID=Asia/Seoul:%1T%2")
                 .arg(day, rowTime(placed->firstRow + placed->rows)));
        if (captionLines.size() >= 3)
            line(QStringLiteral("DESCRIPTION:") + escaped(captionLines.at(2)));
        line(QStringLiteral("LOCATION:") + escaped(captionLines.value(1)));
        line(QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=%1;BYDAY=%2")
                 .arg(until,
                      QString::fromLatin1(DayCodes[placed->column - FirstTimetableDayColumn])));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

} // namespace icalendar
