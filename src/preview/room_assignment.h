#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace preview {

// The rooms of the selected course as the blocks drawn for it take them, one room per block
// in drawing order: RoomList, RoomIndex and the room text (Labelwhere) they were taken from.
// A course can need more blocks than it lists rooms; then the list is lengthened and the room
// text with it, so the detail panel shows the lengthened text.
//
// Every preview starts from a fresh assignment of the shown rooms. An add outside a replay
// rewinds the one the preview left, so its blocks get the rooms the preview showed; a
// replayed add starts from a fresh one.
class RoomAssignment {
public:
    // RoomIndex 0; RoomList the parts of the room text when it holds ",", else no list.
    explicit RoomAssignment(const QString& roomText = {});

    // RoomIndex back to 0; the list and the room text stay as they are.
    void rewind() { roomIndex_ = 0; }

    const QString& roomText() const { return roomText_; }
    const std::optional<QStringList>& roomList() const { return roomList_; }
    int roomIndex() const { return roomIndex_; }

    // The index into RoomList of the room for a block, which is always splitnum2. When
    // splitnum2 lies past the end of the list, the list is lengthened first: its first room
    // goes in front and its second room at the end, in the room text as well; then
    // recaptionRoom (when given) receives the room that the block drawn before now shows.
    int forsplitnum(int splitnum2, QString* recaptionRoom = nullptr);

    struct BlockRoom {
        QString room;
        // Set when the block drawn before this one shows another room from now on.
        std::optional<QString> recaptionPrevious;
    };
    // The room for the next block: the whole room text when it holds no ",", otherwise
    // RoomList at forsplitnum(RoomIndex), after which RoomIndex goes up by one.
    BlockRoom nextBlockRoom();

private:
    QString roomText_;
    std::optional<QStringList> roomList_;
    int roomIndex_ = 0;
};

} // namespace preview
