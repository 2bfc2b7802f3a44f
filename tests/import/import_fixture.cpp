/*
 * Helpers for the import tests: a fresh data folder holding an empty catalog, readers that return
 * the catalog's `sugang` courses and `log` load records in rowid order, a course record built from
 * its fields, and code page 949 data files. Each reader opens the catalog on every call; when it
 * cannot, it records a test failure and returns an empty list.
 */
#include "import_fixture.h"

#include "catalog/catalog.h"
#include "catalog/catalog_schema.h"
#include "common/cp949.h"
#include "common/data_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

namespace importtest {

CatalogFolder::CatalogFolder() {
    // The members, the data folder scope among them, are constructed before this body runs, so the
    // empty catalog is written only once they exist.
    catalog::writeEmptyCatalog(catalog::catalogPath());
}

std::vector<CourseRecord> storedCourses() {
    std::vector<CourseRecord> rows;
    auto db = catalog::Catalog::open();
    if (!db) {
        ADD_FAILURE() << "no catalog";
        return rows;
    }
    catalog::Recordset rs = db->run({QStringLiteral("SELECT * FROM sugang ORDER BY rowid"), {}});
    for (; !rs.eof(); rs.moveNext()) {
        CourseRecord row;
        // Each column is read by its name in FieldNames, in the same order as the record's field
        // indices.
        for (int i = 0; i < CourseRecord::FieldCount; ++i)
            row.field(i) = rs.text(QString::fromLatin1(CourseRecord::FieldNames[size_t(i)]));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::pair<QString, QString>> storedLoadRecords() {
    std::vector<std::pair<QString, QString>> records;
    auto db = catalog::Catalog::open();
    if (!db) {
        ADD_FAILURE() << "no catalog";
        return records;
    }
    catalog::Recordset rs = db->run({QStringLiteral("SELECT * FROM log ORDER BY rowid"), {}});
    for (; !rs.eof(); rs.moveNext())
        records.emplace_back(rs.text(u"log"), rs.text(u"logtime"));
    return records;
}

CourseRecord course(std::initializer_list<QString> fields) {
    EXPECT_EQ(fields.size(), size_t(CourseRecord::FieldCount));
    CourseRecord row;
    int i = 0;
    for (const QString& field : fields)
        row.field(i++) = field;
    return row;
}

void writeDataFile(const QString& name, const QString& text) {
    testsupport::writeBytes(datafolder::file(name), cp949::encode(text).value());
}

import::ImportChoices firstTerm2009(){return {QStringLiteral("2009"), QStringLiteral("1"),
                                              QStringLiteral("모랜"),
                                              catalog::Track::NonEngineering};
} // namespace importtest

} // namespace importtest
