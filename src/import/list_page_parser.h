#pragma once

#include "common/course_record.h"
#include "import/import_choices.h"
#include "import/import_texts.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace import {

// The zone code every imported row carries in `dongzone`; the rooms do not change it.
QString whatiszone(const QString& rooms);

// The course rows of a converted page and the text of its load record. `rejected` when
// the page holds no course list (its start marker missing) or, on a list page, only part of
// one (its end marker missing).
struct ParsedPage {
    std::vector<CourseRecord> rows;
    QString logText;
    bool rejected = false;
};

// A converted list page of the university's course server. Rows open at the third line
// holding "<tr>" and are read by position, one cell a line; the list starts at a line
// holding "select_list" (among the first 31) and ends at one holding "list_count", without
// which the page is rejected. Areas of the common, ABEEK and architecture electives carry
// one more cell before the number.
ParsedPage parseListPage(const QStringList& lines, const QString& section,
                         const ImportChoices& choices);

// A converted liberal-arts page: the list starts at a line beginning "</SCRIPT>" (among
// the first 16), each row at the row marker, and ends at "</td></tr></table>".
ParsedPage parseLiberalArtsPage(const QStringList& lines, const QString& section,
                                const ImportChoices& choices);

struct PageImport {
    std::optional<ImportMessage> failure; // the catalog is as it was
    int added = 0;
    QString logText;
};

// Imports the converted page of `datafile` from the data folder (after removing the
// converter's by-product), all or nothing. Refused up front: a page name that is not a
// bare file name, boxes that name no semester, or (for the list page) no track.
PageImport importListPage(const QString& datafile, const QString& section,
                          const ImportChoices& choices);
PageImport importLiberalArtsPage(const QString& datafile, const QString& section,
                                 const ImportChoices& choices);

} // namespace import
