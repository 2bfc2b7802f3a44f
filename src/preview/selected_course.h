#pragma once

#include "common/course_list_row.h"
#include "preview/normalise_time_string.h"
#include "preview/preview_messages.h"

#include <QList>
#include <QString>
#include <optional>

namespace preview {

// The three course lists of the main window.
enum class CourseList { SearchResults, TimetableList, Favourites };

// The selected course (SelectedCourse) as its source row held it when it was selected. An add
// takes its placement, credits, colour and new timetable row from this copy, never from
// whatever row is current when it runs.
struct SelectedCourse {
    CourseListRow row; // its 14 texts and 4 numbers, a Null professor or room as " "
    CourseList source = CourseList::SearchResults;

    const QString& number() const { return row.cells[0]; }
    const QString& name() const { return row.cells[1]; }
    const QString& professor() const { return row.cells[2]; }

    friend bool operator==(const SelectedCourse&, const SelectedCourse&) = default;
};

// What the detail panel shows of the selected course for the lookups on it: its number, its
// name and its professor; " " for each while the panel is blank.
struct ShownCourse {
    QString number;
    QString name;
    QString professor;
};
ShownCourse shownCourse(const std::optional<SelectedCourse>& selected);

// User-defined time blocks have numbers beginning "99.999".
bool isUserBlock(const QString& courseNumber);

// The detail panel's texts for the selected course.
struct DetailPanel {
    QString number;
    QString name;
    QString professor;
    QString credits;
    QString time;
    QString rooms;
    QString remark;
    // Each value's tooltip is its text, except that the time's keeps the time as listed in
    // the search results and the favourites; the number's caption has the number as its
    // tooltip too.
    QString timeToolTip;
    // The new text of the area box (Combo1); nullopt leaves the box alone.
    std::optional<QString> areaText;

    friend bool operator==(const DetailPanel&, const DetailPanel&) = default;
};

// What the selection makes of the course's time.
enum class TimeCheck {
    Drawable,      // normalised, to be previewed
    Untimed,       // "null" or "Null": no preview, no message
    Undecided,     // holds "미정": no preview, a message
    CyberLecture,  // the name holds "(사이버강": no preview, no message
    NotRegistered, // no day letter, or a single character: no preview, a message
    Unchecked,     // the timetable list: normalised, checked for nothing, never previewed
};

struct CourseSelection {
    SelectedCourse course;
    DetailPanel panel;
    // List columns (1 to 14) whose Null cell becomes " " in the list itself.
    QList<int> repairedColumns;
    TimeCheck check = TimeCheck::Unchecked;
    // The message box of a refused time; the selection ends after it.
    std::optional<PanelMessage> refusal;
    // The list paints again before the refusal is shown rather than after it.
    bool paintingBeforeRefusal = false;
    // The normalised time and the rooms counted with it, when check is Drawable or Unchecked.
    NormalisedTimeString time;
};

// The selection of row `row` of a course list: the snapshot, the panel and the decision on its
// time, as a search result, a favourite or a timetable entry shows it.
CourseSelection selectCourse(const CourseListRow& row, CourseList source);

} // namespace preview
