#pragma once

#include <QString>

namespace timetable {

// The credits an entry adds to CreditTotal, and takes back when removed: the digit that its
// credits text (list column 6, such as "3학점") begins with; 0 when it begins with no digit.
int creditOf(const QString& creditsText);

} // namespace timetable
