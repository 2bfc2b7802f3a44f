#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

#include "common/colours.h"
#include "common/row_labels.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"
#include "platform/ui/timetable_columns.h"
#include "platform/ui/vbalGrid.h"

#include <QHeaderView>

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 GridLines = 0xE0E0E0;
// The header row is as high as the blocks' first row sits below the grid's top edge.
constexpr int TimetableHeaderHeight = 21;

// The seven columns of the timetable grids; the widths follow the width of `measure`.
void setupDays(platform::vbalGrid* grid, const platform::vbalGrid* measure) {
    grid->setDefaultRowHeight(TimetableGeometry::RowHeight);
    defineTimetableColumns(grid, measure->width());
    for (int row = 0; row < TimetableRowCount; ++row)
        grid->appendRow();
}

// Day cells hold the keys of the courses there in white on white, and a chosen cell shows
// no highlight: only the blocks drawn over the grid are meant to be seen.
void setTimetableLook(platform::vbalGrid* grid) {
    grid->setSelectionKind(platform::vbalGrid::SelectionKind::Cell);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setFixedHeight(TimetableHeaderHeight);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->setFocusPolicy(Qt::NoFocus);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, colourFromBgr(White));
    colours.setColor(QPalette::Text, colourFromBgr(White));
    colours.setColor(QPalette::Highlight, colourFromBgr(White));
    colours.setColor(QPalette::HighlightedText, colourFromBgr(White));
    grid->setPalette(colours);
    grid->setGridLineColour(colourFromBgr(GridLines));
}

} // namespace

void frmDemo::SetupGrids() {
    SSTab1->setupColumns();
    setupDays(backbox->grdthis2, backbox->grdthis2);
    writePeriodLabels();
}

void frmDemo::applyGridDesign() {
    SSTab1->applyLook();
    setTimetableLook(backbox->grdthis2);
}

void frmDemo::applyListSettings() {
    SSTab1->setRedraw(true);
}

void frmDemo::writePeriodLabels() {
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        backbox->grdthis2->setCell(row, TimetableLabelColumn, rowlabels::periodLabel(row),
                                   Qt::AlignCenter, colourFromBgr(rowlabels::RowLabelColour),
                                   colourFromBgr(rowlabels::RowLabelTextColour));
    }
}
