#pragma once

#include <QString>

namespace catalog {

// "Tavelor.mdb" in the data folder: the one catalog the program reads.
QString catalogPath();

// The presence test every reader makes before opening: the file is there and is an
// SQLite database holding the tables `sugang` and `log`. Anything else (no file, an empty
// or foreign file, a catalog whose tables were dropped) counts as missing. Only reads.
bool isCatalogPresent(const QString& path = catalogPath());

} // namespace catalog
