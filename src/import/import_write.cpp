#include "import/import_write.h"

#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "catalog/statement.h"
#include "common/local_date_text.h"
#include "import/import_choices.h"
#include "platform/system_clock.h"

#include <memory>

namespace import {
namespace {

using catalog::Connection;
using catalog::Statement;

QString withGraveAccents(const QString& value) {
    if (value.isNull())
        return value;
    return QString(value).replace(QLatin1Char('\''), QLatin1Char('`'));
}

// The row's non-null values in table order, and for each field either "?" or NULL.
struct RowValues {
    QStringList values;
    QStringList marks;      // for INSERT
    QStringList conditions; // for the look-up of an equal row
};

RowValues rowValues(const CourseRecord& row) {
    RowValues out;
    for (int i = 0; i < CourseRecord::FieldCount; ++i) {
        const QString name = QString::fromLatin1(CourseRecord::FieldNames[size_t(i)]);
        const QString value = withGraveAccents(row.field(i));
        if (value.isNull()) {
            out.marks << QStringLiteral("NULL");
            out.conditions << name + QStringLiteral(" IS NULL");
        } else {
            out.marks << QStringLiteral("?");
            out.conditions << name + QStringLiteral(" = ?");
            out.values << value;
        }
    }
    return out;
}

bool alreadyThere(const std::shared_ptr<Connection>& db, const RowValues& row) {
    Statement look(db,
                   {QStringLiteral("SELECT 1 FROM sugang WHERE ") +
                        row.conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"),
                    row.values});
    return look.step();
}

} // namespace

WriteResult writeImport(const std::vector<CourseRecord>& rows, const QString& logText,
                        const QString& path) {
    if (rows.empty() || !isSemesterLog(logText))
        return {notACatalogFile(), 0};
    if (!catalog::isCatalogPresent(path))
        return {catalogMissing(), 0};
    try {
        auto db = std::make_shared<Connection>(path, Connection::Mode::ReadWrite);
        db->execute(QStringLiteral("BEGIN IMMEDIATE"));
        int added = 0;
        for (const CourseRecord& row : rows) {
            const RowValues values = rowValues(row);
            if (alreadyThere(db, values))
                continue;
            Statement(db, {QStringLiteral("INSERT INTO sugang VALUES (") +
                               values.marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                           values.values})
                .step();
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
        return {catalogWriteFailed(), 0};
    }
}

} // namespace import
