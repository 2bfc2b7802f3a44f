#include "import/import_time.h"

#include "common/cell_token.h"
#include "common/number_text.h"
#include "common/time_string.h"
#include "import/html_to_plain_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace import {
namespace {

const QString kDays = QStringLiteral("월화수목금토");

// The rows a cell list can hold: periods 0 to 15, the last that the course server's notation
// names. Rows 29 to 32 lie past the timetable but stay in the list, as the searches read it;
// a period beyond them is no meeting time, and the course is taken as untimed.
constexpr int kLastCodedRow = 32;

// The row of a computed value, halves to the even neighbour; nullopt off the coded rows (an
// infinite or undefined value included), so no out-of-range value is ever made an int.
std::optional<int> codedRow(double value) {
    const double row = numbertext::roundHalfToEven(value);
    if (!(row >= 1 && row <= kLastCodedRow))
        return std::nullopt;
    return int(row);
}

bool periodOnRows(double period) {
    return codedRow(2 * period + 1) && codedRow(2 * period + 2);
}

// A number with more digits than a double holds: far off the rows, never "no number".
constexpr double kTooLarge = std::numeric_limits<double>::infinity();

// The whole text as a decimal number, digits with an optional fraction; nothing else.
std::optional<double> strictNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : kTooLarge;
}

// The number a text begins with; 0 when it begins with none.
double leadingNumber(QStringView text) {
    if (const auto number = numbertext::leadingNumber(text))
        return *number;
    // The reader finds no number either when there is none or when it is too large.
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            return kTooLarge;
        if (c != u' ' && c != u'\t' && c != u'+' && c != u'-')
            break;
    }
    return 0;
}

bool isUntimed(const QString& text) {
    return text == QLatin1String(" ") || text.contains(QLatin1Char('n'), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("미정"));
}

struct GroupCells {
    QString tokens;
    bool usable = true;   // false: a period that is no number, or lies off the coded rows
    bool dayless = false; // periods without a day of the timetable

    void append(const GroupCells& more) {
        tokens += more.tokens;
        usable = usable && more.usable;
        dayless = dayless || more.dayless;
    }
};

// A start and a length ("5-2"): rows 2a+1 to 2(a+b), the length read up to a further "-".
GroupCells codeStartLength(const QString& periods, int column) {
    GroupCells cells;
    const QStringList parts = periods.split(QLatin1Char('-'));
    const double a = leadingNumber(parts[0]);
    const double b = leadingNumber(parts[1]);
    const auto first = codedRow(2 * a + 1);
    const double lastValue = numbertext::roundHalfToEven(2 * (a + b));
    if (first && lastValue < *first)
        return cells; // no length: no rows
    const auto last = codedRow(lastValue);
    if (!first || !last) {
        cells.usable = false;
        return cells;
    }
    for (int row = *first; row <= *last; ++row)
        cells.tokens += cellToken(row, column);
    return cells;
}

// One period ("5"): rows 2p+1 and 2p+2.
GroupCells codePeriod(const QString& text, int column) {
    GroupCells cells;
    const auto period = strictNumber(text);
    if (!period || !periodOnRows(*period)) {
        cells.usable = false;
        return cells;
    }
    cells.tokens = cellToken(*codedRow(2 * *period + 1), column) +
                   cellToken(*codedRow(2 * *period + 2), column);
    return cells;
}

// A comma list ("1,2") whose every item is coded by `codeItem`, up to the first that cannot
// be; an empty list has none.
template <class CodeItem>
GroupCells codeCommaList(const QString& items, int column, CodeItem codeItem) {
    GroupCells cells;
    if (items.isEmpty())
        return cells;
    for (const QString& item : items.split(QLatin1Char(','))) {
        cells.append(codeItem(item, column));
        if (!cells.usable)
            break;
    }
    return cells;
}

// A DayGroup's day column, 0 when its first character is no day of the timetable.
int groupColumn(const QString& group) {
    return group.isEmpty() ? 0 : ::dayColumn(group[0]).value_or(0);
}

// A DayGroup: its day letter, then what `codeRest` makes of the rest in that day's column.
// A group that begins with no day of the timetable has no cells.
template <class CodeRest> GroupCells codeGroupOfDay(const QString& group, CodeRest codeRest) {
    const int column = groupColumn(group);
    if (column == 0) {
        GroupCells cells;
        cells.dayless = !group.isEmpty();
        return cells;
    }
    return codeRest(group.mid(1), column);
}

// One DayGroup of the course server's TimeString: a day letter, then a comma list of
// periods or one start and a length.
GroupCells codeDayGroup(const QString& group) {
    return codeGroupOfDay(group, [](const QString& rest, int column) {
        return rest.contains(QLatin1Char('-')) ? codeStartLength(rest, column)
                                               : codeCommaList(rest, column, codePeriod);
    });
}

// One item of a list file's DayGroup: a period, or a start and a length.
GroupCells codeListFileItem(const QString& item, int column) {
    return item.contains(QLatin1Char('-')) ? codeStartLength(item, column)
                                           : codePeriod(item, column);
}

// One DayGroup of a saved list file: a day letter, then a comma list whose every item is a
// period or a start and a length ("1-3,5"). A list file's cell is coded DayGroup by
// DayGroup with this alone, so each codes as it would as a cell of its own.
GroupCells codeListFileDayGroup(const QString& group) {
    return codeGroupOfDay(group, [](const QString& rest, int column) {
        return codeCommaList(rest, column, codeListFileItem);
    });
}

// The DayGroups of a list file's time text: any run of white space separates two, the
// ideographic and the no-break space as much as the blank and the tab.
QStringList listFileDayGroups(const QString& text) {
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A start and a length written out as the periods it covers ("1-3" is "1,2,3"), when those
// periods code exactly its rows: a whole length of one or more, on the coded rows. Any
// other length ("3-1.5": rows 7 to 9, no whole periods) has no such periods; nullopt.
std::optional<QString> writtenOutItem(const QString& item, int column) {
    const GroupCells asWritten = codeStartLength(item, column);
    if (!asWritten.usable || asWritten.tokens.isEmpty())
        return std::nullopt;
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    const double start = leadingNumber(QStringView(item).left(dash));
    const double length = leadingNumber(QStringView(item).mid(dash + 1));
    // The coded rows bound the length; a fraction has no periods to write.
    if (!(length >= 1 && length == std::floor(length)))
        return std::nullopt;
    QStringList periods;
    for (int i = 0; i < int(length); ++i)
        periods << numbertext::numberText(start + i);
    const QString written = periods.join(QLatin1Char(','));
    const GroupCells asPeriods = codeCommaList(written, column, codePeriod);
    if (!asPeriods.usable || asPeriods.tokens != asWritten.tokens)
        return std::nullopt;
    return written;
}

// A DayGroup with every start and length that whole periods can write written out as them:
// "월1-3,5" is "월1,2,3,5"; "화3-1.5" stays.
QString writtenOutDayGroup(const QString& group) {
    const int column = groupColumn(group);
    if (column == 0)
        return group;
    QStringList items = group.mid(1).split(QLatin1Char(','));
    for (QString& item : items) {
        if (!item.contains(QLatin1Char('-')))
            continue;
        if (const auto written = writtenOutItem(item, column))
            item = *written;
    }
    return group.left(1) + items.join(QLatin1Char(','));
}

} // namespace

QString NormaliseImportedTime(const QString& cell, const QString& termText,
                              const QString& courseName) {
    // White space carries no meaning in the server's notation, whatever its kind: the blanks
    // the DayGroups are joined with below are the only white space the TimeString keeps.
    QString t = HtmlToPlainText(cell);
    t.removeIf([](QChar c) { return c.isSpace(); });
    if (isUntimedTimeString(t))
        return t.isEmpty() ? QStringLiteral(" ") : t;
    // Periods without a day are digits alone. Anything else is no such time, a word made of
    // the letters that mark two-digit periods below ("tba", "cafe") included.
    const bool periodsOnly =
        std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    for (QChar day : kDays)
        t.replace(QString(day) + QStringLiteral("11 ") + day + QStringLiteral("12"),
                  QString(day) + QStringLiteral("1112"));
    // Two-digit periods become one letter each, so every period is one character.
    const std::pair<const char*, const char*> marks[] = {
        {"10", "a"}, {"1112", "11c"}, {"1213", "c13"}, {"11", "b"},
        {"13", "d"}, {"14", "e"},     {"15", "f"}};
    for (const auto& [from, to] : marks)
        t.replace(QLatin1String(from), QLatin1String(to));
    for (QChar period : QStringLiteral("1234567890abcdef"))
        t.replace(period, QStringLiteral(",") + period);
    for (QChar day : kDays + QStringLiteral("일"))
        t.replace(QString(day) + QLatin1Char(','), QString(day));
    const std::pair<char, const char*> letters[] = {{'a', "10"}, {'b', "11"}, {'c', "12"},
                                                    {'d', "13"}, {'e', "14"}, {'f', "15"}};
    for (const auto& [letter, number] : letters)
        t.replace(QLatin1Char(letter), QLatin1String(number));

    const bool seasonal =
        termText == QStringLiteral("하계 계절") || termText == QStringLiteral("동계 계절");
    if (seasonal && periodsOnly && !courseName.contains(QStringLiteral("사이버강"))) {
        if (t.startsWith(QLatin1Char(',')))
            t.remove(0, 1);
        t = QStringLiteral("월%1 화%1 수%1 목%1 금%1").arg(t);
    }
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString BuildCellTokenList(const QString& timeString) {
    const QString none = QStringLiteral("null");
    if (isUntimed(timeString))
        return none;
    // Every white space character separates two DayGroups, as the blank does.
    QString blanked = timeString;
    std::replace_if(
        blanked.begin(), blanked.end(), [](QChar c) { return c.isSpace(); }, QChar(u' '));
    const QStringList groups = blanked.split(QLatin1Char(' '));
    if (groups.size() > 5)
        return none;
    GroupCells cells;
    for (const QString& group : groups)
        cells.append(codeDayGroup(group));
    if (!cells.usable || cells.tokens.isEmpty())
        return none;
    return cells.tokens;
}

QString listFileTimeString(const QString& cell) {
    if (isUntimed(cell))
        return cell;
    const QStringList groups = listFileDayGroups(cell);
    return groups.isEmpty() ? cell : groups.join(QLatin1Char(' '));
}

QString rewriteListFileTime(const QString& cell) {
    const QString text = listFileTimeString(cell);
    const bool mixed = cell.contains(QLatin1Char('-')) && cell.contains(QLatin1Char(','));
    if (isUntimed(cell) || !mixed)
        return text;
    QStringList groups = listFileDayGroups(text);
    for (QString& group : groups)
        group = writtenOutDayGroup(group);
    return groups.join(QLatin1Char(' '));
}

QString listFileCellTokens(const QString& timeText) {
    const QString none = QStringLiteral("null");
    if (isUntimed(timeText))
        return none;
    GroupCells cells;
    for (const QString& group : listFileDayGroups(timeText))
        cells.append(codeListFileDayGroup(group));
    if (!cells.usable || (cells.tokens.isEmpty() && cells.dayless))
        return none;
    return cells.tokens;
}

} // namespace import
