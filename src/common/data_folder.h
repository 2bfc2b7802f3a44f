#pragma once

#include <QString>

// Where the program keeps its files, and where the files it ships are installed.
namespace datafolder {

// `$APPDATA/Tavelor_Moraen` when APPDATA is set, else `Tavelor_Moraen` in the
// user's data folder.
QString path();
// A file inside the data folder.
QString file(const QString& name);
// The installed `data/` folder beside the program (TAVELOR_SHIPPED_DATA overrides it).
QString shippedPath();
// Creates the data folder when it is missing and copies in the shipped files (an existing
// folder only gets the packaged catalogs it lacks); never overwrites a file. Returns
// false when the folder cannot be made.
bool ensure();

} // namespace datafolder
