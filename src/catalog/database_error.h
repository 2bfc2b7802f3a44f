#pragma once

#include <stdexcept>
#include <string>

namespace catalog {

// A failure reported by the database engine (damaged file, refused statement). Callers
// that run a query catch it and show its text; nothing in the catalog layer swallows it.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace catalog
