/*
 * Picks the favourite the remove command drops, the row shown next, and the panel for that row,
 * with rows counted from 1 and 0 for none.
 */
#include "favourites/favourite_removal.h"

#include <algorithm>

namespace favourites {

int favouriteToRemove(const QStringList& keptNumbers, int currentRow, const QString& shownNumber) {
    if (shownNumber.trimmed().isEmpty())
        return 0;
    // Preferring the current row removes the selected copy when numbers repeat; otherwise
    // indexOf's -1 becomes 0.
    if (currentRow >= 1 && currentRow <= keptNumbers.size() &&
        keptNumbers[currentRow - 1] == shownNumber)
        return currentRow;
    return int(keptNumbers.indexOf(shownNumber)) + 1;
}

int rowShownAfterRemoval(int removedRow, int rowsLeft) {
    if (rowsLeft < 1)
        return 0;
    // For example, removing row 5 of 5 leaves 4 rows, so row 4 is shown; removing row 2 shows the
    // row that moved up to 2.
    return std::clamp(removedRow, 1, rowsLeft);
}

preview::CourseSelection favouriteShownAfterRemoval(const CourseListRow& row) {
    preview::CourseSelection selection =
        preview::selectCourse(row, preview::CourseList::Favourites);
    preview::DetailPanel& panel = selection.panel;
    panel.time = panel.timeToolTip;
    if (preview::isUserBlock(panel.number))
        panel.remark.clear();
    selection.check = preview::TimeCheck::Unchecked;
    selection.refusal.reset();
    selection.paintingBeforeRefusal = false;
    selection.time = {};
    return selection;
}

} // namespace favourites
