#pragma once

#include "catalog/catalog_file.h"
#include "common/course_record.h"
#include "import/import_texts.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace import {

struct WriteResult {
    std::optional<ImportMessage> failure; // nothing was written
    int added = 0;                        // course rows new to the catalog
};

// How far an import has come: `done` of `total`. Called once a line or a row, so a caller
// that shows it decides itself how often to draw.
using ImportProgress = std::function<void(qint64 done, qint64 total)>;

// Writes one import: its course rows, then its load record, in one transaction, so a
// failure leaves the catalog as it was. Every "'" of a value becomes "`", as every reader
// of the catalog expects; a null field is stored as Null. A row the catalog already holds
// field for field is not added again, so importing the same list twice changes nothing; the
// catalog is read once for that, so an import's work grows with its rows and the catalog's.
// Refused without writing: no rows, or a load record that names no semester (the file is
// no course list), or no catalog at the path. No load record is written when every row
// was already there.
// `progress` hears of every row before it is written.
WriteResult writeImport(const std::vector<CourseRecord>& rows, const QString& logText,
                        const QString& path = catalog::catalogPath(),
                        const ImportProgress& progress = {});

} // namespace import
