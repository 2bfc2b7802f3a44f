#pragma once

#include "catalog/query.h"

#include <QString>

// The query as the catalog's Jet dialect would have it written out: every "?" replaced by
// its value in quotes. Only for comparing with the query texts the searches are known by.
inline QString jetText(const catalog::Query& query) {
    QString text;
    qsizetype next = 0;
    for (QChar c : query.sql) {
        if (c == u'?' && next < query.params.size())
            text += u'\'' + query.params[next++] + u'\'';
        else
            text += c;
    }
    return next == query.params.size() ? text : QStringLiteral("<values do not match>");
}
