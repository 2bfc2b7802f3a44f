#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// One row of a course list (search results, timetable list, favourites): the texts of the
// fourteen columns and the numbers kept beside the first four cells.
struct CourseListRow {
    static constexpr int CellCount = 14;
    static constexpr int DataCount = 4;

    // Column keys in column order; the three lists define their columns with these.
    static constexpr std::array<const char*, CellCount> Keys = {
        "fullnum", "name",    "prof",  "year",  "att",   "hak",   "time",
        "class",   "section", "bigo1", "bigo2", "bigo3", "bigo4", "bigo"};

    // The numbers beside cells 1 to 4, by cell.
    enum DataSlot { BlockColourData = 0, JungwonData = 1, ConstantData = 2, SemesterStampData = 3 };

    std::array<QString, CellCount> cells;
    std::array<qint32, DataCount> data{};

    bool operator==(const CourseListRow&) const = default;
};
