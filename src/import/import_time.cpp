#include "import/import_time.h"

#include "common/cell_token.h"
#include "import/html_to_plain_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace import {
namespace {

const QString kDays = QStringLiteral("월화수목금토");

// Halves go to the even neighbour.
int roundRow(double value) {
    return int(std::nearbyint(value));
}

// The whole text as a decimal number, digits with an optional fraction; nothing else.
std::optional<double> strictNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

// The number a text begins with (blanks inside ignored); 0 when it begins with none.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?"));
    const auto match = number.match(QString(text).remove(QLatin1Char(' ')));
    return match.hasMatch() ? match.captured().toDouble() : 0;
}

int dayColumn(QChar day) {
    const int index = int(kDays.indexOf(day));
    return index < 0 ? 0 : index + 2;
}

bool isUntimed(const QString& text) {
    return text == QLatin1String(" ") || text.contains(QLatin1Char('n'), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("미정"));
}

struct GroupCells {
    QString tokens;
    bool numeric = true;  // false: a comma period was not a number
    bool dayless = false; // periods without a day of the timetable
};

// One DayGroup: a day letter, then a comma list of periods or a start and a length.
GroupCells codeDayGroup(const QString& group) {
    GroupCells cells;
    if (group.isEmpty())
        return cells;
    const int column = dayColumn(group[0]);
    const QString rest = group.mid(1);
    if (column == 0) {
        cells.dayless = !group.isEmpty();
        return cells;
    }
    if (rest.contains(QLatin1Char('-'))) {
        const QStringList parts = rest.split(QLatin1Char('-'));
        const double a = leadingNumber(parts[0]);
        const double b = leadingNumber(parts[1]);
        for (int row = roundRow(2 * a + 1); row <= roundRow(2 * (a + b)); ++row)
            cells.tokens += cellToken(row, column);
        return cells;
    }
    if (rest.isEmpty())
        return cells;
    for (const QString& element : rest.split(QLatin1Char(','))) {
        const auto period = strictNumber(element);
        if (!period) {
            cells.numeric = false;
            return cells;
        }
        cells.tokens += cellToken(roundRow(2 * *period + 1), column);
        cells.tokens += cellToken(roundRow(2 * *period + 2), column);
    }
    return cells;
}

struct ListCells {
    QString tokens;
    bool numeric = true;
    bool dayless = false;
};

ListCells codeDayGroups(const QStringList& groups) {
    ListCells all;
    for (const QString& group : groups) {
        const GroupCells cells = codeDayGroup(group);
        all.tokens += cells.tokens;
        all.numeric = all.numeric && cells.numeric;
        all.dayless = all.dayless || cells.dayless;
    }
    return all;
}

} // namespace

QString NormaliseImportedTime(const QString& cell, const QString& termText,
                              const QString& courseName) {
    QString t = HtmlToPlainText(cell).remove(QLatin1Char(' '));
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
    if (seasonal && !namesDay && !courseName.contains(QStringLiteral("사이버강"))) {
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
    if (!cells.numeric || cells.tokens.isEmpty())
        return none;
    return cells.tokens;
}

QString rewriteListFileTime(const QString& cell) {
    if (!cell.contains(QLatin1Char('-')) || !cell.contains(QLatin1Char(',')))
        return cell;
    QStringList elements = cell.mid(1).split(QLatin1Char(','));
    for (QString& element : elements) {
        const qsizetype dash = element.indexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        const double start = leadingNumber(element.left(dash));
        const double length = leadingNumber(element.mid(dash + 1));
        // A whole length stands for that many periods; anything else for two, as written
        // in the course lists that use this form.
        const int count = (length >= 1 && length == std::floor(length)) ? int(length) : 2;
        QStringList periods;
        for (int i = 0; i < count; ++i)
            periods << QString::number(start + i);
        element = periods.join(QLatin1Char(','));
    }
    return cell.left(1) + elements.join(QLatin1Char(','));
}

QString listFileCellTokens(const QString& timeText) {
    const QString none = QStringLiteral("null");
    if (isUntimed(timeText))
        return none;
    const ListCells cells = codeDayGroups(timeText.split(QLatin1Char(' ')));
    if (!cells.numeric || (cells.tokens.isEmpty() && cells.dayless))
        return none;
    return cells.tokens;
}

} // namespace import
