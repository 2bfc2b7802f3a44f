#pragma once

#include "common/course_list_row.h"
#include "preview/preview_messages.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// A user-defined time block: a name, meeting times, a room and a colour that the student
// describes, shown as a one-row search result and added like a course.
namespace timetable {

// The swatch colours of the user-block dialog, left to right (&H00BBGGRR); the second is
// the default.
inline constexpr quint32 UserBlockSwatches[] = {0x0DC8C4, 0x0FAE0F, 0xF28439, 0x0B05DC, 0xF01FF5};
inline constexpr quint32 DefaultUserBlockColour = 0x0FAE0F;

// What the student typed into the dialog, as typed.
struct UserBlockEntry {
    QString name;
    QString time;
    QString room;
    quint32 colour = DefaultUserBlockColour;
};

// The first fault of the entry, in this order: no name, no time, more than five DayGroups,
// a DayGroup mixing "-" and ",", a DayGroup without a day letter (blanks in a row leave an
// empty one), and last a time that the timetable cannot place. nullopt when it can be added.
std::optional<preview::PanelMessage> userBlockRefusal(const UserBlockEntry& entry);

// The search-result row of the block: number "99.999" and its code (NextUserBlockCode), the
// name, "사용자", "0", "정의", "0학점", the time, the room (" " when none); its colour beside
// cell 1.
CourseListRow userBlockRow(const UserBlockEntry& entry, const QString& code);

// Where the dialog hands its block: the main window.
class UserBlockReceiver {
public:
    virtual ~UserBlockReceiver() = default;
    // NextUserBlockCode: "001" to "010".
    virtual QString nextUserBlockCode() const = 0;
    // A search is filling the result list: a block handed over now would be mixed with its
    // rows or swept away.
    virtual bool searchFilling() const = 0;
    // The block becomes the only search result; that list is shown, and the row selected and
    // shown in the detail panel with its preview.
    virtual void showUserBlock(const CourseListRow& row) = 0;
};

namespace messages {
// The dialog's OK while a search is filling the result list.
preview::PanelMessage searchStillFilling();
} // namespace messages

} // namespace timetable
