#include "search/row_count.h"

#include "catalog/catalog.h"
#include "catalog/database_error.h"
#include "search/search_rows.h"

#include <optional>

namespace search {

RowCount::RowCount(const QString& catalogPath, const SearchQuery& query, QObject* parent)
    : QObject(parent) {
    worker_ = std::thread([this, catalogPath, query] {
        std::optional<qint64> rows;
        try {
            if (const std::optional<catalog::Catalog> db = catalog::Catalog::open(catalogPath))
                rows = countSearchRows(*db, query);
        } catch (const catalog::DatabaseError&) {
        }
        // Queued to this object: the destructor joins before the object goes, and an event
        // still posted to it then goes with it.
        if (rows)
            QMetaObject::invokeMethod(
                this, [this, count = *rows] { emit counted(count); }, Qt::QueuedConnection);
    });
}

RowCount::~RowCount() {
    worker_.join();
}

} // namespace search
