#pragma once

#include "common/course_list_row.h"
#include "preview/preview_messages.h"
#include "preview/selected_course.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace favourites {

// The number every favourite keeps beside its third cell.
constexpr qint32 FavouriteMark = 1101;

// The favourite kept for a course: the fourteen texts of its row, the numbers beside its first
// two cells (its block colour and its capacity), the mark and the SemesterStamp of the
// installed catalog.
CourseListRow favouriteOf(const CourseListRow& courseRow, int semesterStamp);

// What the add command reads of the main window.
struct AddRequest {
    QString shownNumber; // labelnum
    // The course shown, as its row was when it was selected.
    std::optional<preview::SelectedCourse> shown;
    // The search results or the timetable list is the list in view; from the favourites tab
    // the command adds nothing.
    bool courseListInView = false;
    int semesterStamp = 0; // of the installed catalog
};

struct AddDecision {
    std::optional<preview::PanelMessage> refusal; // shown; nothing is added
    std::optional<CourseListRow> favourite;       // the row to append
};

// Keeping the course shown, in this order: no course shown is refused, a course whose number
// a favourite already holds (keptNumbers, the first cells of the list) is refused; from the
// favourites tab nothing happens; otherwise the favourite is the shown course's row as it was
// selected. An add whose panel no longer matches its snapshot adds nothing.
AddDecision addFavourite(const AddRequest& request, const QStringList& keptNumbers);

} // namespace favourites
