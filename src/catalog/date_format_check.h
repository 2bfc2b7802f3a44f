#pragma once

#include <QString>

namespace catalog {

// Tests that a date-and-time text has the shape the catalog's dates are kept in
// ("2014-03-06 오후 3:04:05"). When it has not, warns the user; the caller goes on
// either way. Returns whether the text passed.
bool dateFormatCheck(const QString& dateText);

} // namespace catalog
