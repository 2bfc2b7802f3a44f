#include "timetable/timetable_session.h"

namespace timetable {

void TimetableSession::select(std::optional<preview::SelectedCourse> course, const QString& time) {
    selected = std::move(course);
    selectedTime = time;
}

void TimetableSession::clearSelection() {
    selected.reset();
    selectedTime.clear();
}

QString TimetableSession::selectedNumber() const {
    return selected ? selected->row.cells.at(0) : QStringLiteral(" ");
}

AddResult TimetableSession::addSelected(int catalogStamp) {
    const AddRequest request{selected, selectedTime, rooms, false};
    AddResult result = addCourse(state, request, context(catalogStamp));
    if (result.timeString)
        selectedTime = *result.timeString;
    rooms = result.rooms;
    return result;
}

ReplayResult TimetableSession::replay(const QList<CourseListRow>& rows, int catalogStamp) {
    return replayTimetable(state, rows, context(catalogStamp));
}

void TimetableSession::reset() {
    const bool modified = state.timetableModified;
    state = TimetableState{};
    state.timetableModified = modified;
}

AddContext TimetableSession::context(int catalogStamp) const {
    return {palette, catalogStamp, random, tell};
}

} // namespace timetable
