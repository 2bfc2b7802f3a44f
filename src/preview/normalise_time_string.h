#pragma once

#include <QString>

namespace preview {

struct NormalisedTimeString {
    QString text;       // what Labeltimex shows
    int groupCount = 0; // its DayGroups; 0 when no DayGroup is left to show
    int roomCount = 0;  // RoomCount: the comma-separated parts of the room text
};

// The comma-separated parts of a room text: 0 for an empty text, 1 for " ".
int roomCountOf(const QString& roomText);

// Brings a TimeString into the form that the clash test, the preview and the placement read:
// DayGroups of one day are joined into one comma list (unless the course lists one room per
// DayGroup and theirs differ), a start and a length inside a joined list becomes the periods
// that cover exactly its rows, and periods after 13 are pulled back to 13. Texts that are no
// time ("null", "미정") come back unchanged; so does a text with nothing left to show (such as
// "월 화"), with a group count of 0.
NormalisedTimeString NormaliseTimeString(const QString& timeString, const QString& roomText);

} // namespace preview
