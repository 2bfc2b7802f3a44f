#include "main_window_readers.h"
#include "app/ui/timetable_view.h"

#include "app/ui/frmDemo.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"

namespace testsupport {

QList<int> shownBlocks(const frmDemo& w, int first, int last) {
    QList<int> shown;
    for (int i = first; i <= last; ++i) {
        if (w.timetableView().timecommand1.at(i)->isVisibleTo(&w))
            shown << i;
    }
    return shown;
}

QStringList dayCells(const frmDemo& w) {
    QStringList cells;
    for (int row = 1; row <= 28; ++row) {
        for (int column = 2; column <= 7; ++column)
            cells << w.timetableView().grdthis2->cellText(row, column);
    }
    return cells;
}

} // namespace testsupport
