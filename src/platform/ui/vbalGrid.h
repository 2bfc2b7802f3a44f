#pragma once

#include "common/course_list_row.h"
#include "platform/course_list_model.h"

#include <QTableView>
#include <optional>
#include <utility>

namespace platform {

// The list grid of the program's windows: the course lists, the timetable grid and the
// smaller grids, a table view over a CourseListModel.
//
// Every row and column number of this class counts from 1, and 0 means "none"; the
// inherited QTableView methods keep counting from 0.
//
// The grid operations of the program's design map onto it as follows:
//   DefineColumn -> defineColumn       ColumnIndexOf -> columnIndex   KeyColumn -> keyColumn
//   RowHeight -> defaultRowHeight      AppendRow -> appendRow         RowCount -> rows
//   DeleteRow -> removeRow             ClearRows -> clearRows         CellValue -> cellText
//   CellData -> cellData               SetCell -> setCell             CurrentRow -> selectedRow
//   CellSelected -> cellSelected       DeselectAll -> deselectAll     CellAtPoint -> cellAtPoint
//   RedrawEnabled -> redraw            ColumnMark -> columnTag        ApplySort -> sortRows
//   SaveRowsToFile / LoadRowsFromFile -> saveRowsToFile / loadRowsFromFile
//   grid lines -> showGrid (inherited) and setGridLineColour
//   events SelectionChange, DblClick, KeyDown, MouseDown, MouseUp, MouseMove, ColumnClick
//   -> the signals below
//
// Decided behaviour:
// - selectionChange is raised when the user's own mouse or keys move the selected cell
//   (in the Rows kind also to another column of the same row). Changing the current row
//   from code (setSelectedRow, removal, sorting, loading) never raises it; callers that
//   want the handler call it themselves.
// - Deselecting (by code or by the user's Ctrl+click) also clears the current row, and
//   removing the current row leaves no current row.
// - Writing a cell of the row just after the last one appends that row; writing further
//   out fails and returns false.
// - Sorting is stable and keeps each row's numbers and looks with the row.
class vbalGrid : public QTableView {
    Q_OBJECT
public:
    enum class SelectionKind {
        Rows,  // one whole row at a time: the course lists
        Cell,  // one cell at a time: the timetable grid
        Cells, // any set of cells (click, Ctrl+click, Shift+click, drag): the time-slot picker
    };

    explicit vbalGrid(QWidget* parent = nullptr);

    // While one lives, defining columns leaves the grid's geometry (header height, scroll
    // bars) to one update at its end. Each update measures every header caption, so a
    // column at a time would measure them over and over.
    class ColumnBatch {
    public:
        explicit ColumnBatch(vbalGrid& grid);
        ~ColumnBatch();
        ColumnBatch(const ColumnBatch&) = delete;
        ColumnBatch& operator=(const ColumnBatch&) = delete;

    private:
        vbalGrid& grid_;
    };

    CourseListModel* listModel() const { return model_; }

    // Columns. defineColumn returns the new column's number, 0 when the key is empty or
    // already defined.
    int defineColumn(const QString& key, const QString& header, int width,
                     Qt::Alignment headerAlignment = Qt::AlignCenter, bool visible = true,
                     bool fixedWidth = false);
    int columns() const;
    int columnIndex(const QString& key) const;
    QString columnKey(int column) const;
    // The alignment of the column's cells that have none of their own (see cellLook); false
    // for a column that does not exist.
    bool setColumnAlignment(int column, Qt::Alignment alignment);
    int keyColumn() const { return keyColumn_; }
    void setKeyColumn(int column) { keyColumn_ = column; }
    // A text kept per column for the caller's use (the sort direction of the next click).
    QString columnTag(int column) const;
    void setColumnTag(int column, const QString& tag);

    // Rows.
    int defaultRowHeight() const;
    void setDefaultRowHeight(int pixels);
    int rows() const;
    // The new row's number.
    int appendRow();
    void appendRows(const QList<CourseListRow>& rows);
    // The rows below move up by one. False for a row that does not exist.
    bool removeRow(int row);
    void clearRows();
    // The fourteen texts and four numbers of a row; nullopt for a row that does not exist.
    std::optional<CourseListRow> courseListRow(int row) const;

    // Cells.
    QString cellText(int row, int column) const;
    bool setCellText(int row, int column, const QString& text);
    qint32 cellData(int row, int column) const;
    bool setCellData(int row, int column, qint32 value);
    // Writes the text and the look at once; left out, they give an empty cell drawn in the
    // grid's own way.
    bool setCell(int row, int column, const QString& text = QString(), Qt::Alignment alignment = {},
                 const QColor& back = QColor(), const QColor& fore = QColor());
    CellLook cellLook(int row, int column) const;

    // Selection.
    SelectionKind selectionKind() const { return selectionKind_; }
    void setSelectionKind(SelectionKind kind);
    // The selected row, 0 when none.
    int selectedRow() const;
    // The column of the current cell, 0 when no cell is selected.
    int selectedColumn() const;
    // Selects the row and makes it current, scrolling it into view; 0 deselects. False
    // (and nothing changed) for a row that does not exist.
    bool setSelectedRow(int row);
    bool cellSelected(int row, int column) const;
    // Selecting one cell leaves the other cells as they are (in the Cells kind).
    void setCellSelected(int row, int column, bool selected);
    void deselectAll();
    // Row and column under a point of the viewport; {0, 0} outside the cells.
    std::pair<int, int> cellAtPoint(int x, int y) const;

    // Painting.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    bool headerVisible() const;
    void setHeaderVisible(bool visible);
    // The colour of the grid lines between the cells.
    void setGridLineColour(const QColor& colour);

    // Sorts the rows by a column's texts; the column shows the sort indicator.
    void sortRows(int column, Qt::SortOrder order);

    // The course-list file. Saving needs the fourteen columns of a course list. Loading
    // replaces every row; a file that cannot be read leaves the rows as they were. On
    // failure `error` (when given) says why, in a sentence for the user.
    bool saveRowsToFile(const QString& path, QString* error = nullptr) const;
    bool loadRowsFromFile(const QString& path, QString* error = nullptr);

signals:
    void selectionChange(int row, int column);
    void doubleClick(int row, int column);
    // Answering `proceed` = false stops the grid's own handling of the key or press.
    void keyDown(int key, Qt::KeyboardModifiers shift, bool& proceed);
    // Positions are pixels of the viewport (see cellAtPoint).
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                   bool& proceed);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void columnClick(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    // Rows added below the visible ones change only the scroll bar: a long fill appends
    // rows in many turns, and repainting the unchanged rows after each would hold up input.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void doItemsLayout() override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // While one lives, selection changes come from code and raise no selectionChange.
    class CodeChange {
    public:
        explicit CodeChange(vbalGrid& grid);
        ~CodeChange();
        CodeChange(const CodeChange&) = delete;
        CodeChange& operator=(const CodeChange&) = delete;

    private:
        vbalGrid& grid_;
    };

    // Rows added out of sight: the vertical scroll bar's new end, when nothing else changed.
    bool lengthenVerticalScrollBar();
    QModelIndex cellIndex(int row, int column) const;
    void paintGridLines(const QRect& dirty);
    bool mousePressProceeds(QMouseEvent* event);
    void raisePendingSelectionChange();

    CourseListModel* model_;
    SelectionKind selectionKind_ = SelectionKind::Rows;
    QList<QString> columnTags_;
    int keyColumn_ = 0;
    bool redraw_ = true;
    int codeChanges_ = 0;
    bool selectionChangePending_ = false;
    // What the next layout has to do: only the scroll bars while every change since the
    // last layout added rows out of sight.
    enum class PendingLayout { None, RowsOutOfSight, Full };
    PendingLayout pendingLayout_ = PendingLayout::None;
    int columnBatches_ = 0;
    bool geometriesPending_ = false;
};

} // namespace platform
