/*
 * Owns the timetable state and the detail-panel selection, and routes every edit through one
 * pattern: copy the state, let a free function such as addCourse or removeCourse change it, then
 * announce the difference. announce compares the copy with the new state field by field and emits
 * only the signals whose parts changed, so a call that changes nothing emits nothing. The copy
 * must be taken before the edit runs, or the comparison would see no change.
 */
#include "timetable/timetable_session.h"

#include "timetable/block_menu.h"
#include "timetable/course_memo.h"

#include <utility>

namespace timetable {

TimetableSession::TimetableSession(QObject* parent) : QObject(parent) {}

void TimetableSession::select(std::optional<preview::SelectedCourse> course, const QString& time) {
    selected_ = std::move(course);
    selectedTime_ = time;
}

void TimetableSession::clearSelection() {
    selected_.reset();
    selectedTime_.clear();
}

QString TimetableSession::selectedNumber() const {
    // The number is column 0 of the row stored when the course was selected, not a live list row;
    // the single blank is what removeCourse treats as a blank panel.
    return selected_ ? selected_->row.cells.at(0) : QStringLiteral(" ");
}

preview::PreviewOutcome TimetableSession::showPreview(const preview::PreviewRequest& request,
                                                      preview::PreviewSurface& surface) {
    return preview::showPreview(request, rooms_, surface, tell_);
}

AddResult TimetableSession::addSelected(int catalogStamp) {
    const TimetableState before = state_;
    const AddRequest request{selected_, selectedTime_, rooms_, false};
    AddResult result = addCourse(state_, request, context(catalogStamp));
    // The add may rewrite the time it placed; the panel's time and rooms then take the add's
    // versions, so a later add or remove works from what was shown.
    if (result.timeString)
        selectedTime_ = *result.timeString;
    rooms_ = result.rooms;
    announce(before);
    return result;
}

ReplayResult TimetableSession::replay(const QList<CourseListRow>& rows, int catalogStamp) {
    const TimetableState before = state_;
    ReplayResult result = replayTimetable(state_, rows, context(catalogStamp));
    announce(before);
    return result;
}

std::optional<Removal> TimetableSession::removeSelected() {
    // With nothing selected, no snapshot is taken and no signal goes out.
    if (!selected_)
        return std::nullopt;
    const TimetableState before = state_;
    std::optional<Removal> removal = removeCourse(state_, selected_->row.cells[0]);
    announce(before);
    return removal;
}

QList<int> TimetableSession::chooseColour(const QString& number, int clickedBlock) {
    const TimetableState before = state_;
    QList<int> blocks = chooseCourseColour(state_, number, clickedBlock);
    announce(before);
    return blocks;
}

QList<int> TimetableSession::shuffleColour(const QString& number) {
    const TimetableState before = state_;
    QList<int> blocks = shuffleCourseColour(state_, number, palette_, random_);
    announce(before);
    return blocks;
}

QList<int> TimetableSession::editMemo(const QString& number) {
    const TimetableState before = state_;
    QList<int> blocks = editCourseMemo(state_, number, tell_);
    announce(before);
    return blocks;
}

void TimetableSession::setMemo(const QString& number, const QString& memo) {
    const TimetableState before = state_;
    setCourseMemo(state_, number, memo);
    announce(before);
}

void TimetableSession::followListOrder(const QStringList& numbers) {
    const TimetableState before = state_;
    state_.followListOrder(numbers);
    announce(before);
}

void TimetableSession::setModified(bool modified) {
    const TimetableState before = state_;
    state_.timetableModified = modified;
    announce(before);
}

void TimetableSession::reset() {
    TimetableState empty;
    // Only the modified flag survives the reset, so announce reports emptied blocks and list but
    // no modifiedChanged.
    empty.timetableModified = state_.timetableModified;
    setState(empty);
}

void TimetableSession::setState(const TimetableState& state) {
    // exchange installs the new state and hands back the old one as the comparison base in one
    // step.
    const TimetableState before = std::exchange(state_, state);
    announce(before);
}

AddContext TimetableSession::context(int catalogStamp) const {
    return {palette_, catalogStamp, random_, tell_};
}

void TimetableSession::announce(const TimetableState& before) {
    QList<int> blocks;
    for (int index = 0; index <= LastCourseBlock; ++index) {
        if (state_.blocks.at(std::size_t(index)) != before.blocks.at(std::size_t(index)))
            blocks.append(index);
    }
    // Blocks are compared one by one into an ascending list; a change confined to occupancy cells
    // still emits, with an empty list.
    if (!blocks.isEmpty() || state_.occupancy != before.occupancy)
        emit blocksChanged(blocks);
    if (state_.timetableList != before.timetableList || state_.courseCount != before.courseCount ||
        state_.creditTotal != before.creditTotal ||
        state_.placedBlockCount != before.placedBlockCount ||
        state_.userBlockSlots != before.userBlockSlots ||
        state_.nextUserBlockCode != before.nextUserBlockCode)
        emit listChanged();
    if (state_.timetableModified != before.timetableModified)
        emit modifiedChanged(state_.timetableModified);
}

} // namespace timetable
