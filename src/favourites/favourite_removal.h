#pragma once

#include "common/course_list_row.h"
#include "preview/selected_course.h"

#include <QString>
#include <QStringList>

namespace favourites {

// The favourite that the remove command drops, as a list row counted from 1: the current row
// when it holds the course shown, else the first favourite with the shown course's number; 0
// when no course is shown or no favourite holds it. keptNumbers are the first cells of the
// list, currentRow its current row (0 when none).
int favouriteToRemove(const QStringList& keptNumbers, int currentRow, const QString& shownNumber);

// The favourite shown after row `removedRow` went, with `rowsLeft` rows left: the one that
// moved up into its place, or the new last row; 0 when the list is empty.
int rowShownAfterRemoval(int removedRow, int rowsLeft);

// The detail panel of the favourite shown after a removal: its texts as the list holds them,
// the time not normalised and nothing to check or preview.
preview::CourseSelection favouriteShownAfterRemoval(const CourseListRow& row);

} // namespace favourites
