#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace app {

// Whole days from the date at the start of a load record's time (`logtime`) to `today`:
// a load yesterday is 1 day old, one dated in the future is negative. Nothing when the
// text does not start with a date.
std::optional<qint64> catalogAgeDays(const QString& logtime, const QDate& today);

} // namespace app
