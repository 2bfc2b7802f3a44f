#pragma once

#include <QString>

namespace app {

// Creates the folder `pathName` when it does not exist yet. The parent must exist; any
// failure (a missing parent, an invalid path) is silent and creates nothing.
void makeDir(const QString& pathName);

} // namespace app
