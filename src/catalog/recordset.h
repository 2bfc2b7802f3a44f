#pragma once

#include "catalog/statement.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace catalog {

// The rows of one query, read one at a time: open on the first row, move next until
// eof(). Also the moves the readers use: first, last, and "empty" (bof and eof at once).
// The statement stays open until close() or destruction and keeps its database open with
// it, so a search fill keeps just this object between event-loop turns:
//   rs = db.run(query); total = db.count(query);      // then, every turn:
//   for (n rows) { read(rs); rs.moveNext(); }          // until rs.eof() or a stop request,
//   rs.close();                                        // which ends the fill at once.
// Throws DatabaseError (a damaged file can fail at any step).
class Recordset {
public:
    explicit Recordset(std::unique_ptr<Statement> statement);

    bool bof() const { return empty_; }
    bool eof() const { return eof_; }
    bool isEmpty() const { return empty_; }
    bool isOpen() const { return statement_ != nullptr; }

    void moveNext();
    void moveFirst();
    // Reads through to the last row and stays on it (for short results such as `log`).
    void moveLast();
    void close();

    // Field values of the current row by name, without regard to case. value() gives
    // nullopt for Null; text() gives Null as a null QString. Throws DatabaseError for
    // a name the query has no field of, or when there is no current row.
    std::optional<QString> value(QStringView field) const;
    QString text(QStringView field) const;
    // By index, for loops that look the names up once.
    int fieldIndex(QStringView field) const;
    std::optional<QString> value(int field) const;
    // The same without conversion, UTF-8 text as the engine keeps it, for readers of many
    // rows; the view lasts until the next call or move.
    std::optional<QByteArrayView> utf8(int field) const;

private:
    void requireRow() const;
    std::vector<std::optional<QString>> currentRow() const;

    std::unique_ptr<Statement> statement_;
    bool empty_ = true;
    bool eof_ = true;
    // After moveLast the statement is past its end; the last row is kept here.
    std::optional<std::vector<std::optional<QString>>> lastRow_;
    mutable QByteArray lastRowText_; // the field of lastRow_ that utf8() gave last
};

} // namespace catalog
