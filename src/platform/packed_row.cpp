#include "platform/packed_row.h"

#include <QStringDecoder>

namespace platform {

PackedRow::PackedRow(int cells) : ends_(qMax(cells, 0), 0) {}

QStringView PackedRow::cellView(int cell) const {
    if (cell < 0 || cell >= cellCount())
        return {};
    return QStringView(text_).mid(startOf(cell), ends_[cell] - startOf(cell));
}

QString PackedRow::cell(int cell) const {
    const QStringView view = cellView(cell);
    return view.isEmpty() ? QString() : view.toString();
}

bool PackedRow::setCell(int cell, QStringView text) {
    if (cell < 0 || cell >= cellCount())
        return false;
    const int start = startOf(cell);
    const int shift = int(text.size()) - (ends_[cell] - start);
    text_.replace(start, ends_[cell] - start, text.data(), text.size());
    for (int i = cell; i < cellCount(); ++i)
        ends_[i] += shift;
    return true;
}

void PackedRow::resize(int cells) {
    cells = qMax(cells, 0);
    if (cells < cellCount())
        text_.truncate(startOf(cells));
    ends_.resize(cells, int(text_.size()));
}

void PackedRow::reserve(qsizetype characters, int cells) {
    text_.reserve(characters);
    ends_.reserve(cells);
}

PackedRow& PackedRow::append(QStringView piece) {
    text_.append(piece);
    return *this;
}

PackedRow& PackedRow::appendUtf8(QByteArrayView piece) {
    // A UTF-8 text never has more UTF-16 units than bytes.
    const qsizetype at = text_.size();
    text_.resize(at + piece.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(text_.data() + at, piece);
    text_.resize(end - text_.constData());
    return *this;
}

void PackedRow::truncateOpenCell(int length) {
    const int start = openCellStart();
    if (text_.size() > start + length)
        text_.truncate(start + length);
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
    row.text_ = QString(text_.constData(), text_.size());
    row.ends_ = QList<qint32>(ends_.cbegin(), ends_.cend());
    return row;
}

} // namespace platform
