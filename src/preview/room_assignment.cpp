#include "preview/room_assignment.h"

namespace preview {

RoomAssignment::RoomAssignment(const QString& roomText) : roomText_(roomText) {
    if (roomText.contains(u','))
        roomList_ = roomText.split(u',');
}

int RoomAssignment::forsplitnum(int splitnum2, QString* recaptionRoom) {
    if (!roomList_)
        roomList_ = roomText_.split(u',');
    if (splitnum2 < 0 || splitnum2 < roomList_->size())
        return splitnum2;

    // Each lengthening adds two rooms. A list of a single room repeats it, and an index
    // further out lengthens again, so every index gets a room.
    while (splitnum2 >= roomList_->size()) {
        const QStringList& rooms = *roomList_;
        const QString& second = rooms.size() > 1 ? rooms[1] : rooms[0];
        roomText_ = rooms[0] + u',' + roomText_ + u',' + second;
        roomList_ = roomText_.split(u',');
    }
    if (recaptionRoom)
        *recaptionRoom = roomList_->at(splitnum2 - 1);
    return splitnum2;
}

RoomAssignment::BlockRoom RoomAssignment::nextBlockRoom() {
    if (!roomText_.contains(u','))
        return {roomText_, std::nullopt};
    const QString roomTextBefore = roomText_;
    QString recaption;
    const int index = forsplitnum(roomIndex_, &recaption);
    BlockRoom block{roomList_->at(index), std::nullopt};
    if (roomText_ != roomTextBefore)
        block.recaptionPrevious = recaption;
    ++roomIndex_;
    return block;
}

} // namespace preview
