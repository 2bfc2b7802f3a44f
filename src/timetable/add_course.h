#pragma once

#include "common/block_palette.h"
#include "preview/preview_messages.h"
#include "preview/room_assignment.h"
#include "preview/selected_course.h"
#include "timetable/colour_draw.h"
#include "timetable/placement_plan.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QString>
#include <optional>

namespace timetable {

// What the add reads of the selected course, as the main window shows it.
struct AddRequest {
    // The course as its row was when it was selected; nullopt while the detail panel is blank.
    std::optional<preview::SelectedCourse> course;
    // Labeltimex: the normalised TimeString shown.
    QString timeString;
    // RoomList and RoomIndex as the preview left them, and the room text (Labelwhere).
    preview::RoomAssignment rooms;
    // ReplayingTimetable: the course is a row of a timetable file being opened.
    bool replaying = false;
};

// What the add reads of the main window besides the course.
struct AddContext {
    BlockPalette palette;
    int catalogStamp = 0; // SemesterStamp of the installed catalog; 0 when there is none
    RandomSource random = systemRandomSource();
    // Where the question about a course without usable time goes, and during a replay the
    // message of each refused row; the window passes platform::show.
    platform::MessageSink tell;
};

// SemesterStamp of the installed catalog from CatalogYear and CatalogTerm (the TermCode as
// text): 0 when either is not a whole number, as for a timetable without a known semester.
int catalogSemesterStamp(const QString& catalogYear, const QString& catalogTerm);

// What the main window applies after an add, beyond the state itself.
struct AddResult {
    bool added = false;
    // Shown after the window has applied the result; the add has ended without change then.
    std::optional<preview::PanelMessage> message;
    // The new text of Labeltimex: "null" for a course that goes in without time (also when a
    // later check refuses it), the TimeString with its same-day DayGroups joined otherwise.
    std::optional<QString> timeString;
    // RoomList, RoomIndex and the room text as the blocks left them. Placing can lengthen the
    // room text, which Labelwhere then shows.
    preview::RoomAssignment rooms;
    // PreviewCursor is back at 65 and the preview blocks are hidden.
    bool previewCleared = false;
    QList<int> drawnBlocks;        // course blocks shown, in drawing order
    QList<StyledCell> styledCells; // cells written once more with white text
};

// Adds the selected course to the timetable: the one path for the add button, the list
// events, a click on a preview block and the replay of a timetable file.
//
// It checks first, in this order, and the first refusal ends it with its message: a course is
// shown; a course without usable time goes in untimed, by itself for a cyber lecture without
// time, else only when the student says Yes to the question (asked once more when the first
// Yes leaves a time without a day letter); a free block among 1 to 48 and as many free blocks
// as the course needs; the course is not on the timetable yet; same-day DayGroups joined, at
// most five DayGroups left; the course comes from the search results or the favourites (else
// it ends silently, outside a replay); fewer than fifteen catalog courses on the timetable;
// no taken cell. Only then does it write: the CourseKey into every cell of the course, one
// block per run of rows in a colour drawn from the palette (a user block and a replayed row
// keep their own unless it is 0), a new timetable-list row after the last with that colour,
// and the counters.
AddResult addCourse(TimetableState& state, const AddRequest& request, const AddContext& context);

} // namespace timetable
