#pragma once

#include "catalog/recordset.h"
#include "common/course_record.h"

#include <array>

namespace catalog {

// Reads `sugang` rows of a recordset into course records. The field names are looked up
// once; a field the query does not give reads as Null.
class CourseReader {
public:
    explicit CourseReader(const Recordset& rows);

    // The current row. Throws DatabaseError when there is none.
    CourseRecord read(const Recordset& rows) const;

private:
    std::array<int, CourseRecord::FieldCount> index_;
};

} // namespace catalog
