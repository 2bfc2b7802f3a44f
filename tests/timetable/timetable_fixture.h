#pragma once

#include "common/course_list_row.h"
#include "platform/ui/message_show.h"
#include "preview/selected_course.h"
#include "support/course_rows.h"
#include "timetable/add_course.h"
#include "timetable/timetable_state.h"

#include <QString>
#include <gtest/gtest.h>

namespace timetabletest {

constexpr quint32 SearchRowColour = 0x00123456;
constexpr int Jungwon = 40;
constexpr int FavouriteStamp = 20132;
constexpr int CatalogStamp = 20141;

// A course-list row as the lists hold it.
inline CourseListRow courseRow(const QString& number, const QString& time, const QString& rooms,
                               const QString& name = QStringLiteral("자료구조"),
                               const QString& credits = QStringLiteral("3학점")) {
    return testsupport::courseListRow(
        {.number = number,
         .name = name,
         .credits = credits,
         .time = time,
         .rooms = rooms,
         .notes = {},
         .data = {qint32(SearchRowColour), Jungwon, 1, FavouriteStamp}});
}

// The add of a row as its selection leaves the detail panel.
inline timetable::AddRequest
selectedFrom(const CourseListRow& row,
             preview::CourseList source = preview::CourseList::SearchResults) {
    const auto selection = preview::selectCourse(row, source);
    return {selection.course, selection.panel.time, preview::RoomAssignment(selection.panel.rooms),
            false};
}

// The add of a row with the time and rooms the panel shows, as given.
inline timetable::AddRequest shownAs(const CourseListRow& row, const QString& time,
                                     const QString& rooms) {
    return {preview::SelectedCourse{row, preview::CourseList::SearchResults}, time,
            preview::RoomAssignment(rooms), false};
}

// A palette draw that always takes the first colour still free.
inline timetable::AddContext firstFreeColour() {
    timetable::AddContext context;
    context.palette = BlockPalette::defaults();
    context.catalogStamp = CatalogStamp;
    context.random = [](int) { return 0; };
    context.tell = platform::show;
    return context;
}

// For adds that must not draw a colour.
inline timetable::AddContext noColourDraw() {
    timetable::AddContext context = firstFreeColour();
    context.random = [](int) {
        ADD_FAILURE() << "a colour was drawn";
        return 0;
    };
    return context;
}

// Blocks first..last shown, as other courses would leave them.
inline void showBlocks(timetable::TimetableState& state, int first, int last,
                       quint32 colour = 0x00010101) {
    for (int index = first; index <= last; ++index) {
        state.blocks[std::size_t(index)].visible = true;
        state.blocks[std::size_t(index)].colour = colour;
    }
}

} // namespace timetabletest
