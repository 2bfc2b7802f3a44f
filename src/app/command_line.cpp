/*
 * Joined by single spaces, the arguments form one timetable path only when the result ends in
 * lower-case .tvl.
 */
#include "app/command_line.h"

namespace app {

std::optional<QString> commandLineTimetable(const QStringList& arguments) {
    const QString line = arguments.join(u' ');
    if (!line.endsWith(QLatin1String(".tvl"), Qt::CaseSensitive))
        return std::nullopt;
    return line;
}

} // namespace app
