/*
 * Builds catalog files for the app tests. An empty catalog is written first, then each load record
 * is inserted into its log table through a read-write connection, one statement per record, in the
 * order given.
 */
#include "app_fixture.h"

#include "catalog/catalog_file.h"
#include "catalog/catalog_schema.h"
#include "catalog/connection.h"
#include "catalog/statement.h"

#include <gtest/gtest.h>
#include <memory>

namespace apptest {

void writeCatalog(const QString& path, const std::vector<LoadRecord>& records) {
    catalog::writeEmptyCatalog(path);
    auto db = std::make_shared<catalog::Connection>(path, catalog::Connection::Mode::ReadWrite);
    for (const LoadRecord& record : records) {
        catalog::Statement(
            db, {QStringLiteral("INSERT INTO log VALUES (?, ?)"), {record.log, record.logtime}})
            .step();
    }
}

void writeInstalledCatalog(const std::vector<LoadRecord>& records) {
    writeCatalog(catalog::catalogPath(), records);
}

LoadRecord recordLoadedOn(const QString& logtime) {
    // Only the logtime varies between records built here; the log text is always the same.
    return {QStringLiteral("2014 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열"), logtime};
}

} // namespace apptest
