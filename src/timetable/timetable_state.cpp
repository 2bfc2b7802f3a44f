/*
 * Queries and one reordering over TimetableState. The block searches skip block 0, which a course
 * never takes, and the list lookups match a row by its column 0 course number.
 */
#include "timetable/timetable_state.h"

#include <algorithm>

namespace timetable {

std::optional<int> TimetableState::firstFreeBlock() const {
    for (int index = FirstTakenBlock; index <= LastCourseBlock; ++index) {
        if (!blocks[index].visible)
            return index;
    }
    return std::nullopt;
}

int TimetableState::freeBlockCount() const {
    int free = 0;
    for (int index = FirstTakenBlock; index <= LastCourseBlock; ++index) {
        if (!blocks[index].visible)
            ++free;
    }
    return free;
}

QSet<quint32> TimetableState::visibleBlockColours() const {
    QSet<quint32> colours;
    // This loop covers every block, block 0 included, unlike the two counts above.
    for (const CourseBlock& block : blocks) {
        if (block.visible)
            colours.insert(block.colour);
    }
    return colours;
}

QList<CourseListRow> TimetableState::listRows() const {
    return courselistfile::rowsOnly(timetableList);
}

std::optional<int> TimetableState::rowOfCourse(const QString& number) const {
    for (int row = 0; row < timetableList.size(); ++row) {
        if (timetableList[row].row.cells[0] == number)
            return row;
    }
    return std::nullopt;
}

void TimetableState::followListOrder(const QStringList& numbers) {
    QList<courselistfile::MemoRow> left = std::move(timetableList);
    timetableList.clear();
    timetableList.reserve(left.size());
    for (const QString& number : numbers) {
        // Each number takes the first remaining row with that number and removes it from left, so
        // a repeated number claims the next such row. Example: rows A, B, C with numbers C, X, A
        // give C, A, then B appended; X matches nothing.
        const auto found =
            std::find_if(left.begin(), left.end(), [&](const courselistfile::MemoRow& entry) {
                return entry.row.cells[0] == number;
            });
        if (found == left.end())
            continue;
        timetableList.append(std::move(*found));
        left.erase(found);
    }
    timetableList.append(std::move(left));
}

} // namespace timetable
