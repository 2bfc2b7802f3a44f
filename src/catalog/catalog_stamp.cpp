/*
 * Reads the installed catalog's year and term from its last load record and maps the term
 * character to the codes and names from common/term.
 */
#include "catalog/catalog_stamp.h"

#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "common/term.h"

namespace catalog {

QString CatalogStamp::termCode() const {
    if (const auto code = termCodeOf(termChar))
        return QString::number(*code);
    // A character with no code gives its own text, and a null character gives an empty string.
    return termChar.isNull() ? QString() : QString(termChar);
}

QString CatalogStamp::termName() const {
    return termNameOf(termChar);
}

CatalogStamp stampOfLoadRecord(const QString& logText) {
    return CatalogStamp{logText.left(4), logText.size() >= 6 ? logText.at(5) : QChar()};
}

std::optional<CatalogStamp> readCatalogStamp(const Catalog& db) {
    Recordset log = db.run(logQuery());
    if (log.isEmpty())
        return std::nullopt;
    // The last row in the recordset's order is the one that names the installed catalog.
    log.moveLast();
    return stampOfLoadRecord(log.text(u"log"));
}

} // namespace catalog
