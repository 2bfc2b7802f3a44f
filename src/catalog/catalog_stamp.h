#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace catalog {

class Catalog;

// The installed catalog's year and semester, from its last load record.
struct CatalogStamp {
    QString year;   // characters 1 to 4 of `log`
    QChar termChar; // character 6 of `log`; null when the text is shorter

    // As readers store it: "1", "2", "5" (하), "6" (동), any other character itself.
    QString termCode() const;
    // "1", "2", "하계 계절", "동계 계절"; empty for any other character.
    QString termName() const;
};

// The stamp a load record's `log` text carries.
CatalogStamp stampOfLoadRecord(const QString& logText);

// The stamp of the last `log` row in table order; nullopt when `log` has no rows.
// Throws DatabaseError.
std::optional<CatalogStamp> readCatalogStamp(const Catalog& db);

} // namespace catalog
