/*
 * Draws the session's timetable on a grid of row labels and day cells, with one button per block
 * laid over it and two list buttons in its top-right corner. Course blocks and day cells follow
 * the session: blocksChanged() leads to showCourseBlocks(), which restyles each block named and
 * then brings every day cell up to date. The preview works the blocks from FirstPreviewBlock on
 * through the PreviewSurface calls, which keep no state here beyond the preview cursor. Rows exist
 * only after setupGrid() or resetGrid() has appended them, so every cell write belongs after one
 * of them.
 */
#include "app/ui/timetable_view.h"

#include "common/colours.h"
#include "common/row_labels.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"
#include "documents/ui/export_commands.h"
#include "platform/plain_tool_tip.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/timetable_columns.h"
#include "platform/ui/vbalGrid.h"
#include "timetable/timetable_session.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>

// The timetable surface. The session's state decides what its blocks and day cells show;
// the widgets follow it.

namespace {

// Colours in the form colourFromBgr() takes; White serves as both background and text of the day
// cells, which keeps their course keys out of sight.
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 GridLines = 0xE0E0E0;
constexpr quint32 RestyledCellText = 0xFFFFFF;
// The header row is as high as the blocks' first row sits below the grid's top edge.
constexpr int TimetableHeaderHeight = 21;

// Gives a button the style's arrow when it is first shown. The style asks the icon theme,
// whose first look-up reads the theme's whole index; the list buttons are hidden at start
// on most screens, so start-up need not pay for that.
class ArrowOnShow : public QObject {
public:
    // The filter is a child of the button, so a button that is never shown still takes it down
    // with it.
    ArrowOnShow(QAbstractButton* button, QStyle::StandardPixmap arrow)
        : QObject(button), arrow_(arrow) {
        button->installEventFilter(this);
    }

protected:
    // Acts once, on the first Show: it unhooks itself, sets the icon and is deleted later, since
    // it is still inside its own call; returning false lets the show go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QAbstractButton*>(watched);
            button->removeEventFilter(this);
            button->setIcon(button->style()->standardIcon(arrow_));
            deleteLater();
        }
        return false;
    }

private:
    QStyle::StandardPixmap arrow_;
};

} // namespace

// The view and its grid have fixed geometry; the blocks get their real places only when the
// session's state or a preview is shown.
TimetableView::TimetableView(const timetable::TimetableSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    using namespace controls;
    setObjectName(QStringLiteral("backbox"));
    setGeometry(0, 112, 681, 561);
    grdthis2 = named(new platform::vbalGrid(this), "grdthis2");
    grdthis2->setGeometry(0, 0, 681, 561);
    // The grid shows no chosen cell; the view keeps it.
    connect(grdthis2, &platform::vbalGrid::selectionChange, this, [this](int row, int column) {
        lastChosenCell_ = QPoint(column, row);
        grdthis2->deselectAll();
    });
    connect(grdthis2, &platform::vbalGrid::doubleClick, this, &TimetableView::gridDoubleClicked);
    connect(grdthis2, &platform::vbalGrid::mouseDown, this, &TimetableView::gridPressed);
    // Every block from 0 to BlockCount - 1 is made here and starts hidden at the origin; each
    // lambda keeps its own copy of i, so the signals carry the block's index.
    for (int i = 0; i < BlockCount; ++i) {
        auto* block = new platform::ButtonPlus(this);
        block->setObjectName(QStringLiteral("timecommand1_%1").arg(i));
        block->setGeometry(0, 0, 97, 19);
        block->setWrapAnywhere(true);
        block->hide();
        timecommand1.at(i) = block;
        connect(block, &QPushButton::clicked, this, [this, i] { emit blockClicked(i); });
        // The focus moves to the block before the signal, so a handler that opens a menu or reads
        // the focus finds this block focused.
        connect(block, &platform::ButtonPlus::mouseButton, this,
                [this, block, i](Qt::MouseButton button) {
                    block->setFocus();
                    emit blockMouseButton(i, button);
                });
    }
    // Both list buttons share one rectangle; showListButton() keeps at most one of them visible,
    // and at start the expand button is the one shown.
    listdown1 = button(this, "listdown1", QString(), QRect(658, 0, 23, 21));
    new ArrowOnShow(listdown1, QStyle::SP_ArrowDown);
    connect(listdown1, &QPushButton::clicked, this, &TimetableView::expandListsClicked);
    listup1 = button(this, "listup1", QString(), QRect(658, 0, 23, 21));
    new ArrowOnShow(listup1, QStyle::SP_ArrowUp);
    connect(listup1, &QPushButton::clicked, this, &TimetableView::collapseListsClicked);
    listup1->hide();

    // From here on, every change the session announces reaches the widgets without the window's
    // help.
    connect(&session_, &timetable::TimetableSession::blocksChanged, this,
            &TimetableView::showCourseBlocks);
}

void TimetableView::setupGrid() {
    // Columns are sized to the grid's current width, so the grid must have its final geometry
    // before this runs.
    grdthis2->setDefaultRowHeight(TimetableGeometry::RowHeight);
    defineTimetableColumns(grdthis2, grdthis2->width());
    for (int row = 0; row < TimetableRowCount; ++row)
        grdthis2->appendRow();
    writePeriodLabels();
}

// Day cells hold the keys of the courses there in white on white, and a chosen cell shows
// no highlight: only the blocks drawn over the grid are meant to be seen.
void TimetableView::applyLook() {
    // A Cell selection kind makes a click report one cell, which the constructor's handler records
    // and then clears.
    grdthis2->setSelectionKind(platform::vbalGrid::SelectionKind::Cell);
    grdthis2->setFrameShape(QFrame::NoFrame);
    grdthis2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdthis2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdthis2->horizontalHeader()->setFixedHeight(TimetableHeaderHeight);
    grdthis2->horizontalHeader()->setSectionsClickable(false);
    grdthis2->setFocusPolicy(Qt::NoFocus);
    QPalette colours = grdthis2->palette();
    colours.setColor(QPalette::Base, colourFromBgr(White));
    colours.setColor(QPalette::Text, colourFromBgr(White));
    colours.setColor(QPalette::Highlight, colourFromBgr(White));
    colours.setColor(QPalette::HighlightedText, colourFromBgr(White));
    grdthis2->setPalette(colours);
    grdthis2->setGridLineColour(colourFromBgr(GridLines));
}

void TimetableView::resetGrid() {
    // Clearing drops the label column along with the day cells, so the rows are appended again and
    // the labels rewritten.
    grdthis2->clearRows();
    for (int row = 0; row < TimetableRowCount; ++row)
        grdthis2->appendRow();
    writePeriodLabels();
}

void TimetableView::writePeriodLabels() {
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        grdthis2->setCell(row, TimetableLabelColumn, rowlabels::periodLabel(row), Qt::AlignCenter,
                          colourFromBgr(rowlabels::RowLabelColour),
                          colourFromBgr(rowlabels::RowLabelTextColour));
    }
}

// Row 1 decides: when it holds periodLabel(1) every row switches to clock labels; any other text
// there, clock label or not, brings period labels back.
void TimetableView::toggleRowLabels() {
    // Row 1 tells the mode shown.
    const bool periodsShown =
        grdthis2->cellText(1, TimetableLabelColumn) == rowlabels::periodLabel(1);
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        grdthis2->setCell(row, TimetableLabelColumn,
                          periodsShown ? rowlabels::clockLabel(row) : rowlabels::periodLabel(row),
                          Qt::AlignCenter, colourFromBgr(rowlabels::RowLabelColour),
                          colourFromBgr(rowlabels::RowLabelTextColour));
    }
}

QStringList TimetableView::rowLabels() const {
    QStringList labels;
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row)
        labels.append(grdthis2->cellText(row, TimetableLabelColumn));
    return labels;
}

void TimetableView::showPlacedCourses() {
    // Only course blocks 0 to LastCourseBlock are redrawn; the preview blocks keep whatever the
    // preview last gave them.
    for (int index = 0; index <= LastCourseBlock; ++index)
        showCourseBlock(index);
    showOccupancy();
}

void TimetableView::showCourseBlocks(const QList<int>& blocks) {
    // A replay shows the placed courses itself, before each message and once at its end.
    if (session_.isReplaying())
        return;
    for (int index : blocks)
        showCourseBlock(index);
    showOccupancy();
}

// std::array::at() throws std::out_of_range for an index at or past BlockCount.
void TimetableView::showCourseBlock(int index) {
    const timetable::CourseBlock& state = session_.state().blocks.at(std::size_t(index));
    platform::ButtonPlus* block = timecommand1.at(index);
    // Most blocks are as they were: restyling them all after every change is the bulk of a
    // replay.
    if (block->geometry() == state.rect && block->caption() == state.caption &&
        block->toolTip() == platform::plainToolTip(state.toolTip) && block->tag() == state.tag &&
        block->faceColorSet() && block->faceColor() == state.colour &&
        block->isHidden() != state.visible)
        return;
    block->setGeometry(state.rect);
    block->setCaption(state.caption);
    block->setToolTip(platform::plainToolTip(state.toolTip));
    block->setTag(state.tag);
    block->setFaceColor(state.colour);
    block->setVisible(state.visible);
}

void TimetableView::showOccupancy() {
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column) {
            // Only cells whose text differs are written, which keeps a change of one course from
            // rewriting every cell.
            const QString& key = session_.state().occupancy.cell(row, column);
            if (grdthis2->cellText(row, column) != key)
                grdthis2->setCellText(row, column, key);
        }
    }
}

void TimetableView::restyleCells(const QList<timetable::StyledCell>& cells) {
    for (const timetable::StyledCell& cell : cells) {
        // The cell keeps its text and is written again with white text; the empty QColor() is
        // passed as the back colour.
        grdthis2->setCell(cell.row, cell.column, grdthis2->cellText(cell.row, cell.column),
                          Qt::AlignCenter, QColor(), colourFromBgr(RestyledCellText));
    }
}

void TimetableView::clearCells(const QList<timetable::GridCell>& cells) {
    // Only row and column are passed, so the cell takes whatever setCell() gives by default.
    for (const timetable::GridCell& cell : cells)
        grdthis2->setCell(cell.row, cell.column);
}

void TimetableView::setCourseBlockColours(quint32 face, const QColor& caption) {
    // Preview blocks are left out and keep their own colours.
    for (int i = 0; i <= LastCourseBlock; ++i) {
        timecommand1.at(i)->setFaceColor(face);
        timecommand1.at(i)->setTextColor(caption);
    }
}

void TimetableView::showListButton(ListButton button) {
    // With ListButton::None neither comparison holds, so both buttons are hidden.
    listdown1->setVisible(button == ListButton::Expand);
    listup1->setVisible(button == ListButton::Collapse);
}

// The picture is drawn from the widgets, so it needs neither the lists extended nor the page
// moved.
void TimetableView::savePicture() {
    // Blocks from FirstPreviewBlock to the end and both list buttons are left out of the picture,
    // whether they are showing or not.
    QList<QWidget*> leftOut{listdown1, listup1};
    for (int block = FirstPreviewBlock; block < BlockCount; ++block)
        leftOut.append(timecommand1.at(block));
    exportcommands::savePicture(*this, leftOut);
}

void TimetableView::hidePreviewBlocks() {
    for (int i = FirstPreviewBlock; i < BlockCount; ++i)
        timecommand1.at(i)->hide();
}

void TimetableView::showPreviewBlock(const preview::PreviewBlock& block) {
    // Unlike showCourseBlock(), this always writes every property and shows the block, even when
    // nothing has changed.
    platform::ButtonPlus* button = timecommand1.at(block.index);
    button->setGeometry(block.rect);
    button->setCaption(block.caption);
    button->setToolTip(platform::plainToolTip(block.toolTip));
    button->setTag(block.tag);
    button->setFaceColor(block.colour);
    button->show();
}

void TimetableView::setPreviewCursor(int cursor) {
    // Only recorded: no widget changes with the cursor.
    previewCursor_ = cursor;
}

void TimetableView::setRoomText(const QString& roomText) {
    emit roomTextShown(roomText);
}

void TimetableView::searchListPaintingOn() {
    emit previewFinished();
}
