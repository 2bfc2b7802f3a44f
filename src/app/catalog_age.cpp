/*
 * Parses the leading date of a load record's time and counts whole days to today.
 */
#include "app/catalog_age.h"

#include "common/local_date_text.h"

namespace app {

std::optional<qint64> catalogAgeDays(const QString& logtime, const QDate& today) {
    const std::optional<QDate> loaded = parseLocalDate(logtime);
    if (!loaded)
        return std::nullopt;
    return loaded->daysTo(today);
}

} // namespace app
