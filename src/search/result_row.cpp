/*
 * Turns catalog courses into fourteen-cell result rows in two ways: resultRowOf() from a
 * CourseRecord's QStrings, and ResultRowReader straight from a recordset's UTF-8 fields into one
 * PackedRow. Both fill the cells in the same order. Most Null fields become a single blank. The
 * credits cell is the first character of nouse1 followed by the credits word. The area cell is
 * nouse3 followed by nouse2 in parentheses. jungwon is parsed into a number kept beside the cells,
 * and is 0 when it is Null or not a number.
 */
#include "search/result_row.h"

#include <algorithm>

namespace search {

namespace {

// Most columns show a blank for a Null field.
QString orBlank(const QString& field) {
    // Only a null field gives the space; an empty but non-null field stays empty.
    return field.isNull() ? QStringLiteral(" ") : field;
}

qint32 numberOf(const QString& field) {
    bool ok = false;
    // Surrounding spaces are ignored. Text that is not a whole integer, or that overflows qint32,
    // gives 0: " 42 " gives 42, "4a" gives 0.
    const qint32 number = field.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// The same of UTF-8 text. A field of a few plain digits, as nearly every row has, is read
// in place; any other goes the way of the text, so both read every field alike.
qint32 numberOf(QByteArrayView field) {
    // Nine digits reach at most 999,999,999, below qint32's maximum of 2,147,483,647, so the fast
    // loop cannot overflow. Ten digits take the slow path.
    constexpr qsizetype PlainDigits = 9; // any number of nine digits fits
    if (!field.isEmpty() && field.size() <= PlainDigits &&
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        qint32 number = 0;
        for (char c : field)
            number = number * 10 + (c - '0');
        return number;
    }
    // Signs, spaces, an empty field and longer fields fall back to the QString parse.
    return numberOf(QString::fromUtf8(field));
}

// Positions of the fields in CourseRecord::FieldNames.
enum Field {
    Year = 0,
    Num = 1,
    // Positions 2, 11 and 13 are never shown, so they get no name here.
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

// The fields a result row shows; the reader leaves the others unread.
constexpr std::array ShownFields = {Year,   Num,       Name,  Att,    Nouse1,  Fulltime,
                                    Nouse2, Wheredong, Prof,  Nouse3, Jungwon, Bigo,
                                    Bigo1,  Bigo2,     Bigo3, Bigo4};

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
    // jungwon is kept as a number beside the cells rather than as cell text.
    row.data[CourseListRow::JungwonData] = numberOf(course.jungwon);
    return row;
}

bool isCentredResultColumn(int column) {
    // Column 1 holds the course name.
    return column != 1;
}

ResultRowReader::ResultRowReader(const catalog::Recordset& rows) {
    // Each FieldNames entry is resolved to a column once. A name the query does not give yields a
    // negative index, which field() treats as Null.
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        index_[i] = rows.fieldIndex(QString::fromLatin1(CourseRecord::FieldNames[i]));
}

std::optional<QByteArrayView> ResultRowReader::field(const catalog::Recordset& rows,
                                                     int field) const {
    // A field the query lacks reads as Null without touching the recordset.
    return index_[field] < 0 ? std::nullopt : rows.utf8(index_[field]);
}

platform::PackedRow ResultRowReader::read(const catalog::Recordset& rows) {
    std::array<std::optional<QByteArrayView>, CourseRecord::FieldCount> fields;
    // Only the shown fields are read; every other entry stays nullopt.
    for (int i : ShownFields)
        fields[i] = field(rows, i);
    // text() gives an empty view for Null and is used for Num, Wheredong and the area parts;
    // orBlank() gives a single space instead.
    const auto text = [&](int field) { return fields[field].value_or(QByteArrayView()); };
    const auto orBlank = [&](int field) { return fields[field].value_or(Blank); };
    // The credits are the first character of nouse1 and "학점".
    const QByteArrayView credits =
        fields[Nouse1] ? platform::PackedRow::firstCharacters(*fields[Nouse1], 1) : Blank;
    // Cells 5 and 8 are left empty here; the loop below writes them from credits and area.
    const std::array<QByteArrayView, CourseListRow::CellCount> plain = {
        text(Num),         orBlank(Name),   orBlank(Prof),
        orBlank(Year),     orBlank(Att),    {},
        orBlank(Fulltime), text(Wheredong), {},
        orBlank(Bigo1),    orBlank(Bigo2),  orBlank(Bigo3),
        orBlank(Bigo4),    orBlank(Bigo)};
    constexpr int CreditsCell = 5;
    constexpr int AreaCell = 8;
    const QByteArrayView area[] = {text(Nouse3), " (", text(Nouse2), ")"};

    // The exact byte count is summed before anything is written, so reserve() can allocate the row
    // in one block.
    qsizetype length = credits.size() + (fields[Nouse1] ? Credits.size() : 0);
    for (QByteArrayView piece : plain)
        length += piece.size();
    for (QByteArrayView piece : area)
        length += piece.size();
    qint32 jungwon = 0;
    if (fields[Jungwon])
        jungwon = numberOf(*fields[Jungwon]);

    platform::PackedRow row;
    // Room for the number slots is reserved only when jungwon is nonzero.
    row.reserve(length, CourseListRow::CellCount,
                jungwon != 0 ? CourseListRow::JungwonData + 1 : 0);
    for (int cell = 0; cell < CourseListRow::CellCount; ++cell) {
        if (cell == CreditsCell) {
            row.appendUtf8(credits);
            if (fields[Nouse1])
                row.appendUtf8(Credits);
        } else if (cell == AreaCell) {
            for (QByteArrayView piece : area)
                row.appendUtf8(piece);
        } else {
            row.appendUtf8(plain[cell]);
        }
        // Every one of the fourteen cells is closed, empty ones included, so the cell positions
        // stay fixed.
        row.endCell();
    }
    row.setNumber(CourseListRow::JungwonData, jungwon);
    return row;
}

} // namespace search
