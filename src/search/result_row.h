#pragma once

#include "catalog/recordset.h"
#include "common/course_list_row.h"
#include "common/course_record.h"
#include "platform/course_list_model.h"

#include <array>

namespace search {

// The search-result row of a catalog course: the fourteen column texts, and jungwon as the
// number beside cell 2 (0 when it is Null or no number).
CourseListRow resultRowOf(const CourseRecord& course);

// Every column of a result row but the course name (column index 1) is centred.
bool isCentredResultColumn(int column);

// Reads result rows straight from a search's recordset, the same rows resultRowOf() makes of
// the courses, with each field's UTF-8 copied once into the row's packed texts, in a block
// of just the row's size. The field names are looked up once; a field the query does not
// give reads as Null.
class ResultRowReader {
public:
    explicit ResultRowReader(const catalog::Recordset& rows);

    // The current row, jungwon as the number beside cell 1. Throws DatabaseError when there
    // is none.
    platform::PackedRow read(const catalog::Recordset& rows);

private:
    std::optional<QByteArrayView> field(const catalog::Recordset& rows, int field) const;

    std::array<int, CourseRecord::FieldCount> index_;
};

} // namespace search
