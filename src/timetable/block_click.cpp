/*
 * Turns a click on a block button into what the window does: a preview block adds the shown
 * course, and a course block looks up its timetable-list row and places the block menu beside it.
 */
#include "timetable/block_click.h"

#include "timetable/add_messages.h"

namespace timetable {
namespace {

// Offsets of the menu's corner from the block's top-left corner, in pixels.
constexpr int MenuOffsetX = 70;
constexpr int MenuOffsetY = 20;

} // namespace

BlockClick blockClick(const TimetableState& state, int index, int backboxTop) {
    // Element 65 and above: the preview.
    if (index > LastCourseBlock)
        return {BlockClick::AddShownCourse, -1, {}};

    const CourseBlock& block = state.blocks.at(std::size_t(index));
    const QString number = block.toolTip.section(u' ', 0, 0);
    // An empty ToolTipText, as on a free block, names no course, so the row lookup is skipped and
    // the click ends as NoEntry.
    const auto row = number.isEmpty() ? std::nullopt : state.rowOfCourse(number);
    if (!row)
        return {BlockClick::NoEntry, -1, {}};
    return {BlockClick::ShowEntry, *row,
            QPoint(block.rect.left() + MenuOffsetX, block.rect.top() + MenuOffsetY + backboxTop)};
}

std::optional<preview::PanelMessage> userBlockEntryRefusal(const UserBlockSlots& userBlocks) {
    if (userBlocks.allUsed())
        return messages::userBlocksFull();
    return std::nullopt;
}

} // namespace timetable
