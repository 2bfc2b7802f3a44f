/*
 * Wraps a forward-only Statement with empty, eof, first and last moves. Values come straight from
 * the statement, except after moveLast, when the last row is held as a copy because the statement
 * has stepped past its end. Every value read checks first that a row is current.
 */
#include "catalog/recordset.h"

#include "catalog/database_error.h"

namespace catalog {

Recordset::Recordset(std::unique_ptr<Statement> statement) : statement_(std::move(statement)) {
    // Steps once at construction, so the first row is current and emptiness is known before any
    // move.
    empty_ = !statement_->step();
    eof_ = empty_;
}

void Recordset::moveNext() {
    if (eof_ || !statement_)
        return;
    // On the kept last row, moving next just ends the set, because the statement is already
    // finished.
    if (lastRow_) {
        lastRow_.reset();
        eof_ = true;
        return;
    }
    eof_ = !statement_->step();
}

void Recordset::moveFirst() {
    if (empty_ || !statement_)
        return;
    lastRow_.reset();
    // Runs the statement again from the start with the same bound values.
    statement_->reset();
    eof_ = !statement_->step();
}

void Recordset::moveLast() {
    if (empty_ || !statement_)
        return;
    // From eof it first restarts; a kept last row means it is already there.
    if (eof_)
        moveFirst();
    if (lastRow_)
        return;
    // Each row is copied as it is passed, because once step() returns false the statement has no
    // row left to read.
    auto row = currentRow();
    while (statement_->step())
        row = currentRow();
    lastRow_ = std::move(row);
    eof_ = false;
}

void Recordset::close() {
    statement_.reset();
    lastRow_.reset();
    // Marked empty and at eof, so later moves do nothing and reads throw.
    empty_ = true;
    eof_ = true;
}

std::vector<std::optional<QString>> Recordset::currentRow() const {
    std::vector<std::optional<QString>> row;
    const int count = statement_->fieldCount();
    row.reserve(count);
    for (int i = 0; i < count; ++i)
        row.push_back(statement_->value(i));
    return row;
}

void Recordset::requireRow() const {
    if (!statement_ || eof_)
        throw DatabaseError("no current record");
}

int Recordset::fieldIndex(QStringView field) const {
    return statement_ ? statement_->fieldIndex(field) : -1;
}

std::optional<QString> Recordset::value(int field) const {
    requireRow();
    if (field < 0 || field >= statement_->fieldCount())
        throw DatabaseError("no such field");
    if (lastRow_)
        return (*lastRow_)[field];
    return statement_->value(field);
}

std::optional<QByteArrayView> Recordset::utf8(int field) const {
    requireRow();
    if (field < 0 || field >= statement_->fieldCount())
        throw DatabaseError("no such field");
    if (!lastRow_)
        return statement_->utf8(field);
    const std::optional<QString>& value = (*lastRow_)[std::size_t(field)];
    if (!value)
        return std::nullopt;
    // The kept row holds QStrings, so its UTF-8 is rebuilt into a member buffer; the next utf8()
    // call overwrites it.
    lastRowText_ = value->toUtf8();
    return QByteArrayView(lastRowText_);
}

std::optional<QString> Recordset::value(QStringView field) const {
    requireRow();
    const int index = fieldIndex(field);
    if (index < 0)
        throw DatabaseError("no such field: " + field.toString().toStdString());
    return value(index);
}

QString Recordset::text(QStringView field) const {
    return value(field).value_or(QString());
}

} // namespace catalog
