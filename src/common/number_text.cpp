/*
 * Reads and writes the numbers inside stored texts by fixed rules, so the user's locale never
 * changes them. leadingNumber gathers a sign, digits and at most one point into a plain string
 * before converting it. roundHalfToEven settles exact halves by the parity of the lower neighbour.
 * numberText prints through the C locale.
 */
#include "common/number_text.h"

#include <QLocale>
#include <cmath>

namespace numbertext {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> leadingNumber(QStringView text) {
    QString digits;
    bool seenDigit = false;
    bool seenPoint = false;
    for (QChar c : text) {
        // Blanks are skipped even between digits, so "1 2" reads as 12.
        if (isBlank(c))
            continue;
        // A sign counts only before anything else is gathered, so "5-2" stops at the dash.
        if (digits.isEmpty() && (c == u'-' || c == u'+')) {
            digits += c;
        } else if (isAsciiDigit(c)) {
            digits += c;
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point gathers no digit and gives nullopt.
    if (!seenDigit)
        return std::nullopt;
    // A trailing "." or a lone sign is not part of a number QString accepts.
    if (digits.endsWith(u'.'))
        digits.chop(1);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double roundHalfToEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5)
        return down + 1;
    if (fraction < 0.5)
        return down;
    // This is reached only for an exact half. 2.5 has down 2, which is even, so it stays 2. -2.5
    // has down -3, which is odd, so it gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

QString numberText(double value) {
    // Shortest form that reads back to the same double, with no exponent.
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace numbertext
