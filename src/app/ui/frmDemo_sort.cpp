#include "app/ui/frmDemo.h"

#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"

#include <QApplication>

// A header click sorts the list by that column alone, ascending and descending by turns;
// each list keeps the turns of its columns for the life of the program.

namespace {

void sortList(platform::vbalGrid* list, SortTurns& turns, int column) {
    const Qt::SortOrder order = turns.take(column);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list->sortRows(column, order);
    QApplication::restoreOverrideCursor();
}

} // namespace

void frmDemo::grdThis_ColumnClick(int column) {
    sortList(grdThis, m_sortTurns[SearchResultTab], column);
}

void frmDemo::grdthis12_ColumnClick(int column) {
    FramePlus1->command2->hide();
    FramePlus1->command3->show();
    sortList(grdthis12, m_sortTurns[TimetableTab], column);
}

void frmDemo::grdthisi_ColumnClick(int column) {
    FramePlus1->ButtonPlus7->hide();
    FramePlus1->ButtonPlus8->show();
    sortList(grdthisi, m_sortTurns[FavouritesTab], column);
}
