#include "platform/packed_row.h"

namespace platform {

PackedRow::PackedRow(int cells) : ends_(qMax(cells, 0), 0) {}

QByteArrayView PackedRow::cellUtf8(int cell) const {
    if (cell < 0 || cell >= cellCount())
        return {};
    return QByteArrayView(text_).sliced(startOf(cell), ends_[cell] - startOf(cell));
}

QString PackedRow::cell(int cell) const {
    const QByteArrayView bytes = cellUtf8(cell);
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

bool PackedRow::setCell(int cell, QStringView text) {
    if (cell < 0 || cell >= cellCount())
        return false;
    const QByteArray bytes = text.toUtf8();
    const int start = startOf(cell);
    const int shift = int(bytes.size()) - (ends_[cell] - start);
    text_.replace(start, ends_[cell] - start, bytes);
    for (int i = cell; i < cellCount(); ++i)
        ends_[i] += shift;
    return true;
}

void PackedRow::resize(int cells) {
    cells = qMax(cells, 0);
    if (cells == cellCount())
        return;
    if (cells < cellCount())
        text_.truncate(startOf(cells));
    ends_.resize(cells, int(text_.size()));
}

void PackedRow::reserve(qsizetype bytes, int cells) {
    text_.reserve(bytes);
    ends_.reserve(cells);
}

PackedRow& PackedRow::append(QStringView piece) {
    text_.append(piece.toUtf8());
    return *this;
}

PackedRow& PackedRow::appendUtf8(QByteArrayView piece) {
    text_.append(piece);
    return *this;
}

void PackedRow::truncateOpenCell(int length) {
    // A character ends where the next byte that is not a continuation byte begins.
    qsizetype at = openCellStart();
    for (int kept = 0; at < text_.size(); ++at) {
        if ((uchar(text_[at]) & 0xC0) != 0x80 && kept++ == length)
            break;
    }
    text_.truncate(at);
}

void PackedRow::endCell() {
    ends_.append(int(text_.size()));
}

void PackedRow::clear() {
    text_.resize(0);
    ends_.resize(0);
}

PackedRow PackedRow::compact() const {
    PackedRow row;
    row.text_ = QByteArray(text_.constData(), text_.size());
    row.ends_ = QList<qint32>(ends_.cbegin(), ends_.cend());
    return row;
}

} // namespace platform
