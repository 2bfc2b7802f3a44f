#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The semester an iCalendar export is for and the days its weekly events run between: the
// dates each semester proposes for a year, the semester the main window's title names, and
// the check of what the student confirms.
namespace semesterdates {

enum class Semester { First, Summer, Second, Winter };
inline constexpr std::array<Semester, 4> AllSemesters = {Semester::First, Semester::Summer,
                                                         Semester::Second, Semester::Winter};

// "1학기", "여름학기", "2학기", "겨울학기".
QString caption(Semester semester);

// The six date boxes: start year, month, day, end year, month, day.
using DateBoxes = std::array<QString, 6>;

// The calendar rules for `year`: 1학기 March 2 to the Monday among June 11-17; 여름학기 the
// Monday among June 16-22 to the Friday among July 7-13; 2학기 September 1 to the Friday
// among December 13-19; 겨울학기 the Monday among December 16-22 to the Friday among
// January 7-13 of the next year. Months and days as two digits.
DateBoxes propose(Semester semester, int year);

// The semester the window title names ("1학기", "하계", "2학기", "동계"); a later word wins.
std::optional<Semester> fromWindowTitle(const QString& title);

struct SemesterDates {
    QString semester; // the caption of the semester chosen
    QDate start;      // the first day of the semester
    QDate end;        // its last day

    bool operator==(const SemesterDates&) const = default;
};

// A one-character month or day gets a leading "0"; years and other texts stay as typed.
DateBoxes padded(const DateBoxes& boxes);

// The dates of padded boxes, or the message telling why they are refused: a box that does not
// make an eight-digit date, or an end before the start.
struct Confirmation {
    std::optional<SemesterDates> dates;
    QString refusal;
};
Confirmation confirm(const QString& semester, const DateBoxes& boxes);

} // namespace semesterdates
