/*
 * Implements PackedRow over one malloc'd block: the head, numberRoom numbers, cellRoom cell ends 2
 * or 4 bytes wide, then capacity text bytes. Any change that outgrows a room goes through reshape,
 * which allocates a new block, copies numbers, ends and text, and frees the old one. setCell
 * shifts later text and ends in place. A row is filled either by resize and setCell or by
 * appending to the open cell, the bytes past the last end, and closing it with endCell.
 */
#include "platform/packed_row.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {

constexpr int MaxCells = 0xFFFF;

int cellsWithin(int cells) {
    return std::clamp(cells, 0, MaxCells);
}

} // namespace

PackedRow::Block* PackedRow::allocate(quint32 capacity, int cellRoom, int numberRoom) {
    // Ends are 4 bytes once capacity passes 0xFFFF, matching wideEnds, so their width depends on
    // capacity alone.
    const std::size_t endBytes = capacity > 0xFFFF ? 4 : 2;
    // Capacity 100, 3 cells and 2 numbers take 16 + 8 + 6 + 100 = 130 bytes.
    const std::size_t bytes = sizeof(Block) + std::size_t(numberRoom) * sizeof(qint32) +
                              std::size_t(cellRoom) * endBytes + capacity;
    auto* d = static_cast<Block*>(std::malloc(bytes));
    if (!d)
        throw std::bad_alloc();
    *d = Block{0, capacity, 0, quint16(cellRoom), quint16(numberRoom), 0};
    return d;
}

PackedRow::PackedRow(int cells) {
    resize(cells);
}

PackedRow::PackedRow(const PackedRow& other) {
    if (!other.d_)
        return;
    // A copy takes only the room its contents need.
    d_ = allocate(other.d_->size, other.d_->cells, std::min(other.d_->numberRoom, other.d_->cells));
    d_->size = other.d_->size;
    d_->cells = other.d_->cells;
    std::copy_n(numbersOf(other.d_), d_->numberRoom, numbersOf(d_));
    // Ends go through endOf and setEnd, not memcpy, because the copy's smaller capacity may give
    // it narrower ends than the source.
    for (int c = 0; c < d_->cells; ++c)
        setEnd(c, other.endOf(c));
    std::memcpy(textOf(d_), textOf(other.d_), d_->size);
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
    // Builds a copy, then the move assignment swaps blocks, and the temporary frees the old one.
    if (this != &other)
        *this = PackedRow(other);
    return *this;
}

PackedRow::~PackedRow() {
    std::free(d_);
}

// memcpy reads the offset without casting the byte buffer to a wider type.
quint32 PackedRow::endIn(const Block* d, int cell) {
    const uchar* ends = endsOf(const_cast<Block*>(d));
    if (wideEnds(d)) {
        quint32 end;
        std::memcpy(&end, ends + cell * 4, 4);
        return end;
    }
    quint16 end;
    std::memcpy(&end, ends + cell * 2, 2);
    return end;
}

void PackedRow::setEndIn(Block* d, int cell, quint32 end) {
    uchar* ends = endsOf(d);
    if (wideEnds(d)) {
        std::memcpy(ends + cell * 4, &end, 4);
    } else {
        // Narrow ends are used only while capacity is at most 0xFFFF, and an end never passes the
        // text size, so it fits in 16 bits.
        const quint16 narrow = quint16(end);
        std::memcpy(ends + cell * 2, &narrow, 2);
    }
}

void PackedRow::reshape(quint32 capacity, int cellRoom, int numberRoom) {
    Block* old = d_;
    const quint32 size = textSize();
    const int cells = cellCount();
    const int oldNumbers = old ? old->numberRoom : 0;
    capacity = std::max(capacity, size);
    cellRoom = std::max(cellRoom, cells);
    Block* d = allocate(capacity, cellRoom, numberRoom);
    d->size = size;
    d->cells = quint16(cells);
    qint32* numbers = numbersOf(d);
    // New slots are zeroed, so numbers never given read as 0.
    std::fill_n(numbers, numberRoom, 0);
    if (old) {
        std::copy_n(numbersOf(old), std::min(oldNumbers, numberRoom), numbers);
        std::memcpy(textOf(d), textOf(old), size);
    }
    // The ends are read in the old block's width and written in the new one's.
    for (int c = 0; c < cells; ++c)
        setEndIn(d, c, endIn(old, c));
    // The old block is freed only after the ends were read from it.
    d_ = d;
    std::free(old);
}

// Grows to the largest of need, one and a half times the old capacity, and 16. Capacity 100 with
// 95 used and 10 more gives 150; an empty row appending 3 bytes gets 16.
void PackedRow::growText(qsizetype more) {
    const qsizetype needed = qsizetype(textSize()) + more;
    if (d_ && needed <= qsizetype(d_->capacity))
        return;
    const qsizetype capacity = d_ ? d_->capacity : 0;
    reshape(quint32(std::max<qsizetype>({needed, capacity + capacity / 2, 16})),
            d_ ? d_->cellRoom : 0, d_ ? d_->numberRoom : 0);
}

// The view points into the block, so any later change that reshapes the row leaves it dangling.
QByteArrayView PackedRow::cellUtf8(int cell) const {
    if (cell < 0 || cell >= cellCount())
        return {};
    const quint32 start = startOf(cell);
    return QByteArrayView(textOf(d_) + start, qsizetype(endOf(cell) - start));
}

QString PackedRow::cell(int cell) const {
    const QByteArrayView bytes = cellUtf8(cell);
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

bool PackedRow::setCell(int cell, QStringView text) {
    if (cell < 0 || cell >= cellCount())
        return false;
    const QByteArray bytes = text.toUtf8();
    const quint32 start = startOf(cell);
    const qsizetype oldLength = endOf(cell) - start;
    const qsizetype shift = bytes.size() - oldLength;
    // Grows before `at` is taken, because growing may move the block.
    if (shift > 0)
        growText(shift);
    char* at = textOf(d_) + start;
    // Moves everything after the cell, later cells and open text included, by shift. Cells
    // "ab","cde" with ends 2,5, setting cell 0 to "x": shift is -1, the text becomes "xcde" and
    // the ends 1,4.
    std::memmove(at + bytes.size(), at + oldLength, d_->size - start - oldLength);
    std::memcpy(at, bytes.constData(), bytes.size());
    d_->size = quint32(d_->size + shift);
    for (int c = cell; c < cellCount(); ++c)
        setEnd(c, quint32(endOf(c) + shift));
    return true;
}

qint32 PackedRow::number(int cell) const {
    // Cells beyond numberRoom hold no number slot and read 0.
    if (cell < 0 || cell >= cellCount() || cell >= d_->numberRoom)
        return 0;
    return numbersOf(d_)[cell];
}

bool PackedRow::setNumber(int cell, qint32 value) {
    if (cell < 0 || cell >= cellCount())
        return false;
    // Writing 0 there changes nothing visible; otherwise numberRoom grows to cell + 1, so cell 5
    // with room 2 gets room 6.
    if (cell >= d_->numberRoom) {
        if (value == 0)
            return true;
        reshape(d_->capacity, d_->cellRoom, cell + 1);
    }
    numbersOf(d_)[cell] = value;
    return true;
}

void PackedRow::resize(int cells) {
    cells = cellsWithin(cells);
    if (cells == cellCount())
        return;
    // Shrinking keeps the block: the text is cut at the first dropped cell, open text included,
    // and the dropped cells' numbers are zeroed so a later grow reads 0.
    if (cells < cellCount()) {
        d_->size = startOf(cells);
        d_->cells = quint16(cells);
        if (cells < d_->numberRoom)
            std::fill(numbersOf(d_) + cells, numbersOf(d_) + d_->numberRoom, 0);
        return;
    }
    if (!d_ || cells > d_->cellRoom)
        reshape(textSize(), cells, d_ ? d_->numberRoom : 0);
    // Each new cell ends at the current size, so any open-cell text becomes the first new cell's
    // and the rest are empty.
    for (int c = d_->cells; c < cells; ++c)
        setEnd(c, d_->size);
    d_->cells = quint16(cells);
}

void PackedRow::reserve(qsizetype bytes, int cells, int numbers) {
    cells = cellsWithin(cells);
    numbers = std::clamp(numbers, 0, MaxCells);
    // Nothing happens when every room already suffices; otherwise each room becomes the larger of
    // asked and present, never less.
    if (d_ && bytes <= qsizetype(d_->capacity) && cells <= d_->cellRoom &&
        numbers <= d_->numberRoom)
        return;
    reshape(quint32(std::max<qsizetype>(bytes, d_ ? d_->capacity : 0)),
            std::max<int>(cells, d_ ? d_->cellRoom : 0),
            std::max<int>(numbers, d_ ? d_->numberRoom : 0));
}

PackedRow& PackedRow::append(QStringView piece) {
    return appendUtf8(piece.toUtf8());
}

PackedRow& PackedRow::appendUtf8(QByteArrayView piece) {
    if (piece.isEmpty())
        return *this;
    growText(piece.size());
    std::memcpy(textOf(d_) + d_->size, piece.data(), piece.size());
    d_->size = quint32(d_->size + piece.size());
    return *this;
}

QByteArrayView PackedRow::firstCharacters(QByteArrayView utf8, int count) {
    // A character ends where the next byte that is not a continuation byte begins.
    qsizetype at = 0;
    // Counts lead bytes; the count + 1st lead byte stops the scan before it. "한a" with count 1
    // keeps the 3 bytes of "한"; count 0 keeps nothing, a count past the end keeps everything.
    for (int kept = 0; at < utf8.size(); ++at) {
        if ((uchar(utf8[at]) & 0xC0) != 0x80 && kept++ == count)
            break;
    }
    return utf8.first(at);
}

void PackedRow::truncateOpenCell(int length) {
    if (!d_)
        return;
    // Only the size changes; the open cell is whatever lies past the last end, and capacity is
    // kept.
    const quint32 start = openCellStart();
    const QByteArrayView open(textOf(d_) + start, qsizetype(d_->size - start));
    d_->size = quint32(start + firstCharacters(open, length).size());
}

void PackedRow::endCell() {
    // At the limit the call is ignored and the open text stays open.
    if (cellCount() >= MaxCells)
        return;
    // cellRoom doubles, starting at 4, so building cell by cell reshapes only now and then.
    if (!d_ || d_->cells == d_->cellRoom)
        reshape(textSize(), std::max(4, cellCount() * 2), d_ ? d_->numberRoom : 0);
    // The end is the current size, which closes the open cell; the next open cell starts empty.
    setEnd(d_->cells, d_->size);
    ++d_->cells;
}

void PackedRow::clear() {
    if (!d_)
        return;
    // Capacity and every room are kept for refilling.
    d_->size = 0;
    d_->cells = 0;
    std::fill_n(numbersOf(d_), d_->numberRoom, 0);
}

qsizetype PackedRow::heapBytes() const {
    if (!d_)
        return 0;
    // Mirrors allocate's sum for the block's present rooms.
    return qsizetype(sizeof(Block)) + d_->numberRoom * qsizetype(sizeof(qint32)) +
           d_->cellRoom * (wideEnds(d_) ? 4 : 2) + d_->capacity;
}

bool PackedRow::operator==(const PackedRow& other) const {
    if (cellCount() != other.cellCount())
        return false;
    for (int c = 0; c < cellCount(); ++c) {
        // Compares bytes and numbers of closed cells only; open text and rooms are ignored, and
        // missing number slots read 0, so they match explicit zeros.
        if (cellUtf8(c) != other.cellUtf8(c) || number(c) != other.number(c))
            return false;
    }
    return true;
}

} // namespace platform
