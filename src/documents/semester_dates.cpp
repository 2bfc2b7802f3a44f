/*
 * Turns a semester and a year into the six date boxes of the iCalendar export, guesses the
 * semester from the main window's title, pads typed months and days, and checks the confirmed
 * boxes. confirm expects padded boxes: it refuses any that do not form eight-digit dates, and an
 * end before the start.
 */
#include "documents/semester_dates.h"

#include "documents/export_texts.h"

namespace semesterdates {
namespace {

// The day among `first` to `last` of the month that falls on `weekday` (1 Monday .. 7
// Sunday). Every window is seven days long, so one always does.
QString weekdayAmong(int year, int month, int first, int last, int weekday) {
    // Example: for June 11–17 in a year where June 11 falls on a Thursday, Monday is the 15th and
    // "15" comes back.
    for (int day = first; day <= last; ++day) {
        if (QDate(year, month, day).dayOfWeek() == weekday)
            return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    }
    return QString();
}

QString digits(int year) {
    return QString::number(year);
}

std::optional<QDate> dateOf(const QString& year, const QString& month, const QString& day) {
    // The joined text must be exactly eight digits: "2014" + "3" + "02" has seven and is refused,
    // which is why the boxes are padded first.
    const QString text = year + month + day;
    if (text.size() != 8)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // fromString also rejects digit strings that name no day, such as month 13 or February 30.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString caption(Semester semester) {
    switch (semester) {
    case Semester::First:
        return QStringLiteral("1학기");
    case Semester::Summer:
        return QStringLiteral("여름학기");
    case Semester::Second:
        return QStringLiteral("2학기");
    case Semester::Winter:
        return QStringLiteral("겨울학기");
    }
    return QString();
}

DateBoxes propose(Semester semester, int year) {
    constexpr int Monday = 1;
    constexpr int Friday = 5;
    const QString y = digits(year);
    switch (semester) {
    case Semester::First:
        return {y, QStringLiteral("03"), QStringLiteral("02"),
                y, QStringLiteral("06"), weekdayAmong(year, 6, 11, 17, Monday)};
    case Semester::Summer:
        return {y, QStringLiteral("06"), weekdayAmong(year, 6, 16, 22, Monday),
                y, QStringLiteral("07"), weekdayAmong(year, 7, 7, 13, Friday)};
    case Semester::Second:
        return {y, QStringLiteral("09"), QStringLiteral("01"),
                y, QStringLiteral("12"), weekdayAmong(year, 12, 13, 19, Friday)};
    case Semester::Winter:
        // Winter crosses the new year: the end year is year + 1, and its Friday is looked for in
        // January of that year.
        return {y,
                QStringLiteral("12"),
                weekdayAmong(year, 12, 16, 22, Monday),
                digits(year + 1),
                QStringLiteral("01"),
                weekdayAmong(year + 1, 1, 7, 13, Friday)};
    }
    return {};
}

std::optional<Semester> fromWindowTitle(const QString& title) {
    // The title names the terms in its own words ("하계 계절학기"); the option captions are
    // looked for as well.
    const std::pair<const char*, Semester> words[] = {
        {"1학기", Semester::First},  {"하계", Semester::Summer}, {"여름학기", Semester::Summer},
        {"2학기", Semester::Second}, {"동계", Semester::Winter}, {"겨울학기", Semester::Winter}};
    std::optional<Semester> found;
    // Every word is tried, and a match later in this table overwrites an earlier one whatever its
    // place in the title; "2009년 하계 계절학기" matches only "하계" and gives Summer.
    for (const auto& [word, semester] : words) {
        if (title.contains(QString::fromUtf8(word)))
            found = semester;
    }
    return found;
}

DateBoxes padded(const DateBoxes& boxes) {
    DateBoxes out = boxes;
    // Indices 1, 2, 4 and 5 are the months and days. Only a single character is padded, so an
    // empty box stays empty and confirm refuses it.
    for (const std::size_t i : {1u, 2u, 4u, 5u}) {
        if (out.at(i).size() == 1)
            out.at(i).prepend(u'0');
    }
    return out;
}

Confirmation confirm(const QString& semester, const DateBoxes& boxes) {
    const std::optional<QDate> start = dateOf(boxes[0], boxes[1], boxes[2]);
    const std::optional<QDate> end = dateOf(boxes[3], boxes[4], boxes[5]);
    if (!start || !end)
        return {std::nullopt, exporttexts::BadDate};
    // Equal dates pass, so a semester may start and end on the same day.
    if (*end < *start)
        return {std::nullopt, exporttexts::EndBeforeStart};
    return {SemesterDates{semester, *start, *end}, QString()};
}

} // namespace semesterdates
