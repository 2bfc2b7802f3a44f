#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers inside stored texts (periods, lengths, counters) are read and written the same
// way everywhere, independent of the user's locale.
namespace numbertext {

// The number at the start of a text: blanks are skipped, an optional sign, decimal digits
// with an optional "." fraction; reading stops at the first character that cannot continue
// the number ("5.5-2" gives 5.5, "3학점" gives 3). nullopt when the text starts with no number.
std::optional<double> leadingNumber(QStringView text);

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfToEven(double value);

// Plain decimal with "." and without trailing zeros: 5 → "5", 1.5 → "1.5".
QString numberText(double value);

} // namespace numbertext
