#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The timetable file named on the command line: the whole command line (the arguments
// after the program, joined by blanks, unchanged) when it ends in ".tvl", exactly so
// written; nothing for any other command line.
std::optional<QString> commandLineTimetable(const QStringList& arguments);

} // namespace app
