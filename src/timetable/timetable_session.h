#pragma once

#include "common/block_palette.h"
#include "platform/message.h"
#include "preview/room_assignment.h"
#include "preview/selected_course.h"
#include "timetable/add_course.h"
#include "timetable/replay.h"
#include "timetable/timetable_state.h"

#include <QString>
#include <optional>

namespace timetable {

// The timetable of the main window and what its edits draw on: the state itself, the
// course the detail panel shows (with the time and the rooms it shows, so nothing is read
// back from a label), the block palette and the source of random colours. The window
// shows what an action changed; the session never touches a widget.
class TimetableSession {
public:
    TimetableState state;
    BlockPalette palette;
    // Where block colours are drawn from; tests put in their own.
    RandomSource random = systemRandomSource();
    // SelectedCourse as its source row was when selected; nullopt while the panel is blank.
    std::optional<preview::SelectedCourse> selected;
    // The normalised TimeString the detail panel shows for the course selected.
    QString selectedTime;
    // RoomList and RoomIndex of the course selected, and the room text shown.
    preview::RoomAssignment rooms;
    // Where the add's question and a replay's refusals go; the window passes platform::show.
    platform::MessageSink tell;
    // ReplayingTimetable: a timetable file is being placed; the add takes no user input.
    bool replaying = false;

    // The course selected, shown with this time and these rooms.
    void select(std::optional<preview::SelectedCourse> course, const QString& time);
    // The detail panel went blank.
    void clearSelection();
    // The course number of the course selected, as the detail panel shows it; " " while
    // nothing is selected.
    QString selectedNumber() const;

    // Adds the course selected ("이 강의를 넣기"); the time and rooms follow the result.
    AddResult addSelected(int catalogStamp);
    // Places the rows of a timetable file, as replayed rows.
    ReplayResult replay(const QList<CourseListRow>& rows, int catalogStamp);
    // Empties the timetable; TimetableModified stays as it is.
    void reset();

private:
    AddContext context(int catalogStamp) const;
};

} // namespace timetable
