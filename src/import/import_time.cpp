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
};

// One DayGroup: a day letter, then a comma list of periods or a start and a length.
GroupCells codeDayGroup(const QString& group) {
    GroupCells cells;
    if (group.isEmpty())
        return cells;
    const int column = ::dayColumn(group[0]).value_or(0);
    const QString rest = group.mid(1);
    if (column == 0) {
        cells.dayless = !group.isEmpty();
        return cells;
    }
    if (rest.contains(QLatin1Char('-'))) {
        const QStringList parts = rest.split(QLatin1Char('-'));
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
    if (rest.isEmpty())
        return cells;
    for (const QString& element : rest.split(QLatin1Char(','))) {
        const auto period = strictNumber(element);
        if (!period || !periodOnRows(*period)) {
            cells.usable = false;
            return cells;
        }
        cells.tokens += cellToken(*codedRow(2 * *period + 1), column);
        cells.tokens += cellToken(*codedRow(2 * *period + 2), column);
    }
    return cells;
}

struct ListCells {
    QString tokens;
    bool usable = true;
    bool dayless = false;
};

ListCells codeDayGroups(const QStringList& groups) {
    ListCells all;
    for (const QString& group : groups) {
        const GroupCells cells = codeDayGroup(group);
        all.tokens += cells.tokens;
        all.usable = all.usable && cells.usable;
        all.dayless = all.dayless || cells.dayless;
    }
    return all;
}

// A DayGroup's periods with every start-and-length written out as its periods: "1-3,5" is
// "1,2,3,5". A whole length stands for that many periods; anything else for two, as written
// in the course lists that use this form. A start-and-length that runs off the coded rows
// stays as written, and the coding then finds the course untimed.
QString writtenOutPeriods(const QString& periods) {
    QStringList elements = periods.split(QLatin1Char(','));
    for (QString& element : elements) {
        const qsizetype dash = element.indexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        const double start = leadingNumber(QStringView(element).left(dash));
        const double length = leadingNumber(QStringView(element).mid(dash + 1));
        const double count = (length >= 1 && length == std::floor(length)) ? length : 2;
        if (!periodOnRows(start) || !periodOnRows(start + count - 1))
            continue;
        QStringList written;
        for (int i = 0; i < int(count); ++i)
            written << numbertext::numberText(start + i);
        element = written.join(QLatin1Char(','));
    }
    return elements.join(QLatin1Char(','));
}

} // namespace

QString NormaliseImportedTime(const QString& cell, const QString& termText,
                              const QString& courseName) {
    QString t = HtmlToPlainText(cell).remove(QLatin1Char(' '));
    if (isUntimedTimeString(t))
        return t.isEmpty() ? QStringLiteral(" ") : t;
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
    bool namesDay = false;
    for (QChar day : kDays + QStringLiteral("일"))
        namesDay = namesDay || t.contains(day);
    // Only a cell that names periods has a time to spread.
    const bool namesPeriod =
        std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (seasonal && namesPeriod && !namesDay && !courseName.contains(QStringLiteral("사이버강"))) {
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
    const QStringList groups = timeString.split(QLatin1Char(' '));
    if (groups.size() > 5)
        return none;
    const ListCells cells = codeDayGroups(groups);
    if (!cells.usable || cells.tokens.isEmpty())
        return none;
    return cells.tokens;
}

QString rewriteListFileTime(const QString& cell) {
    if (!cell.contains(QLatin1Char('-')) || !cell.contains(QLatin1Char(',')))
        return cell;
    QStringList groups = cell.split(QLatin1Char(' '));
    for (QString& group : groups) {
        if (group.contains(QLatin1Char('-')))
            group = group.left(1) + writtenOutPeriods(group.mid(1));
    }
    return groups.join(QLatin1Char(' '));
}

QString listFileCellTokens(const QString& timeText) {
    const QString none = QStringLiteral("null");
    if (isUntimed(timeText))
        return none;
    const ListCells cells = codeDayGroups(timeText.split(QLatin1Char(' ')));
    if (!cells.usable || (cells.tokens.isEmpty() && cells.dayless))
        return none;
    return cells.tokens;
}

} // namespace import
