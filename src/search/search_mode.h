#pragma once

#include <QString>
#include <optional>

namespace search {

// What the typed search text is matched against; the numbers are the drop-down items.
enum class SearchMode {
    CourseName = 1,
    CourseNumber,
    Professor,
    MeetingTime,
    Room,
    Credits,
    Department,
};

// The drop-down item (1 to 7) as a mode; nothing for any other number.
std::optional<SearchMode> searchModeOfItem(int item);
// The drop-down item's caption.
QString searchModeItemText(SearchMode mode);
// The prompt shown above the search box while the mode is chosen.
QString searchModePrompt(SearchMode mode);

} // namespace search
