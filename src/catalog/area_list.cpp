/*
 * Runs the area-list query and collects each row's nouse3 value; rows where value() gives nothing,
 * such as a Null area, are skipped.
 */
#include "catalog/area_list.h"

#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"

namespace catalog {

std::optional<QStringList> readAreaList(const Catalog& db) {
    Recordset areas = db.run(areaListQuery());
    if (areas.isEmpty())
        return std::nullopt;
    QStringList list;
    for (; !areas.eof(); areas.moveNext()) {
        if (const auto area = areas.value(u"nouse3"))
            list << *area;
    }
    return list;
}

} // namespace catalog
