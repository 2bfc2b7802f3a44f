#pragma once

#include "catalog/query.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace catalog {

class Connection;

// A prepared statement with its values bound, stepped forward only. It keeps its
// connection alive, so it may outlive the object that opened the database.
class Statement {
public:
    Statement(std::shared_ptr<Connection> connection, const Query& query);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Moves to the next row; false at the end. Throws DatabaseError.
    bool step();
    // Back before the first row, values kept.
    void reset();
    // Back before the first row with new values for the "?" of the text.
    void bind(const QStringList& params);

    int fieldCount() const;
    // The index of a field, its name compared without regard to case; -1 when absent.
    int fieldIndex(QStringView name) const;
    // The current row's value; nullopt for Null.
    std::optional<QString> value(int field) const;
    // The same as the engine keeps it, UTF-8 text without conversion; valid until the next
    // step.
    std::optional<QByteArrayView> utf8(int field) const;

private:
    std::shared_ptr<Connection> connection_;
    sqlite3_stmt* stmt_ = nullptr;
    QHash<QString, int> fields_; // folded name -> index
};

} // namespace catalog
