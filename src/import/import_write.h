#pragma once

#include "catalog/catalog_file.h"
#include "common/course_record.h"
#include "import/import_texts.h"

#include <QString>
#include <optional>
#include <vector>

namespace import {

struct WriteResult {
    std::optional<ImportMessage> failure; // nothing was written
    int added = 0;                        // course rows new to the catalog
};

// Writes one import: its course rows, then its load record, in one transaction, so a
// failure leaves the catalog as it was. Every "'" of a value becomes "`", as every reader
// of the catalog expects; a null field is stored as Null. A row the catalog already holds
// field for field is not added again, so importing the same list twice changes nothing.
// Refused without writing: no rows, or a load record that names no semester (the file is
// no course list), or no catalog at the path. No load record is written when every row
// was already there.
WriteResult writeImport(const std::vector<CourseRecord>& rows, const QString& logText,
                        const QString& path = catalog::catalogPath());

} // namespace import
