/*
 * Gives access to a CourseRecord's twenty fields by their position, in the same order as
 * FieldNames.
 */
#include "common/course_record.h"

#include <stdexcept>

namespace {

// One template serves both overloads: on a const record `auto&` deduces a const QString&, so the
// switch is written only once. Any index outside 0..19, a negative one included, falls out of the
// switch and throws std::out_of_range.
template <typename Record> auto& fieldOf(Record& r, int index) {
    switch (index) {
    case 0:
        return r.Year;
    case 1:
        return r.Num;
    case 2:
        return r.subnum;
    case 3:
        return r.Name;
    case 4:
        return r.att;
    case 5:
        return r.nouse1;
    case 6:
        return r.fulltime;
    case 7:
        return r.nouse2;
    case 8:
        return r.wheredong;
    case 9:
        return r.prof;
    case 10:
        return r.nouse3;
    case 11:
        return r.nouse4;
    case 12:
        return r.jungwon;
    case 13:
        return r.dongzone;
    case 14:
        return r.bigo;
    case 15:
        return r.bigo1;
    case 16:
        return r.bigo2;
    case 17:
        return r.bigo3;
    case 18:
        return r.bigo4;
    case 19:
        return r.bigo5;
    }
    throw std::out_of_range("course record field index");
}

} // namespace

QString& CourseRecord::field(int index) {
    return fieldOf(*this, index);
}

const QString& CourseRecord::field(int index) const {
    return fieldOf(*this, index);
}
