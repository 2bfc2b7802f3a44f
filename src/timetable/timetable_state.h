#pragma once

#include "common/colours.h"
#include "common/course_list_file.h"
#include "common/course_list_row.h"
#include "timetable/occupancy_grid.h"
#include "timetable/user_block_slots.h"

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace timetable {

// Course blocks are the block buttons 0 to 64 over the timetable; a course takes blocks from
// 1 on (block 0 is never taken), and an add starts only while one of 1 to 48 is free.
constexpr int LastCourseBlock = 64;
constexpr int FirstTakenBlock = 1;
constexpr int LastStartingBlock = 48;

// A catalog course limit; user-defined blocks do not count.
constexpr int CourseLimit = 15;

// One course block: the properties the main window gives its button.
struct CourseBlock {
    bool visible = false;
    QRect rect; // Left, Top, Width, Height over the timetable surface
    QString caption;
    QString toolTip; // the CourseKey and one more blank: the link from a block to its course
    QString tag;
    quint32 colour = IdleBlockColour; // FaceColor, &H00BBGGRR

    friend bool operator==(const CourseBlock&, const CourseBlock&) = default;
};

// Everything the timetable holds: the occupancy of its cells, the course blocks, the
// timetable list (one row per entry, in the order the list shows them: the order of adding
// until the student sorts the list) and the counters. A default-constructed state is an
// empty timetable.
struct TimetableState {
    OccupancyGrid occupancy;
    std::array<CourseBlock, LastCourseBlock + 1> blocks;
    // Each entry's row with its memo. The memo belongs to the row, as its colour does, so a
    // course placed without blocks keeps it and a removed course takes it along.
    QList<courselistfile::MemoRow> timetableList;
    int courseCount = 0;      // CourseCount: catalog courses, timed or not
    int creditTotal = 0;      // CreditTotal
    int placedBlockCount = 0; // PlacedBlockCount
    UserBlockSlots userBlockSlots;
    QString nextUserBlockCode = QStringLiteral("001"); // NextUserBlockCode
    bool timetableModified = false;                    // TimetableModified

    // TimetableEntryCount: every entry of the timetable list, user blocks included.
    int timetableEntryCount() const { return int(timetableList.size()); }
    // The rows of the timetable list without their memos, as the list shows them.
    QList<CourseListRow> listRows() const;

    // The first hidden block among 1 to 64; nullopt when all are shown.
    std::optional<int> firstFreeBlock() const;
    int freeBlockCount() const;
    // The colours of the blocks shown.
    QSet<quint32> visibleBlockColours() const;
    // The first timetable-list row whose course number (column 1) is `number`.
    std::optional<int> rowOfCourse(const QString& number) const;
    // Puts the timetable list in the order of `numbers`, course numbers as the sorted list
    // shows them, so every reader of the list sees the rows where the student does. An
    // entry whose number is not among them keeps its place after those that are.
    void followListOrder(const QStringList& numbers);

    friend bool operator==(const TimetableState&, const TimetableState&) = default;
};

} // namespace timetable
