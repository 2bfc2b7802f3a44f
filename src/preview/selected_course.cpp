/*
 * Turns a course list row into a CourseSelection: a snapshot whose Null professor and room cells
 * become " ", the detail panel's texts, and a check of the time that decides whether a preview
 * follows. Timetable list rows skip the check; other rows stop at a failed check, with a refusal
 * for undecided or unregistered times. Drawable and unchecked times are normalised together with
 * the room text.
 */
#include "preview/selected_course.h"

namespace preview {
namespace {

// Cells by their list column, counted from 1.
enum Column {
    Number = 1,
    Name = 2,
    Professor = 3,
    Credits = 6,
    Time = 7,
    Rooms = 8,
    Area = 9,
    Remark = 14,
};

QString& cell(CourseListRow& row, int column) {
    // Columns count from 1 and cells from 0: Credits (6) reads cells[5].
    return row.cells[column - 1];
}

bool hasDayLetter(const QString& timeString) {
    for (QChar day : QStringView(u"월화수목금토")) {
        if (timeString.contains(day))
            return true;
    }
    return false;
}

TimeCheck checkTime(const QString& timeString, const QString& courseName) {
    // The order matters: "null" is tested before the day letters, so it is Untimed rather than
    // NotRegistered, and "미정" wins over a cyber lecture name.
    if (timeString == u"null" || timeString == u"Null")
        return TimeCheck::Untimed;
    if (timeString.contains(u"미정"))
        return TimeCheck::Undecided;
    if (courseName.contains(u"(사이버강"))
        return TimeCheck::CyberLecture;
    // A lone day letter such as "월" has a day but is shorter than 2, so it is NotRegistered.
    if (!hasDayLetter(timeString) || timeString.size() < 2)
        return TimeCheck::NotRegistered;
    return TimeCheck::Drawable;
}

// The area of an area text "area (department)": the part before its first " (".
QString areaOf(const QString& section) {
    const qsizetype cut = section.indexOf(u" (");
    // Without " (" the whole text is the area: "A (B)" gives "A", "A" stays "A".
    return cut < 0 ? section : section.left(cut);
}

} // namespace

ShownCourse shownCourse(const std::optional<SelectedCourse>& selected) {
    if (!selected)
        return {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    return {selected->number(), selected->name(), selected->professor()};
}

bool isUserBlock(const QString& courseNumber) {
    return courseNumber.startsWith(u"99.999");
}

CourseSelection selectCourse(const CourseListRow& row, CourseList source) {
    CourseSelection selection;
    selection.course = {row, source};
    CourseListRow& shown = selection.course.row;
    for (int column : {Professor, Rooms}) {
        // Only a Null cell is replaced, not an empty one; the column is recorded so the list
        // itself can be repaired as well.
        if (cell(shown, column).isNull()) {
            cell(shown, column) = QStringLiteral(" ");
            selection.repairedColumns << column;
        }
    }

    DetailPanel& panel = selection.panel;
    panel.number = cell(shown, Number);
    panel.name = cell(shown, Name);
    panel.professor = cell(shown, Professor);
    panel.credits = cell(shown, Credits);
    panel.time = cell(shown, Time);
    panel.rooms = cell(shown, Rooms);
    panel.remark = cell(shown, Remark);
    panel.timeToolTip = panel.time;
    const bool userBlock = isUserBlock(panel.number);
    // A user block leaves areaText nullopt, so the area box keeps its text.
    if (!userBlock)
        panel.areaText = areaOf(cell(shown, Area));

    if (source == CourseList::TimetableList) {
        selection.check = TimeCheck::Unchecked;
    } else {
        selection.check = checkTime(panel.time, panel.name);
        if (selection.check == TimeCheck::Undecided) {
            selection.refusal = messages::undecidedTime();
            // Only a search result paints again before the undecided message; NotRegistered never
            // sets this.
            selection.paintingBeforeRefusal = source == CourseList::SearchResults;
        } else if (selection.check == TimeCheck::NotRegistered) {
            selection.refusal = messages::timeNotRegistered();
        }
        // Untimed and CyberLecture end here too, with no refusal and no normalised time.
        if (selection.check != TimeCheck::Drawable)
            return selection;
    }

    selection.time = NormaliseTimeString(panel.time, panel.rooms);
    // The panel shows the normalised time, while the tooltip keeps the listed time except in the
    // timetable list.
    panel.time = selection.time.text;
    if (source == CourseList::TimetableList)
        panel.timeToolTip = selection.time.text;
    // A user block has no remark to show once it is on display.
    if (userBlock)
        panel.remark.clear();
    return selection;
}

} // namespace preview
