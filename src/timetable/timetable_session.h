#pragma once

#include "common/block_palette.h"
#include "platform/message.h"
#include "preview/preview_plan.h"
#include "preview/room_assignment.h"
#include "preview/selected_course.h"
#include "preview/show_preview.h"
#include "timetable/add_course.h"
#include "timetable/remove_course.h"
#include "timetable/replay.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace timetable {

// The timetable of the main window and what its edits draw on: the state itself, the
// course the detail panel shows (with the time and the rooms it shows, so nothing is read
// back from a label), the block palette and the source of random colours. Every change of
// the state goes through its calls, which announce what changed; the views redraw on those
// signals. The session never touches a widget.
class TimetableSession : public QObject {
    Q_OBJECT
public:
    explicit TimetableSession(QObject* parent = nullptr);

    const TimetableState& state() const { return state_; }
    const BlockPalette& palette() const { return palette_; }
    // SelectedCourse as its source row was when selected; nullopt while the panel is blank.
    const std::optional<preview::SelectedCourse>& selected() const { return selected_; }
    // The normalised TimeString the detail panel shows for the course selected.
    const QString& selectedTime() const { return selectedTime_; }
    // RoomList and RoomIndex of the course selected, and the room text shown.
    const preview::RoomAssignment& rooms() const { return rooms_; }
    // Where the add's question and a replay's refusals go; the window passes platform::show.
    void setTell(platform::MessageSink tell) { tell_ = std::move(tell); }
    // ReplayingTimetable: a timetable file is being placed; the add takes no user input.
    bool isReplaying() const { return replaying_; }

    void setPalette(const BlockPalette& palette) { palette_ = palette; }
    // Where block colours are drawn from; tests put in their own.
    void setRandomSource(RandomSource random) { random_ = std::move(random); }
    void setReplaying(bool replaying) { replaying_ = replaying; }

    // The course selected, shown with this time and these rooms.
    void select(std::optional<preview::SelectedCourse> course, const QString& time);
    // The rooms of the course shown, as its detail panel lists them.
    void setRooms(const preview::RoomAssignment& rooms) { rooms_ = rooms; }
    // The detail panel went blank.
    void clearSelection();
    // The course number of the course selected, as the detail panel shows it; " " while
    // nothing is selected.
    QString selectedNumber() const;

    // Previews the course selected on `surface`; the rooms follow the blocks drawn.
    preview::PreviewOutcome showPreview(const preview::PreviewRequest& request,
                                        preview::PreviewSurface& surface);

    // Adds the course selected ("이 강의를 넣기"); the time and rooms follow the result.
    AddResult addSelected(int catalogStamp);
    // Places the rows of a timetable file, as replayed rows.
    ReplayResult replay(const QList<CourseListRow>& rows, int catalogStamp);
    // Takes the course selected off the timetable; nullopt when it is not on it.
    std::optional<Removal> removeSelected();
    // The block menu's items on the course `number`; each returns the blocks it changed.
    QList<int> chooseColour(const QString& number, int clickedBlock);
    QList<int> shuffleColour(const QString& number);
    QList<int> editMemo(const QString& number);
    // The memo a timetable file keeps for the course, put back on its row and its blocks.
    void setMemo(const QString& number, const QString& memo);
    // The timetable list in the order the sorted list shows.
    void followListOrder(const QStringList& numbers);
    // TimetableModified.
    void setModified(bool modified);
    // Empties the timetable; TimetableModified stays as it is.
    void reset();
    // The whole timetable replaced by `state`.
    void setState(const TimetableState& state);

signals:
    // Course blocks changed (ascending indexes; empty when only day cells did). The day
    // cells may have changed with them.
    void blocksChanged(const QList<int>& blocks);
    // The timetable list or its counters changed.
    void listChanged();
    void modifiedChanged(bool modified);

private:
    AddContext context(int catalogStamp) const;
    // Announces what changed since `before`.
    void announce(const TimetableState& before);

    TimetableState state_;
    BlockPalette palette_;
    RandomSource random_ = systemRandomSource();
    std::optional<preview::SelectedCourse> selected_;
    QString selectedTime_;
    preview::RoomAssignment rooms_;
    platform::MessageSink tell_;
    bool replaying_ = false;
};

} // namespace timetable
