#pragma once

#include <QString>
#include <QStringList>

namespace catalog {

// SQL text with its values: each "?" of the text takes the next value, bound as text, so
// no value can change the structure of the query.
struct Query {
    QString sql;
    QStringList params;

    // Joins another part of a query; its values follow this one's, as its "?" do.
    Query& operator+=(const Query& part) {
        sql += part.sql;
        params += part.params;
        return *this;
    }
    Query& operator+=(const QString& text) {
        sql += text;
        return *this;
    }
};

} // namespace catalog
