#include "search/result_row.h"

namespace search {

namespace {

// Most columns show a blank for a Null field.
QString orBlank(const QString& field) {
    return field.isNull() ? QStringLiteral(" ") : field;
}

qint32 numberOf(const QString& field) {
    bool ok = false;
    const qint32 number = field.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// Positions of the fields in CourseRecord::FieldNames.
enum Field {
    Year = 0,
    Num = 1,
    Name = 3,
    Att = 4,
    Nouse1 = 5,
    Fulltime = 6,
    Nouse2 = 7,
    Wheredong = 8,
    Prof = 9,
    Nouse3 = 10,
    Jungwon = 12,
    Bigo = 14,
    Bigo1 = 15,
    Bigo2 = 16,
    Bigo3 = 17,
    Bigo4 = 18
};

// The row reader appends its pieces as UTF-8.
constexpr QByteArrayView Credits("학점");
constexpr QByteArrayView Blank(" ");

} // namespace

CourseListRow resultRowOf(const CourseRecord& course) {
    CourseListRow row;
    row.cells = {
        course.Num,
        orBlank(course.Name),
        orBlank(course.prof),
        orBlank(course.Year),
        orBlank(course.att),
        course.nouse1.isNull() ? QStringLiteral(" ")
                               : course.nouse1.left(1) + QString::fromUtf8(Credits),
        orBlank(course.fulltime),
        course.wheredong,
        course.nouse3 + QStringLiteral(" (") + course.nouse2 + u')',
        orBlank(course.bigo1),
        orBlank(course.bigo2),
        orBlank(course.bigo3),
        orBlank(course.bigo4),
        orBlank(course.bigo),
    };
    row.data[CourseListRow::JungwonData] = numberOf(course.jungwon);
    return row;
}

bool isCentredResultColumn(int column) {
    return column != 1;
}

ResultRowReader::ResultRowReader(const catalog::Recordset& rows) {
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        index_[i] = rows.fieldIndex(QString::fromLatin1(CourseRecord::FieldNames[i]));
}

std::optional<QByteArrayView> ResultRowReader::field(const catalog::Recordset& rows,
                                                     int field) const {
    return index_[field] < 0 ? std::nullopt : rows.utf8(index_[field]);
}

void ResultRowReader::cellOrBlank(const catalog::Recordset& rows, int field) {
    if (const std::optional<QByteArrayView> text = this->field(rows, field))
        building_.appendUtf8(*text);
    else
        building_.appendUtf8(Blank);
    building_.endCell();
}

platform::PackedListRow ResultRowReader::read(const catalog::Recordset& rows) {
    building_.clear();
    if (const std::optional<QByteArrayView> num = field(rows, Num))
        building_.appendUtf8(*num);
    building_.endCell();
    cellOrBlank(rows, Name);
    cellOrBlank(rows, Prof);
    cellOrBlank(rows, Year);
    cellOrBlank(rows, Att);
    if (const std::optional<QByteArrayView> credits = field(rows, Nouse1)) {
        building_.appendUtf8(*credits).truncateOpenCell(1);
        building_.appendUtf8(Credits);
    } else {
        building_.appendUtf8(Blank);
    }
    building_.endCell();
    cellOrBlank(rows, Fulltime);
    if (const std::optional<QByteArrayView> rooms = field(rows, Wheredong))
        building_.appendUtf8(*rooms);
    building_.endCell();
    if (const std::optional<QByteArrayView> area = field(rows, Nouse3))
        building_.appendUtf8(*area);
    building_.appendUtf8(" (");
    if (const std::optional<QByteArrayView> department = field(rows, Nouse2))
        building_.appendUtf8(*department);
    building_.appendUtf8(")");
    building_.endCell();
    for (int remark : {Bigo1, Bigo2, Bigo3, Bigo4, Bigo})
        cellOrBlank(rows, remark);

    platform::PackedListRow row{building_.compact(), {}};
    if (const std::optional<QByteArrayView> jungwon = field(rows, Jungwon))
        row.data[CourseListRow::JungwonData] = numberOf(QString::fromUtf8(*jungwon));
    return row;
}

} // namespace search
