#include "app/ui/frmDemo.h"

#include "app/ui/course_list_look.h"
#include "app/ui/timetable_view.h"

#include "app/row_labels.h"
#include "app/ui/timetable_columns.h"
#include "common/colours.h"
#include "common/course_list_row.h"
#include "common/timetable_geometry.h"
#include "platform/ui/vbalGrid.h"

#include <QHeaderView>

namespace {

struct ListColumn {
    const char* header;
    int width;
};

// The columns of every course list, in the order of CourseListRow's keys.
const std::array<ListColumn, CourseListRow::CellCount> ListColumns{{
    {"학수번호", 80},
    {"교과목명", 160},
    {"교수명", 60},
    {"학년", 40},
    {"이수", 40},
    {"학점", 40},
    {"강의시간", 120},
    {"강의실", 60},
    {"영역 (개설학과)", 270},
    {"제한인원", 100},
    {"수강인원", 65},
    {"폐강인원", 65},
    {"수강구분", 65},
    {"비고", 180},
}};

constexpr int ListRowHeight = 20;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 ListText = 0x404040;
constexpr quint32 GridLines = 0xE0E0E0;
// The header row is as high as the blocks' first row sits below the grid's top edge.
constexpr int TimetableHeaderHeight = 21;

void setupList(platform::vbalGrid* list) {
    for (std::size_t i = 0; i < ListColumns.size(); ++i) {
        list->defineColumn(QString::fromLatin1(CourseListRow::Keys.at(i)),
                           QString::fromUtf8(ListColumns.at(i).header), ListColumns.at(i).width,
                           Qt::AlignCenter);
    }
    centreColumnsButName(*list);
    list->setKeyColumn(list->columnIndex(QStringLiteral("fullnum")));
    list->setDefaultRowHeight(ListRowHeight);
}

// The seven columns of the timetable grids; the widths follow the width of `measure`.
void setupDays(platform::vbalGrid* grid, const platform::vbalGrid* measure) {
    grid->setDefaultRowHeight(TimetableGeometry::RowHeight);
    defineTimetableColumns(grid, measure->width());
    for (int row = 0; row < rowlabels::RowCount; ++row)
        grid->appendRow();
}

void setListLook(platform::vbalGrid* list) {
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, colourFromBgr(White));
    colours.setColor(QPalette::AlternateBase, colourFromBgr(White));
    colours.setColor(QPalette::Text, colourFromBgr(ListText));
    list->setPalette(colours);
    list->setGridLineColour(colourFromBgr(GridLines));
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
    for (platform::vbalGrid* list : {grdThis, grdthis12, grdthisi})
        setupList(list);
    setupDays(backbox->grdthis2, backbox->grdthis2);
    writePeriodLabels();
}

void frmDemo::applyGridDesign() {
    for (platform::vbalGrid* list : {grdThis, grdthis12, grdthisi})
        setListLook(list);
    setTimetableLook(backbox->grdthis2);
}

void frmDemo::applyListSettings() {
    for (platform::vbalGrid* list : {grdThis, grdthis12, grdthisi})
        list->setRedraw(true);
}

void frmDemo::writePeriodLabels() {
    for (int row = 1; row <= rowlabels::RowCount; ++row) {
        backbox->grdthis2->setCell(row, 1, rowlabels::periodLabel(row), Qt::AlignCenter,
                                   colourFromBgr(rowlabels::RowLabelColour),
                                   colourFromBgr(rowlabels::RowLabelTextColour));
    }
}
