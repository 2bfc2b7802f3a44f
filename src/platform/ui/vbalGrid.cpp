/*
 * Implements the grid as a QTableView over its own CourseListModel, turning the 1-based row and
 * column numbers of its interface into the model's 0-based ones. Two counters shape its behaviour.
 * CodeChange marks selection changes made by code, so that only user-driven changes become
 * selectionChange; the signal is raised after each mouse or key event the base class handled.
 * ColumnBatch holds back geometry updates until the last batch ends. Inserting rows below the view
 * is recorded in pendingLayout_, so the next layout can just lengthen the vertical scroll bar.
 * Grid lines are filled in by hand after the base paint.
 */
#include "platform/ui/vbalGrid.h"

#include "common/course_list_file.h"
#include "platform/ui/grid_cell_delegate.h"
#include "platform/ui/grid_line_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <utility>

namespace platform {

vbalGrid::CodeChange::CodeChange(vbalGrid& grid) : grid_(grid) {
    ++grid_.codeChanges_;
}

vbalGrid::CodeChange::~CodeChange() {
    // When the outermost one ends, it also drops a pending user change, so a change that code
    // overrides before the next raise is never reported.
    if (--grid_.codeChanges_ == 0)
        grid_.selectionChangePending_ = false;
}

vbalGrid::ColumnBatch::ColumnBatch(vbalGrid& grid) : grid_(grid) {
    ++grid_.columnBatches_;
}

vbalGrid::ColumnBatch::~ColumnBatch() {
    // Only the end of the outermost batch updates, and only when an update was held back; exchange
    // clears the flag first, so this update is not held back again.
    if (--grid_.columnBatches_ == 0 && std::exchange(grid_.geometriesPending_, false))
        grid_.updateGeometries();
}

vbalGrid::vbalGrid(QWidget* parent) : QTableView(parent), model_(new CourseListModel(this)) {
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    // The grid lines are filled by paintGridLines; the table view still leaves them room.
    setGridStyle(Qt::NoPen);
    setSelectionKind(SelectionKind::Rows);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    // The signals turn Qt's 0-based sections and indexes into the grid's 1-based numbers.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { emit columnClick(logical + 1); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit doubleClick(index.row() + 1, index.column() + 1);
    });
    // A model change that resets, moves or removes rows, or that adds or removes columns, makes
    // the next doItemsLayout run the base class's full layout.
    const auto needsFullLayout = [this] { pendingLayout_ = PendingLayout::Full; };
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, needsFullLayout);
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this, needsFullLayout);
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, needsFullLayout);
    connect(model_, &QAbstractItemModel::rowsAboutToBeMoved, this, needsFullLayout);
    connect(model_, &QAbstractItemModel::columnsAboutToBeInserted, this, needsFullLayout);
    connect(model_, &QAbstractItemModel::columnsAboutToBeRemoved, this, needsFullLayout);
}

void vbalGrid::rowsInserted(const QModelIndex& parent, int start, int end) {
    // -1 while the rows do not reach the bottom of the view: then the new ones show.
    const int lastShown = rowAt(viewport()->height() - 1);
    // lastShown is the row at the viewport's bottom pixel. For example, with rows 0 to 19 visible,
    // appending at row 50 gives RowsOutOfSight, while inserting at row 10 forces Full. A pending
    // Full is never lowered to RowsOutOfSight.
    if (lastShown < 0 || start <= lastShown)
        pendingLayout_ = PendingLayout::Full;
    else if (pendingLayout_ == PendingLayout::None)
        pendingLayout_ = PendingLayout::RowsOutOfSight;
    QTableView::rowsInserted(parent, start, end);
}

void vbalGrid::doItemsLayout() {
    // Reads and resets the pending kind in one step, so each recorded change drives a single
    // layout. When only rows out of sight were added, the scroll bar is lengthened in place, or
    // else only the geometry is updated, skipping the full relayout.
    if (std::exchange(pendingLayout_, PendingLayout::None) == PendingLayout::RowsOutOfSight) {
        if (!lengthenVerticalScrollBar())
            updateGeometries();
        return;
    }
    QTableView::doItemsLayout();
}

// The table view's own update lays its scroll bars out again, there and once more when the
// vertical one's range changes; each layout raises both scroll bars, which repaints them
// whole, the horizontal one too. While the list already scrolls and its viewport keeps its
// size, rows added out of sight change only the vertical range, by the rows added.
bool vbalGrid::lengthenVerticalScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const QHeaderView* down = verticalHeader();
    // Falls back whenever the shortcut might not hold: columns are being defined, the list does
    // not scroll yet, the bar is hidden, scrolling is per pixel, or there are hidden rows the
    // count below would not skip.
    if (columnBatches_ > 0 || bar->maximum() <= 0 || !bar->isVisible() ||
        verticalScrollMode() != ScrollPerItem || down->hiddenSectionCount() > 0)
        return false;
    // The rows that fit at the end of the list, counted as the table view counts them.
    const int viewportHeight = viewport()->height();
    int rowsInViewport = 0;
    // Walks up from the last row, adding heights until a row no longer fits. For example, a
    // 100-pixel viewport with 30-pixel rows fits 30, 60 and 90 but not 120, so 3 rows.
    for (int height = 0, row = down->count() - 1; row >= 0; --row) {
        height += down->sectionSize(down->logicalIndex(row));
        if (height > viewportHeight)
            break;
        ++rowsInViewport;
    }
    // At least one row, even when the last row is taller than the viewport.
    rowsInViewport = qMax(rowsInViewport, 1);
    // A page step that no longer matches means something besides the row count changed, so the
    // full update is left to handle it.
    if (rowsInViewport != bar->pageStep())
        return false;
    // Its range signal would only lay the scroll bars out again.
    const QSignalBlocker quiet(bar);
    // The range ends where the last page begins: 200 rows with 3 fitting give a maximum of 197.
    bar->setMaximum(down->count() - rowsInViewport);
    return true;
}

void vbalGrid::updateGeometries() {
    if (columnBatches_ > 0) {
        geometriesPending_ = true;
        return;
    }
    QTableView::updateGeometries();
}

void vbalGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (showGrid())
        paintGridLines(event->region().boundingRect());
}

// The lines the table view would stroke, one pixel wide below each row and right of each
// column, up to the last row and column; stroking them goes pixel by pixel, filling them is
// the same picture at a fraction of the cost. The paint event's region clips them.
void vbalGrid::paintGridLines(const QRect& dirty) {
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    if (across->count() == 0 || down->count() == 0)
        return;
    // Limits drawing to the laid-out cells: a header's length minus its scroll offset is where the
    // last row or column ends in the viewport.
    const QRect area =
        dirty & QRect(0, 0, across->length() - across->offset(), down->length() - down->offset());
    if (area.isEmpty())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The colour the current style gives for table grid lines.
    const QColor colour =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    // visualIndexAt gives -1 for a point past the last row, and the loop then runs to the last
    // row; a -1 at the top stops the loop at once.
    const int lastRow = down->visualIndexAt(area.bottom());
    for (int visual = down->visualIndexAt(area.top());
         visual >= 0 && visual <= (lastRow < 0 ? down->count() - 1 : lastRow); ++visual) {
        const int row = down->logicalIndex(visual);
        if (down->isSectionHidden(row))
            continue;
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
    }
    const int lastColumn = across->visualIndexAt(area.right());
    for (int visual = qMax(across->visualIndexAt(area.left()), 0);
         visual <= (lastColumn < 0 ? across->count() - 1 : lastColumn); ++visual) {
        const int column = across->logicalIndex(visual);
        if (across->isSectionHidden(column))
            continue;
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
    }
}

int vbalGrid::defineColumn(const QString& key, const QString& header, int width,
                           Qt::Alignment headerAlignment, bool visible, bool fixedWidth) {
    const int index =
        model_->defineColumn(GridColumn{key, header, width, headerAlignment, visible, fixedWidth});
    if (index < 0)
        return 0;
    // Keeps one tag per model column, appended in the same order, so tag numbers match column
    // numbers.
    columnTags_.append(QString());
    horizontalHeader()->resizeSection(index, width);
    if (fixedWidth)
        horizontalHeader()->setSectionResizeMode(index, QHeaderView::Fixed);
    setColumnHidden(index, !visible);
    return index + 1;
}

int vbalGrid::columns() const {
    return model_->columnCount();
}

int vbalGrid::columnIndex(const QString& key) const {
    return model_->columnIndex(key) + 1;
}

QString vbalGrid::columnKey(int column) const {
    return model_->column(column - 1).key;
}

bool vbalGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    return model_->setColumnAlignment(column - 1, alignment);
}

QString vbalGrid::columnTag(int column) const {
    return columnTags_.value(column - 1);
}

void vbalGrid::setColumnTag(int column, const QString& tag) {
    if (column >= 1 && column <= columnTags_.size())
        columnTags_[column - 1] = tag;
}

int vbalGrid::defaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void vbalGrid::setDefaultRowHeight(int pixels) {
    // The minimum only goes down: a default of 16 with a minimum of 20 lowers the minimum to 16,
    // while a default of 30 leaves it at 20.
    verticalHeader()->setMinimumSectionSize(qMin(verticalHeader()->minimumSectionSize(), pixels));
    verticalHeader()->setDefaultSectionSize(pixels);
}

int vbalGrid::rows() const {
    return model_->rowCount();
}

int vbalGrid::appendRow() {
    return model_->appendRow() + 1;
}

void vbalGrid::appendRows(const QList<CourseListRow>& rows) {
    model_->appendRows(rows);
}

bool vbalGrid::removeRow(int row) {
    if (row < 1 || row > rows())
        return false;
    // Both the deselection and the model's removal happen under CodeChange, so neither raises
    // selectionChange.
    CodeChange change(*this);
    if (row == selectedRow())
        deselectAll();
    return model_->removeRows(row - 1, 1);
}

void vbalGrid::clearRows() {
    CodeChange change(*this);
    deselectAll();
    model_->clearRows();
}

std::optional<CourseListRow> vbalGrid::courseListRow(int row) const {
    return model_->courseListRow(row - 1);
}

QString vbalGrid::cellText(int row, int column) const {
    return model_->cellText(row - 1, column - 1);
}

bool vbalGrid::setCellText(int row, int column, const QString& text) {
    return model_->setCellText(row - 1, column - 1, text);
}

qint32 vbalGrid::cellData(int row, int column) const {
    return model_->cellData(row - 1, column - 1);
}

bool vbalGrid::setCellData(int row, int column, qint32 value) {
    return model_->setCellData(row - 1, column - 1, value);
}

bool vbalGrid::setCell(int row, int column, const QString& text, Qt::Alignment alignment,
                       const QColor& back, const QColor& fore) {
    // The text is written first; && skips the look when that write fails, as it does for a row
    // more than one past the end.
    return model_->setCellText(row - 1, column - 1, text) &&
           model_->setCellLook(row - 1, column - 1, CellLook{alignment, back, fore});
}

CellLook vbalGrid::cellLook(int row, int column) const {
    return model_->cellLook(row - 1, column - 1);
}

void vbalGrid::setSelectionKind(SelectionKind kind) {
    CodeChange change(*this);
    // Starts from an empty selection, so a set of cells chosen under the Cells kind does not
    // survive into a single-selection kind.
    deselectAll();
    selectionKind_ = kind;
    setSelectionBehavior(kind == SelectionKind::Rows ? QAbstractItemView::SelectRows
                                                     : QAbstractItemView::SelectItems);
    setSelectionMode(kind == SelectionKind::Cells ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
}

int vbalGrid::selectedRow() const {
    const QModelIndex current = currentIndex();
    // The current cell must also be selected; in the Cells kind a current cell can be left
    // unselected.
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

int vbalGrid::selectedColumn() const {
    return selectedRow() == 0 ? 0 : currentIndex().column() + 1;
}

bool vbalGrid::setSelectedRow(int row) {
    if (row < 0 || row > rows())
        return false;
    CodeChange change(*this);
    if (row == 0) {
        deselectAll();
        return true;
    }
    const int column = qMax(currentIndex().column(), 0);
    // ClearAndSelect replaces any earlier selection; in the Rows kind the Rows flag widens it to
    // the whole row.
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (selectionKind_ == SelectionKind::Rows)
        flags |= QItemSelectionModel::Rows;
    const QModelIndex index = model_->index(row - 1, column);
    selectionModel()->setCurrentIndex(index, flags);
    scrollTo(index);
    return true;
}

bool vbalGrid::cellSelected(int row, int column) const {
    const QModelIndex index = cellIndex(row, column);
    return index.isValid() && selectionModel()->isSelected(index);
}

void vbalGrid::setCellSelected(int row, int column, bool selected) {
    const QModelIndex index = cellIndex(row, column);
    if (!index.isValid())
        return;
    CodeChange change(*this);
    // Deselect removes only this cell. Selecting adds to the set in the Cells kind and replaces it
    // in the other kinds, which keep a single selection; in the Rows kind the Rows flag makes it
    // cover the whole row.
    QItemSelectionModel::SelectionFlags flags = !selected ? QItemSelectionModel::Deselect
                                                : selectionKind_ == SelectionKind::Cells
                                                    ? QItemSelectionModel::Select
                                                    : QItemSelectionModel::ClearAndSelect;
    if (selectionKind_ == SelectionKind::Rows)
        flags |= QItemSelectionModel::Rows;
    selectionModel()->select(index, flags);
}

void vbalGrid::deselectAll() {
    CodeChange change(*this);
    selectionModel()->clearSelection();
    selectionModel()->clearCurrentIndex();
}

std::pair<int, int> vbalGrid::cellAtPoint(int x, int y) const {
    const QModelIndex index = indexAt(QPoint(x, y));
    if (!index.isValid())
        return {0, 0};
    return {index.row() + 1, index.column() + 1};
}

void vbalGrid::setRedraw(bool on) {
    redraw_ = on;
    setUpdatesEnabled(on);
}

bool vbalGrid::headerVisible() const {
    return !horizontalHeader()->isHidden();
}

void vbalGrid::setHeaderVisible(bool visible) {
    horizontalHeader()->setVisible(visible);
}

void vbalGrid::setGridLineColour(const QColor& colour) {
    // When the grid's style already is a GridLineStyle, it only changes its colour and repaints;
    // otherwise it installs a new one.
    if (auto* own = qobject_cast<GridLineStyle*>(style())) {
        own->setColour(colour);
        viewport()->update();
        return;
    }
    auto* own = new GridLineStyle(colour);
    // Parented to the grid, since QWidget::setStyle does not take ownership of the style.
    own->setParent(this);
    setStyle(own);
}

void vbalGrid::sortRows(int column, Qt::SortOrder order) {
    if (column < 1 || column > columns())
        return;
    CodeChange change(*this);
    model_->sort(column - 1, order);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column - 1, order);
}

bool vbalGrid::saveRowsToFile(const QString& path, QString* error) const {
    const std::optional<QList<CourseListRow>> all = model_->courseListRows();
    if (!all) {
        if (error)
            *error = QStringLiteral("이 목록은 강의 목록 파일로 저장할 수 없습니다.");
        return false;
    }
    return courselistfile::save(path, *all, error);
}

bool vbalGrid::loadRowsFromFile(const QString& path, QString* error) {
    if (columns() != CourseListRow::CellCount) {
        if (error)
            *error = QStringLiteral("이 목록에는 강의 목록 파일을 불러올 수 없습니다.");
        return false;
    }
    const std::optional<QList<CourseListRow>> loaded = courselistfile::load(path, error);
    if (!loaded)
        return false;
    CodeChange change(*this);
    deselectAll();
    model_->setCourseListRows(*loaded);
    return true;
}

void vbalGrid::keyPressEvent(QKeyEvent* event) {
    bool proceed = true;
    // Within one thread the signal is delivered directly, so proceed holds the handlers' answer by
    // the time emit returns; the last handler to write it wins.
    emit keyDown(event->key(), event->modifiers(), proceed);
    if (!proceed) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    // Each user input handler ends by raising any selection change the base class made while
    // handling the event.
    raisePendingSelectionChange();
}

void vbalGrid::mousePressEvent(QMouseEvent* event) {
    if (!mousePressProceeds(event))
        return;
    QTableView::mousePressEvent(event);
    raisePendingSelectionChange();
}

void vbalGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
    QTableView::mouseMoveEvent(event);
    raisePendingSelectionChange();
}

void vbalGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The selection change is raised before mouseUp, so mouseUp handlers find it already reported.
    QTableView::mouseReleaseEvent(event);
    raisePendingSelectionChange();
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void vbalGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!mousePressProceeds(event))
        return;
    QTableView::mouseDoubleClickEvent(event);
    raisePendingSelectionChange();
}

void vbalGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only changes made outside a CodeChange are recorded; the signal waits until the input event
    // has been handled, so it fires once with the final cell.
    if (codeChanges_ == 0)
        selectionChangePending_ = true;
}

void vbalGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (selectionKind_ == SelectionKind::Cells)
        return;
    const QModelIndex current = currentIndex();
    // When the user deselected the current cell, the current index is dropped too. Because the end
    // of this CodeChange clears the pending flag, that deselection raises no selectionChange.
    if (current.isValid() && !selectionModel()->isSelected(current)) {
        CodeChange change(*this);
        selectionModel()->clearCurrentIndex();
    }
}

QModelIndex vbalGrid::cellIndex(int row, int column) const {
    return model_->index(row - 1, column - 1);
}

bool vbalGrid::mousePressProceeds(QMouseEvent* event) {
    bool proceed = true;
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y(), proceed);
    if (!proceed)
        event->accept();
    return proceed;
}

void vbalGrid::raisePendingSelectionChange() {
    // Waits while code changes are under way; a flag set before them is cleared when they end, and
    // a change that leaves no selected row emits nothing.
    if (!selectionChangePending_ || codeChanges_ > 0)
        return;
    selectionChangePending_ = false;
    const int row = selectedRow();
    if (row > 0)
        emit selectionChange(row, currentIndex().column() + 1);
}

} // namespace platform
