/*
 * Converts between slot numbers 1 to Count and their three-digit codes, and scans the used flags
 * for a free slot. codeNumber compares the text with each generated code in turn, so "1" or "0001"
 * gives nullopt.
 */
#include "timetable/user_block_slots.h"

#include <algorithm>

namespace timetable {

std::optional<int> UserBlockSlots::codeNumber(QStringView code) {
    for (int number = 1; number <= Count; ++number) {
        if (code == codeText(number))
            return number;
    }
    return std::nullopt;
}

QString UserBlockSlots::codeText(int number) {
    // Width 3, base 10, '0' fill: 7 becomes "007" and 10 becomes "010".
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

bool UserBlockSlots::allUsed() const {
    return std::all_of(used_.begin(), used_.end(), [](bool used) { return used; });
}

std::optional<QString> UserBlockSlots::lowestFreeCode() const {
    for (int number = 1; number <= Count; ++number) {
        if (!used(number))
            return codeText(number);
    }
    return std::nullopt;
}

} // namespace timetable
