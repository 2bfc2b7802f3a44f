#pragma once

#include "common/course_record.h"

#include <QString>
#include <vector>

struct LoadRecord {
    QString log;
    QString logtime;
};

// Writes a complete catalog: both tables, the rows in the catalog's text coding, the load
// records in order. The file appears under its name only once it is complete.
// Throws catalog::DatabaseError.
void writeCatalog(const QString& path, const std::vector<CourseRecord>& sourceRows,
                  const std::vector<LoadRecord>& loads);
