#pragma once

#include "common/course_record.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace catalog {
class Connection;
}

namespace testsupport {

// Inserts these courses into the catalog's `sugang` table as stored (no coding applied). A
// null QString is stored as Null.
void insertCourses(const std::shared_ptr<catalog::Connection>& db,
                   const std::vector<CourseRecord>& courses);

// Inserts these load records into the catalog's `log` table, all loaded at the same time.
void insertLoadRecords(const std::shared_ptr<catalog::Connection>& db, const QStringList& logTexts);

} // namespace testsupport
