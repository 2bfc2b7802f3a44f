#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace platform {

// The texts of one row's cells in a single UTF-8 string, with where each cell ends: one
// allocation a row instead of one a cell, for lists of tens of thousands of rows. Texts are
// kept as the catalog gives them and turned into QString only when read, so a list pays the
// conversion for the cells it shows, not for every row it holds.
//
// A row is also built cell by cell: pieces appended to the open cell, then endCell(); a
// builder kept from row to row keeps its capacity, and compact() gives the row in memory
// of its own size.
class PackedRow {
public:
    PackedRow() = default;
    // `cells` empty cells.
    explicit PackedRow(int cells);

    int cellCount() const { return int(ends_.size()); }
    // The cell's UTF-8 bytes; empty for a cell outside the row.
    QByteArrayView cellUtf8(int cell) const;
    // A null QString for an empty cell or one outside the row.
    QString cell(int cell) const;
    // False (and nothing changed) for a cell outside the row.
    bool setCell(int cell, QStringView text);
    // Adds empty cells or drops cells at the end.
    void resize(int cells);
    void reserve(qsizetype bytes, int cells);

    PackedRow& append(QStringView piece);
    PackedRow& appendUtf8(QByteArrayView piece);
    // Cuts the open cell down to its first `length` characters.
    void truncateOpenCell(int length);
    void endCell();
    // Empties the row, keeping its capacity.
    void clear();
    PackedRow compact() const;

    bool operator==(const PackedRow&) const = default;

private:
    int startOf(int cell) const { return cell == 0 ? 0 : ends_[cell - 1]; }
    int openCellStart() const { return ends_.isEmpty() ? 0 : ends_.last(); }

    QByteArray text_;
    QList<qint32> ends_;
};

} // namespace platform
