/*
 * Keeps a table of course rows for Qt views. Each row is a PackedRow of cell texts and numbers,
 * plus a per-cell look list that is made only when a look other than the default is set. Columns
 * are defined by unique key and every row is resized to match, so a row has one cell per column.
 * Writes through setCellText, setCellData and setCellLook can also append a row at the end, and
 * each emits dataChanged for its cell. Sorting uses a Korean collator with numeric order and moves
 * persistent indexes along with the rows.
 */
#include "platform/course_list_model.h"

#include <QBrush>
#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace platform {

namespace {

constexpr Qt::Alignment kDefaultCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

bool CourseListModel::isCell(const QModelIndex& index) const {
    // Indexes of other models, and stale ones past the last row after a removal, count as no cell.
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           inColumns(index.column());
}

CourseListModel::CourseListModel(QObject* parent) : QAbstractTableModel(parent) {}

int CourseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int CourseListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CourseListModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(row, column);
    case Qt::UserRole:
        return cellData(row, column);
    case Qt::TextAlignmentRole: {
        const Qt::Alignment alignment = cellLook(row, column).alignment;
        // A cell with no alignment of its own or of its column falls back to left and vertically
        // centred.
        return int(alignment ? alignment : kDefaultCellAlignment);
    }
    case Qt::BackgroundRole: {
        const QColor back = cellLook(row, column).back;
        // An invalid colour means none was set, so the view's own colour is used.
        return back.isValid() ? QVariant(QBrush(back)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor fore = cellLook(row, column).fore;
        return fore.isValid() ? QVariant(QBrush(fore)) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant CourseListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return section + 1;
        return QVariant();
    }
    if (!inColumns(section))
        return QVariant();
    if (role == Qt::DisplayRole)
        return columns_[section].header;
    if (role == Qt::TextAlignmentRole)
        return int(columns_[section].headerAlignment);
    return QVariant();
}

Qt::ItemFlags CourseListModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool CourseListModel::removeRows(int row, int count, const QModelIndex& parent) {
    // A range that reaches past the end, is empty or lies under a parent is refused whole, and
    // nothing is removed.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}

void CourseListModel::sort(int column, Qt::SortOrder order) {
    // Sorting one row or none changes nothing and sends no layout signals.
    if (!inColumns(column) || rows_.size() < 2)
        return;
    QCollator collator{QLocale(QLocale::Korean, QLocale::SouthKorea)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QCollatorSortKey> keys;
    keys.reserve(rows_.size());
    // Sort keys are built once per row, so comparisons do not collate the text again.
    for (const Row& row : rows_)
        keys.append(collator.sortKey(row.cells.cell(column)));
    QList<int> sequence(rows_.size());
    std::iota(sequence.begin(), sequence.end(), 0);
    // The stable sort keeps rows with equal keys in their current order in both directions;
    // descending swaps the operands rather than negating, so ties stay in place.
    std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? keys[a].compare(keys[b]) < 0
                                           : keys[b].compare(keys[a]) < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newPlace(rows_.size());
    std::deque<Row> sorted;
    for (int i = 0; i < sequence.size(); ++i) {
        // newPlace maps an old row to its new one: if sequence is 2,0,1, old row 2 moves to 0, old
        // row 0 to 1 and old row 1 to 2.
        newPlace[sequence[i]] = i;
        sorted.push_back(std::move(rows_[sequence[i]]));
    }
    rows_ = std::move(sorted);
    // Persistent indexes are remapped after the rows move, between the two layout signals, so
    // selections follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newPlace[index.row()], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CourseListModel::defineColumn(const GridColumn& column) {
    // An empty or duplicate key adds no column and returns -1.
    if (column.key.isEmpty() || columnIndex(column.key) >= 0)
        return -1;
    const int index = int(columns_.size());
    beginInsertColumns(QModelIndex(), index, index);
    columns_.append(column);
    columnAlignments_.append(Qt::Alignment());
    for (Row& row : rows_) {
        row.cells.resize(index + 1);
        // A row that has a look list gets one default look for the new column, so the list stays
        // as long as the row.
        if (row.looks)
            row.looks->append(CellLook());
    }
    endInsertColumns();
    return index;
}

GridColumn CourseListModel::column(int index) const {
    return inColumns(index) ? columns_[index] : GridColumn();
}

int CourseListModel::columnIndex(const QString& key) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].key == key)
            return i;
    }
    return -1;
}

bool CourseListModel::setColumnAlignment(int column, Qt::Alignment alignment) {
    if (!inColumns(column))
        return false;
    if (columnAlignments_[column] == alignment)
        return true;
    columnAlignments_[column] = alignment;
    // Only the alignment role of that column changes for the views.
    if (!rows_.empty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
    return true;
}

QString CourseListModel::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || !inColumns(column))
        return QString();
    return rows_[row].cells.cell(column);
}

bool CourseListModel::setCellText(int row, int column, const QString& text) {
    Row* target = writableRow(row, column);
    if (!target)
        return false;
    target->cells.setCell(column, text);
    cellChanged(row, column);
    return true;
}

qint32 CourseListModel::cellData(int row, int column) const {
    if (row < 0 || row >= rowCount() || !inColumns(column))
        return 0;
    return rows_[row].cells.number(column);
}

bool CourseListModel::setCellData(int row, int column, qint32 value) {
    Row* target = writableRow(row, column);
    if (!target)
        return false;
    target->cells.setNumber(column, value);
    cellChanged(row, column);
    return true;
}

CellLook CourseListModel::cellLook(int row, int column) const {
    if (row < 0 || row >= rowCount() || !inColumns(column))
        return CellLook();
    const QList<CellLook>* looks = rows_[row].looks.get();
    // A row without a look list has default looks, and an unset cell alignment takes the column's.
    CellLook look = looks ? looks->at(column) : CellLook();
    if (!look.alignment)
        look.alignment = columnAlignments_[column];
    return look;
}

bool CourseListModel::setCellLook(int row, int column, const CellLook& look) {
    Row* target = writableRow(row, column);
    if (!target)
        return false;
    if (!target->looks) {
        // A default look on a row without a look list is already in effect, so no list is made and
        // no signal is sent.
        if (look == CellLook())
            return true;
        // The list gets one look per column, so any column can be indexed.
        target->looks = std::make_unique<QList<CellLook>>(columns_.size());
    }
    (*target->looks)[column] = look;
    cellChanged(row, column);
    return true;
}

int CourseListModel::appendRow() {
    const int index = int(rows_.size());
    beginInsertRows(QModelIndex(), index, index);
    rows_.push_back(emptyRow());
    endInsertRows();
    return index;
}

template <class Make> void CourseListModel::appendBuilt(qsizetype count, Make make) {
    if (count == 0)
        return;
    const int first = int(rows_.size());
    beginInsertRows(QModelIndex(), first, first + int(count) - 1);
    // Every row is built inside one insert notice, so views see a single insert for the batch.
    for (qsizetype i = 0; i < count; ++i)
        rows_.push_back(make(i));
    endInsertRows();
}

void CourseListModel::appendRows(const QList<CourseListRow>& rows) {
    appendBuilt(rows.size(), [&](qsizetype i) { return rowFrom(rows[i]); });
}

void CourseListModel::appendRows(QList<PackedRow>&& rows) {
    appendBuilt(rows.size(), [&](qsizetype i) { return rowFrom(std::move(rows[i])); });
}

void CourseListModel::clearRows() {
    if (rows_.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    // The rows move out before endRemoveRows, so the model is empty when views hear of the
    // removal.
    auto old = std::make_shared<std::deque<Row>>(std::exchange(rows_, {}));
    endRemoveRows();
    // Tens of thousands of rows take milliseconds to free: a worker frees them, after the
    // views have let go of them, so the next search starts at once. Nothing else holds them.
    constexpr std::size_t ManyRows = 1000;
    // Fewer than 1000 rows are freed right here, when old goes out of scope.
    if (old->size() >= ManyRows)
        QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old.reset(); });
}

bool CourseListModel::setCourseListRows(const QList<CourseListRow>& rows) {
    // Only a model with exactly CourseListRow::CellCount columns takes whole course rows;
    // otherwise nothing is cleared.
    if (columns_.size() != CourseListRow::CellCount)
        return false;
    clearRows();
    appendRows(rows);
    return true;
}

std::optional<CourseListRow> CourseListModel::courseListRow(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    CourseListRow out;
    const PackedRow& source = rows_[row].cells;
    // Cells beyond what the packed row holds stay empty in the result.
    for (int c = 0; c < CourseListRow::CellCount && c < source.cellCount(); ++c)
        out.cells[c] = source.cell(c);
    for (int d = 0; d < CourseListRow::DataCount; ++d)
        out.data[d] = source.number(d);
    return out;
}

std::optional<QList<CourseListRow>> CourseListModel::courseListRows() const {
    if (columns_.size() != CourseListRow::CellCount)
        return std::nullopt;
    QList<CourseListRow> out;
    out.reserve(rows_.size());
    for (int r = 0; r < rowCount(); ++r)
        out.append(*courseListRow(r));
    return out;
}

CourseListModel::Row CourseListModel::emptyRow() const {
    Row row;
    row.cells.resize(int(columns_.size()));
    return row;
}

CourseListModel::Row CourseListModel::rowFrom(const CourseListRow& source) const {
    Row row;
    const int cells = qMin(CourseListRow::CellCount, int(columns_.size()));
    std::array<QByteArray, CourseListRow::CellCount> utf8;
    qsizetype length = 0;
    for (int c = 0; c < cells; ++c)
        length += (utf8[c] = source.cells[c].toUtf8()).size();
    // Numbers are kept up to the last one that is not 0.
    int numbers = qMin(CourseListRow::DataCount, int(columns_.size()));
    // With data 5,0,3,0,0 and at least five columns, three numbers are kept, the inner 0 among
    // them.
    while (numbers > 0 && source.data[numbers - 1] == 0)
        --numbers;
    row.cells.reserve(length, int(columns_.size()), numbers);
    for (int c = 0; c < cells; ++c) {
        row.cells.appendUtf8(utf8[c]);
        row.cells.endCell();
    }
    row.cells.resize(int(columns_.size()));
    for (int d = 0; d < numbers; ++d)
        row.cells.setNumber(d, source.data[d]);
    return row;
}

CourseListModel::Row CourseListModel::rowFrom(PackedRow&& source) const {
    Row row;
    row.cells = std::move(source);
    // A moved-in packed row is cut or padded to the model's columns.
    row.cells.resize(int(columns_.size()));
    return row;
}

CourseListModel::Row* CourseListModel::writableRow(int row, int column) {
    // row may equal rowCount: a write one past the last row appends an empty row first, so setters
    // can build a table cell by cell.
    if (row < 0 || row > rowCount() || !inColumns(column))
        return nullptr;
    if (row == rowCount())
        appendRow();
    return &rows_[row];
}

void CourseListModel::cellChanged(int row, int column) {
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

} // namespace platform
