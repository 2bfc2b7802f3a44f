/*
 * Builds a catalog file from given course records for the search tests, with helpers to run a
 * search query on it and to null one field of a course. The constructor creates the tables,
 * inserts each course with one bound value per field, and adds a log row. fixtureCourse fills a
 * record with fixed values around the few fields a test sets, deriving the nouse4 cell list from
 * the time text.
 */
#include "fixture_catalog.h"

#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/statement.h"
#include "common/cell_token.h"

#include <memory>

FixtureCatalog::FixtureCatalog(const QList<CourseRecord>& courses)
    : path_(dir_.filePath(QStringLiteral("Tavelor.mdb"))) {
    auto db = std::make_shared<catalog::Connection>(path_, catalog::Connection::Mode::Create);
    catalog::createCatalogTables(*db);
    // Gives one '?' per field; with a FieldCount of 3 the text would be '?,?,?'.
    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < CourseRecord::FieldCount; ++i)
        placeholders += QStringLiteral(",?");
    for (const CourseRecord& course : courses) {
        QStringList values;
        for (int i = 0; i < CourseRecord::FieldCount; ++i)
            values.append(course.field(i));
        // The INSERT names no columns, so the order of field(i) must follow the column order of
        // the sugang table.
        catalog::Statement insert(
            db, {QStringLiteral("INSERT INTO sugang VALUES (%1)").arg(placeholders), values});
        insert.step();
    }
    catalog::Statement log(db, {QStringLiteral("INSERT INTO log VALUES (?, ?)"),
                                {QStringLiteral("2014 1학기 교직 (모랜) - 비공학계열"),
                                 QStringLiteral("2014-03-06 오후 3:04:05")}});
    log.step();
}

catalog::Catalog FixtureCatalog::open() const {
    // value() is taken without a check, so the fixture expects the file it just built to open.
    return catalog::Catalog::open(path_).value();
}

QStringList FixtureCatalog::numbersFound(const search::SearchQuery& query) const {
    const catalog::Catalog db = open();
    catalog::Recordset rows = db.run(query.query);
    QStringList numbers;
    for (; !rows.eof(); rows.moveNext())
        numbers.append(rows.text(u"num"));
    return numbers;
}

void FixtureCatalog::setNull(const QString& number, const QString& field) const {
    auto db = std::make_shared<catalog::Connection>(path_, catalog::Connection::Mode::ReadWrite);
    // The field name is formatted into the SQL because a column name cannot be bound; only the
    // course number is a parameter.
    catalog::Statement update(
        db, {QStringLiteral("UPDATE sugang SET %1 = NULL WHERE num = ?").arg(field), {number}});
    update.step();
}

CourseRecord fixtureCourse(const QString& number, const QString& name, const QString& credits,
                           const QString& time, const QString& area, const QString& category) {
    CourseRecord course;
    // Fields not set below keep a single space rather than an empty string.
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        course.field(i) = QStringLiteral(" ");
    course.Year = QStringLiteral("2");
    course.Num = number;
    course.Name = name;
    course.att = QStringLiteral("전선");
    course.nouse1 = credits;
    course.fulltime = time;
    course.nouse2 = QStringLiteral("컴퓨터공학과");
    course.wheredong = QStringLiteral("공학관101");
    course.prof = QStringLiteral("홍 길동");
    course.nouse3 = area;
    // nouse4 holds the cells derived from the time text, which the nouse4 LIKE filters match
    // against.
    course.nouse4 = cellListOf(time);
    course.jungwon = QStringLiteral("0");
    course.dongzone = QStringLiteral("U");
    course.bigo1 = QStringLiteral("40");
    course.bigo2 = QStringLiteral("12");
    course.bigo3 = QStringLiteral("0");
    course.bigo4 = category;
    return course;
}
