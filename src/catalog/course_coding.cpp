/*
 * Converts a course record from a source into the row form the catalog stores. Most fields lose
 * their spaces and have single quotes replaced by backquotes. fulltime, prof and nouse3 keep their
 * spaces. Any field that ends up empty becomes a single space. subnum, bigo5, jungwon and dongzone
 * get fixed values, and nouse4 is derived from the stored fulltime.
 */
#include "catalog/course_coding.h"

#include "common/cell_token.h"

namespace catalog {
namespace {

const QString kEmpty = QStringLiteral(" ");

// No stored value holds "'": readers still build some texts by joining it in quotes.
QString withoutQuotes(QString text) {
    return text.replace(u'\'', u'`');
}

QString orBlank(const QString& text) {
    return text.isEmpty() ? kEmpty : text;
}

QString packed(const QString& text) {
    return orBlank(withoutQuotes(QString(text).remove(u' ')));
}

QString kept(const QString& text) {
    return orBlank(withoutQuotes(text));
}

} // namespace

CourseRecord storedCourse(const CourseRecord& source) {
    CourseRecord row;
    row.Year = packed(source.Year);
    row.Num = packed(source.Num);
    row.subnum = kEmpty;
    row.Name = packed(source.Name);
    row.att = packed(source.att);
    row.nouse1 = packed(source.nouse1);
    row.fulltime = kept(source.fulltime);
    row.nouse2 = packed(source.nouse2);
    QString rooms = QString(source.wheredong).remove(u' ');
    // Leading commas go only after the spaces are removed, so " ,,A1, B2" becomes "A1,B2".
    while (rooms.startsWith(u','))
        rooms.remove(0, 1);
    row.wheredong = packed(rooms);
    row.prof = kept(source.prof);
    row.nouse3 = kept(source.nouse3);
    // Derived from the stored value, after the quote replacement, so an empty source fulltime
    // reaches cellListOf as a single space.
    row.nouse4 = cellListOf(row.fulltime);
    row.jungwon = QStringLiteral("0");
    row.dongzone = QStringLiteral("U");
    row.bigo = packed(source.bigo);
    row.bigo1 = packed(source.bigo1);
    row.bigo2 = packed(source.bigo2);
    row.bigo3 = packed(source.bigo3);
    row.bigo4 = packed(source.bigo4);
    row.bigo5 = kEmpty;
    return row;
}

} // namespace catalog
