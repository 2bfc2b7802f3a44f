/*
 * Adds parsed course rows and one load record to the catalog's sugang and log tables within one
 * transaction. rowValues turns each row into its bound values, its INSERT column pattern and a
 * key. storedRowKeys reads the table once into a set of such keys. writeImport skips any row whose
 * key is in that set and adds each new key, so a row repeated within one import is written once.
 * One INSERT is prepared for each Null pattern and rebound for later rows.
 */
#include "import/import_write.h"

#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "catalog/statement.h"
#include "common/local_date_text.h"
#include "import/import_choices.h"
#include "platform/system_clock.h"

#include <QSet>
#include <memory>
#include <unordered_map>

namespace import {
namespace {

using catalog::Connection;
using catalog::Statement;

// A null value stays null, so rowValues can store it as Null. Any other value, an empty non-null
// text included, comes back with every "'" turned to "`".
QString withGraveAccents(const QString& value) {
    if (value.isNull())
        return value;
    return QString(value).replace(QLatin1Char('\''), QLatin1Char('`'));
}

// The row's non-null values in table order, and for each field either "?" or NULL.
struct RowValues {
    QStringList values;
    QString marks;  // for INSERT; rows with their Nulls in the same fields share one statement
    QByteArray key; // the fields as one text, Null apart from every value
};

// Each value is preceded by its UTF-8 byte length, so field boundaries cannot blur: "ab","c" gives
// "T2:abT1:c" while "a","bc" gives "T1:aT2:bc". A Null adds "N;", which no value's "T" can begin.
void addToKey(QByteArray& key, std::optional<QByteArrayView> value) {
    if (!value) {
        key += "N;";
        return;
    }
    key += 'T' + QByteArray::number(value->size()) + ':';
    key += *value;
}

RowValues rowValues(const CourseRecord& row) {
    RowValues out;
    QStringList marks;
    for (int i = 0; i < CourseRecord::FieldCount; ++i) {
        // The key is made from the value after the grave-accent change, which is the form the
        // catalog holds, so it matches the key storedRowKeys builds for the same stored row.
        const QString value = withGraveAccents(row.field(i));
        if (value.isNull()) {
            // Null fields go into the statement text rather than being bound, so values holds only
            // the non-null fields in order: "a", null, "b" gives marks "?, NULL, ?" and values
            // ["a","b"].
            marks << QStringLiteral("NULL");
            addToKey(out.key, std::nullopt);
        } else {
            marks << QStringLiteral("?");
            out.values << value;
            addToKey(out.key, value.toUtf8());
        }
    }
    out.marks = marks.join(QStringLiteral(", "));
    return out;
}

// Every course row the catalog holds, as keys: one pass over the table, so that telling a
// row already there costs the same however large the catalog is.
QSet<QByteArray> storedRowKeys(const std::shared_ptr<Connection>& db) {
    QStringList fields;
    for (const char* name : CourseRecord::FieldNames)
        fields << QString::fromLatin1(name);
    // Columns are selected in FieldNames order, so column i here lines up with field i in
    // rowValues.
    Statement all(db, {QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM sugang"),
                       {}});
    QSet<QByteArray> keys;
    while (all.step()) {
        QByteArray key;
        for (int i = 0; i < CourseRecord::FieldCount; ++i)
            addToKey(key, all.utf8(i));
        keys.insert(key);
    }
    return keys;
}

} // namespace

WriteResult writeImport(const std::vector<CourseRecord>& rows, const QString& logText,
                        const QString& path, const ImportProgress& progress) {
    if (rows.empty() || !isSemesterLog(logText))
        return {notACatalogFile(), 0};
    if (!catalog::isCatalogPresent(path))
        return {catalogMissing(), 0};
    try {
        auto db = std::make_shared<Connection>(path, Connection::Mode::ReadWrite);
        // The write transaction is opened before the table is read, so the key read and every
        // insert fall within it.
        db->execute(QStringLiteral("BEGIN IMMEDIATE"));
        QSet<QByteArray> stored = storedRowKeys(db);
        std::unordered_map<QString, std::unique_ptr<Statement>> inserts;
        int added = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (progress)
                progress(qint64(i), qint64(rows.size()));
            RowValues values = rowValues(rows[i]);
            if (stored.contains(values.key))
                continue;
            // The first row with a marks pattern creates the statement with its values; later rows
            // with that pattern rebind it.
            std::unique_ptr<Statement>& insert = inserts[values.marks];
            if (!insert) {
                insert = std::make_unique<Statement>(
                    db, catalog::Query{QStringLiteral("INSERT INTO sugang VALUES (") +
                                           values.marks + QLatin1Char(')'),
                                       values.values});
            } else {
                insert->bind(values.values);
            }
            insert->step();
            // Adding the key makes a second identical row later in rows count as already stored.
            stored.insert(std::move(values.key));
            ++added;
        }
        if (added > 0) {
            Statement(db,
                      {QStringLiteral("INSERT INTO log (log, logtime) VALUES (?, ?)"),
                       {withGraveAccents(logText), localDateText(platform::systemClock().now())}})
                .step();
        }
        // Closing the connection without COMMIT rolls everything back.
        db->execute(QStringLiteral("COMMIT"));
        return {std::nullopt, added};
    } catch (const catalog::DatabaseError&) {
        // Any DatabaseError from opening, reading or writing ends the import with added 0, before
        // COMMIT is reached.
        return {catalogWriteFailed(), 0};
    }
}

} // namespace import
