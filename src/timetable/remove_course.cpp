/*
 * Takes one entry off a TimetableState. It finds the entry's list row by the shown number and
 * undoes the counters that entry fed: course count and credits for a catalog course, the
 * user-block code otherwise. It then clears every occupancy cell and course block tied to the
 * entry, deletes the row and marks the timetable changed. The returned Removal lists what was
 * cleared, so the caller can redraw just those parts.
 */
#include "timetable/remove_course.h"

#include "common/course_key.h"
#include "preview/block_texts.h"
#include "preview/selected_course.h"
#include "timetable/credits.h"

namespace timetable {
namespace {

enum Column { Number = 0, Credits = 5 };

void freeUserBlockCode(TimetableState& state, const QString& number) {
    // A user block's number ends in its three-digit code, as userBlockRow builds it: code "003"
    // gives "99.999003", whose last three characters "003" mark that slot unused.
    if (const auto code = UserBlockSlots::codeNumber(QStringView(number).right(3)))
        state.userBlockSlots.setUsed(*code, false);
    // The next code handed out becomes the lowest free one, so a freed lower code is reused first.
    if (const auto next = state.userBlockSlots.lowestFreeCode())
        state.nextUserBlockCode = *next;
}

} // namespace

std::optional<Removal> removeCourse(TimetableState& state, const QString& shownNumber) {
    if (shownNumber.trimmed().isEmpty())
        return std::nullopt;
    const auto row = state.rowOfCourse(shownNumber);
    if (!row)
        return std::nullopt;

    // entry and number refer into timetableList, so every read of them, including both keys below,
    // must come before removeAt at the end.
    const CourseListRow& entry = state.timetableList[*row].row;
    const QString& number = entry.cells[Number];
    if (preview::isUserBlock(number)) {
        freeUserBlockCode(state, number);
    } else {
        --state.courseCount;
        state.creditTotal -= creditOf(entry.cells[Credits]);
    }

    Removal removal;
    removal.row = *row;
    const QString key = courseKey(number);
    for (int r = FirstTimetableRow; r <= LastTimetableRow; ++r) {
        for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column) {
            if (state.occupancy.cell(r, column) == key) {
                state.occupancy.setCell(r, column, QString());
                removal.freedCells << GridCell{r, column};
            }
        }
    }
    const QString blockKey = preview::blockKey(number);
    for (int index = 0; index <= LastCourseBlock; ++index) {
        CourseBlock& block = state.blocks[std::size_t(index)];
        if (block.toolTip != blockKey)
            continue;
        block = CourseBlock{false, block.rect, {}, {}, {}, IdleBlockColour};
        // Each freed block lowers the placed count by one, never below zero.
        state.placedBlockCount = std::max(0, state.placedBlockCount - 1);
        removal.freedBlocks << index;
    }

    state.timetableList.removeAt(*row);
    state.timetableModified = true;
    return removal;
}

} // namespace timetable
