#pragma once

#include "catalog/query.h"

#include <QString>

namespace bench {

struct RawRead {
    double ms = 0;
    int rows = 0;
    qint64 bytes = 0; // the text read, which also keeps the reads from being optimised away
};

// The baseline of a listing: the same query on the same file through SQLite's C API alone,
// every column of every row taken as UTF-8 text and nothing converted or kept.
RawRead rawRead(const QString& path, const catalog::Query& query);

} // namespace bench
