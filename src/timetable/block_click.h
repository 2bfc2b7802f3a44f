#pragma once

#include "preview/preview_messages.h"
#include "timetable/timetable_state.h"
#include "timetable/user_block_slots.h"

#include <QPoint>
#include <optional>

namespace timetable {

// What a click on one of the block buttons does, the right mouse button included.
struct BlockClick {
    enum Kind {
        AddShownCourse, // a preview block: the shown course is added as by "이 강의를 넣기"
        ShowEntry,      // a course block: its timetable entry is shown and the block menu opens
        NoEntry,        // a course block whose course is in no timetable-list row
    };
    Kind kind = NoEntry;
    int row = -1;        // ShowEntry: the timetable-list row, from 0
    QPoint menuPosition; // ShowEntry: where the block menu opens, in the window's client area

    friend bool operator==(const BlockClick&, const BlockClick&) = default;
};

// The click on block `index` (0 to 80). A course block's course is the first word of its
// ToolTipText, and its entry the first timetable-list row with that course number. The menu
// opens 70 pixels right of the block's left edge and 20 below its top, the top taken on the
// window through the timetable surface's top (backboxTop).
BlockClick blockClick(const TimetableState& state, int index, int backboxTop);

// The add-user-block button: the message that refuses it while all ten codes are in use,
// nullopt when the user-block dialog may open.
std::optional<preview::PanelMessage> userBlockEntryRefusal(const UserBlockSlots& userBlocks);

} // namespace timetable
