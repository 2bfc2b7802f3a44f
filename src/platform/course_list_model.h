#pragma once

#include "common/course_list_row.h"
#include "platform/packed_row.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <optional>

namespace platform {

// A column of a list grid. Width, visibility and fixed width are for the view.
struct GridColumn {
    QString key;
    QString header;
    int width = 64;
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool visible = true;
    bool fixedWidth = false;
};

// How one cell is drawn; an empty alignment or an invalid colour means the grid's own.
struct CellLook {
    Qt::Alignment alignment;
    QColor back;
    QColor fore;

    bool operator==(const CellLook&) const = default;
};

// A row as the list model stores it: the texts and numbers of its cells in one heap block,
// and the cells' looks apart, since most rows have none.
struct ListModelRow {
    PackedRow cells;                        // one text and number per column
    std::unique_ptr<QList<CellLook>> looks; // null until a cell gets a look of its own
};

// The rows of a list grid: per cell a text, a 32-bit number kept beside it, and its look.
// A column may give the alignment of all its cells, which costs nothing per row.
// Columns are defined by key. Rows and columns count from 0 here; the grid widget above
// it counts from 1. A cell written in the row just after the last one appends that row;
// writing further out, or outside the columns, fails and changes nothing.
class CourseListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CourseListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Stable: rows with equal texts keep their order, and each row keeps its numbers and
    // looks. Texts compare as Korean text (Hangul before Latin letters), case
    // aside and digit runs by value.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The new column's index; -1 when the key is empty or already defined.
    int defineColumn(const GridColumn& column);
    // A default column for an index outside the columns.
    GridColumn column(int index) const;
    // -1 when no column has the key.
    int columnIndex(const QString& key) const;
    // The alignment of the column's cells that have none of their own.
    bool setColumnAlignment(int column, Qt::Alignment alignment);

    QString cellText(int row, int column) const;
    bool setCellText(int row, int column, const QString& text);
    qint32 cellData(int row, int column) const;
    bool setCellData(int row, int column, qint32 value);
    // The cell's own look; its alignment is the column's when the cell has none.
    CellLook cellLook(int row, int column) const;
    bool setCellLook(int row, int column, const CellLook& look);

    // Index of the new, empty row.
    int appendRow();
    // Appends in one step; cells beyond the defined columns are dropped.
    void appendRows(const QList<CourseListRow>& rows);
    // The same for rows built packed, numbers beside the texts; cells beyond the defined
    // columns are dropped.
    void appendRows(QList<PackedRow>&& rows);
    void clearRows();
    // Replaces every row; false (and nothing changed) unless the model has exactly the
    // columns of a course list.
    bool setCourseListRows(const QList<CourseListRow>& rows);

    // The first fourteen texts and four numbers of a row (empty beyond the model's columns);
    // nullopt for a row that does not exist.
    std::optional<CourseListRow> courseListRow(int row) const;
    // Every row; nullopt unless the model has exactly the columns of a course list.
    std::optional<QList<CourseListRow>> courseListRows() const;

private:
    using Row = ListModelRow;

    Row emptyRow() const;
    Row rowFrom(const CourseListRow& source) const;
    Row rowFrom(PackedRow&& source) const;
    template <class Make> void appendBuilt(qsizetype count, Make make);
    bool isCell(const QModelIndex& index) const;
    bool inColumns(int column) const { return column >= 0 && column < columns_.size(); }
    // The row to write `column` of `row` in, appending it when `row` is one past the last.
    Row* writableRow(int row, int column);
    void cellChanged(int row, int column);

    QList<GridColumn> columns_;
    // Per column, the alignment of its cells that have none of their own; empty: the grid's.
    QList<Qt::Alignment> columnAlignments_;
    // In blocks of a few rows: a list that grows to tens of thousands of rows never moves
    // the rows it has, nor asks for one large piece of memory.
    std::deque<Row> rows_;
};

} // namespace platform
