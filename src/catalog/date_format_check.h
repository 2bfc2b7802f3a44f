#pragma once

#include "platform/message.h"

#include <QString>
#include <optional>

namespace catalog {

// Tests that a date-and-time text has the shape the catalog's dates are kept in
// ("2014-03-06 오후 3:04:05"). When it has not, the warning for the user; the caller goes on
// either way. nullopt when the text passed.
std::optional<platform::Message> dateFormatWarning(const QString& dateText);

} // namespace catalog
