#include "app/ui/frmDemo.h"

#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"

#include <QApplication>

// A header click sorts the list by that column alone, ascending and descending by turns.
// Each column of each list keeps the direction of its next click in its tag for the life
// of the program: empty sorts ascending next, "DESC" descending.

namespace {

const QString Descending = QStringLiteral("DESC");

void sortList(platform::vbalGrid* list, int column) {
    Qt::SortOrder order = Qt::AscendingOrder;
    if (list->columnTag(column).isEmpty()) {
        list->setColumnTag(column, Descending);
    } else {
        list->setColumnTag(column, QString());
        order = Qt::DescendingOrder;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list->sortRows(column, order);
    QApplication::restoreOverrideCursor();
}

} // namespace

void frmDemo::grdThis_ColumnClick(int column) {
    sortList(grdThis, column);
}

void frmDemo::grdthis12_ColumnClick(int column) {
    command2->hide();
    command3->show();
    sortList(grdthis12, column);
}

void frmDemo::grdthisi_ColumnClick(int column) {
    ButtonPlus7->hide();
    ButtonPlus8->show();
    sortList(grdthisi, column);
}
