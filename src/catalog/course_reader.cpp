/*
 * Looks up each `sugang` field name once in the constructor, then copies the present fields of the
 * recordset's current row into a fresh course record.
 */
#include "catalog/course_reader.h"

namespace catalog {

CourseReader::CourseReader(const Recordset& rows) {
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        index_[i] = rows.fieldIndex(QString::fromLatin1(CourseRecord::FieldNames[i]));
}

CourseRecord CourseReader::read(const Recordset& rows) const {
    CourseRecord course;
    for (int i = 0; i < CourseRecord::FieldCount; ++i) {
        // A field the query lacks has index -1 and keeps the record's default; a Null value is
        // stored as a null QString.
        if (index_[i] >= 0)
            course.field(i) = rows.value(index_[i]).value_or(QString());
    }
    return course;
}

} // namespace catalog
