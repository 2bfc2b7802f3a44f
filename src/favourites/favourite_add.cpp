/*
 * Builds a favourite row from a course row and decides an add request, returning a refusal to
 * show, a row to append, or neither.
 */
#include "favourites/favourite_add.h"

#include "favourites/favourite_messages.h"
#include "timetable/add_messages.h"

namespace favourites {

CourseListRow favouriteOf(const CourseListRow& courseRow, int semesterStamp) {
    CourseListRow favourite;
    // Only the cells and the two numbers named here are copied; any other data of the course row
    // is left behind.
    favourite.cells = courseRow.cells;
    favourite.data[CourseListRow::BlockColourData] = courseRow.data[CourseListRow::BlockColourData];
    favourite.data[CourseListRow::JungwonData] = courseRow.data[CourseListRow::JungwonData];
    favourite.data[CourseListRow::ConstantData] = FavouriteMark;
    favourite.data[CourseListRow::SemesterStampData] = semesterStamp;
    return favourite;
}

AddDecision addFavourite(const AddRequest& request, const QStringList& keptNumbers) {
    if (request.shownNumber.trimmed().isEmpty())
        return {timetable::messages::noCourseSelected(), std::nullopt};
    if (keptNumbers.contains(request.shownNumber))
        return {messages::alreadyKept(), std::nullopt};
    // Neither a refusal nor a row: the command was given from the favourites tab, or the shown
    // number no longer matches the first cell of the snapshot.
    if (!request.courseListInView || !request.shown ||
        request.shown->row.cells[0] != request.shownNumber)
        return {};
    return {std::nullopt, favouriteOf(request.shown->row, request.semesterStamp)};
}

} // namespace favourites
