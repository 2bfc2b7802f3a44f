#pragma once

#include "common/course_record.h"

#include <QString>
#include <functional>
#include <vector>

namespace import {

// How the rows of one course that a list splits are put together.
struct MergeRule {
    // The course's key; rows merge only with rows of the same key and the same area.
    std::function<QString(const CourseRecord&)> key;
    // Whether the rooms are joined too (by ","), and a room list of one repeated room then
    // cut back to that room.
    bool rooms = true;
};

// The key of the saved list files: number and section as a pair, so "1234"+"56" and
// "12345"+"6" stay apart.
QString numberAndSection(const CourseRecord& row);

// Merges the rows of one import in memory: in the order of key and then list order, each
// run of rows with one key and one area ends as its first row, carrying the times, cell
// lists and (by the rule) rooms of all of them in list order. A part already there is not
// added again, and an untimed part (" ", "null", "미정") never joins a timed one.
std::vector<CourseRecord> mergeCourseRows(const std::vector<CourseRecord>& rows,
                                          const MergeRule& rule);

} // namespace import
