#pragma once

#include "catalog/query.h"

#include <QString>

namespace search {

// A query as the main window keeps it in LastQuery: the SQL text with its bound values, and
// what the program needs to know about it as flags rather than by searching the text.
struct SearchQuery {
    catalog::Query query;
    // Ends in the ordering clause " order by num".
    bool ordered = false;
    // A course search's query on sugang, which a within-results search can build on.
    bool courseSearch = false;

    bool isEmpty() const { return query.sql.isEmpty(); }
    // The conditions of a course search without its head, for a within-results search.
    catalog::Query conditions() const;

    // The query that reads the catalog's load records.
    static SearchQuery logQuery();
};

// The head every course search starts with: "SELECT * FROM sugang WHERE".
QString courseSearchHead();

} // namespace search
