#include "catalog/catalog_stamp.h"

#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "common/term.h"

namespace catalog {

QString CatalogStamp::termCode() const {
    if (const auto code = termCodeOf(termChar))
        return QString::number(*code);
    return termChar.isNull() ? QString() : QString(termChar);
}

QString CatalogStamp::termName() const {
    return termNameOf(termChar);
}

std::optional<CatalogStamp> readCatalogStamp(const Catalog& db) {
    Recordset log = db.run(logQuery());
    if (log.isEmpty())
        return std::nullopt;
    log.moveLast();
    const QString text = log.text(u"log");
    return CatalogStamp{text.left(4), text.size() >= 6 ? text.at(5) : QChar()};
}

} // namespace catalog
