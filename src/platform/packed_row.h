#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <utility>

namespace platform {

// The texts of one row's cells in a single UTF-8 string, with where each cell ends, and a
// 32-bit number beside each cell: all of it in one heap block, for lists of tens of thousands
// of rows. Texts are kept as the catalog gives them and turned into QString only when read,
// so a list pays the conversion for the cells it shows, not for every row it holds.
//
// A row is also built cell by cell: pieces appended to the open cell, then endCell(). A
// builder that reserves what the row needs first writes it straight into its block.
// Numbers are kept only up to the last cell that was given one; the others read as 0.
// A row has at most 65,535 cells.
class PackedRow {
public:
    PackedRow() = default;
    // `cells` empty cells.
    explicit PackedRow(int cells);
    PackedRow(const PackedRow& other);
    PackedRow(PackedRow&& other) noexcept : d_(std::exchange(other.d_, nullptr)) {}
    PackedRow& operator=(const PackedRow& other);
    PackedRow& operator=(PackedRow&& other) noexcept {
        std::swap(d_, other.d_);
        return *this;
    }
    ~PackedRow();

    int cellCount() const { return d_ ? d_->cells : 0; }
    // The cell's UTF-8 bytes; empty for a cell outside the row.
    QByteArrayView cellUtf8(int cell) const;
    // A null QString for an empty cell or one outside the row.
    QString cell(int cell) const;
    // False (and nothing changed) for a cell outside the row.
    bool setCell(int cell, QStringView text);
    // The number beside the cell; 0 for a cell outside the row.
    qint32 number(int cell) const;
    // False (and nothing changed) for a cell outside the row.
    bool setNumber(int cell, qint32 value);
    // Adds empty cells or drops cells at the end.
    void resize(int cells);
    // Room for `bytes` of text, `cells` cells and numbers beside the first `numbers` cells.
    void reserve(qsizetype bytes, int cells, int numbers = 0);

    PackedRow& append(QStringView piece);
    PackedRow& appendUtf8(QByteArrayView piece);
    // Cuts the open cell down to its first `length` characters.
    void truncateOpenCell(int length);
    // The first `count` characters of UTF-8 text.
    static QByteArrayView firstCharacters(QByteArrayView utf8, int count);
    void endCell();
    // Empties the row, keeping its block.
    void clear();

    // The size of the row's heap block; 0 while it has none.
    qsizetype heapBytes() const;

    bool operator==(const PackedRow& other) const;

private:
    // The block's head; the numbers follow it, then where each cell ends (16-bit offsets,
    // 32-bit ones once the text may pass 64 KB), then the text.
    struct Block {
        quint32 size;     // text bytes written, the open cell's included
        quint32 capacity; // text bytes the block has room for
        quint16 cells;
        quint16 cellRoom;
        quint16 numberRoom;
        quint16 unused;
    };

    static Block* allocate(quint32 capacity, int cellRoom, int numberRoom);
    static bool wideEnds(const Block* d) { return d->capacity > 0xFFFF; }
    static qint32* numbersOf(Block* d) { return reinterpret_cast<qint32*>(d + 1); }
    static const qint32* numbersOf(const Block* d) {
        return reinterpret_cast<const qint32*>(d + 1);
    }
    static uchar* endsOf(Block* d) {
        return reinterpret_cast<uchar*>(numbersOf(d) + d->numberRoom);
    }
    static char* textOf(Block* d) {
        return reinterpret_cast<char*>(endsOf(d) + d->cellRoom * (wideEnds(d) ? 4 : 2));
    }
    static const char* textOf(const Block* d) { return textOf(const_cast<Block*>(d)); }

    static quint32 endIn(const Block* d, int cell);
    static void setEndIn(Block* d, int cell, quint32 end);
    quint32 endOf(int cell) const { return endIn(d_, cell); }
    void setEnd(int cell, quint32 end) { setEndIn(d_, cell, end); }
    quint32 startOf(int cell) const { return cell == 0 ? 0 : endOf(cell - 1); }
    quint32 openCellStart() const { return cellCount() == 0 ? 0 : endOf(cellCount() - 1); }
    quint32 textSize() const { return d_ ? d_->size : 0; }
    // Moves the row into a block with at least the rooms given.
    void reshape(quint32 capacity, int cellRoom, int numberRoom);
    // Room for `more` text bytes, growing by half again so that appends stay cheap.
    void growText(qsizetype more);

    Block* d_ = nullptr;
};

} // namespace platform

// It is one pointer, so a growing list of rows moves by its bytes.
Q_DECLARE_TYPEINFO(platform::PackedRow, Q_RELOCATABLE_TYPE);
