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
// the courses, with each field's UTF-8 copied once into the row's packed texts. The
// field names are looked up once; a field the query does not give reads as Null.
class ResultRowReader {
public:
    explicit ResultRowReader(const catalog::Recordset& rows);

    // The current row. Throws DatabaseError when there is none.
    platform::PackedListRow read(const catalog::Recordset& rows);

private:
    std::optional<QByteArrayView> field(const catalog::Recordset& rows, int field) const;
    // Appends a field's text, or a blank for Null, and ends the cell.
    void cellOrBlank(const catalog::Recordset& rows, int field);

    std::array<int, CourseRecord::FieldCount> index_;
    platform::PackedRow building_; // keeps its capacity from row to row
};

} // namespace search
