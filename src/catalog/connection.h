#pragma once

#include <QString>
#include <string>

struct sqlite3;

namespace catalog {

// One open SQLite database with the Jet dialect registered. Throws DatabaseError when the
// file cannot be opened; never creates a file unless asked to.
class Connection {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    Connection(const QString& path, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs statements without results (schema changes, transactions).
    void execute(const QString& sql);

    sqlite3* handle() const { return db_; }
    // The engine's text for the last failure on this connection.
    std::string lastError() const;

private:
    sqlite3* db_ = nullptr;
};

} // namespace catalog
