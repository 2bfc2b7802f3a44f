#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The semester of a catalog, as its term character ("1", "2", "하", "동"), as a number
// (TermCode) and as shown to the user (TermName).

// 1, 2, 5 (summer term) or 6 (winter term); nullopt for any other character.
std::optional<int> termCodeOf(QChar termChar);
// "1", "2", "하계 계절" or "동계 계절"; empty for any other character.
QString termNameOf(QChar termChar);
// Year × 10 + TermCode, kept with every row of the timetable and favourites lists.
constexpr int semesterStamp(int year, int termCode) {
    return year * 10 + termCode;
}
