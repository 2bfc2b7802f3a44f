#pragma once

#include "common/course_record.h"
#include "import/import_choices.h"
#include "import/import_texts.h"
#include "import/import_write.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace import {

// The three kinds of course table saved as HTML text, one cell a line.
enum class ListFileLayout {
    SavedList,          // temp_nm1.txt .. temp_nm8.txt: 12 cells a row
    SavedListWithAreas, // .. and temp_nmd.txt: 14 cells, the area first
    CatalogDataFile,    // a catalog data file (.xls) from the inquiry page: 12 cells
};

struct ParsedListFile {
    std::vector<CourseRecord> rows; // as the file gives them, before merging
    QString logText;
    bool rejected = false; // no title line among the first 15 lines of a longer file
};

// Reads the lines of a list file: a title line beginning "<html>" whose header lines
// follow at +4, +6 and +8 (the year, the term, the area), and cell lines beginning
// "<td>", counted into rows. The list with areas takes its year and term from the boxes.
// `progress` hears of every line before it is read.
ParsedListFile parseListFile(const QStringList& lines, ListFileLayout layout,
                             const ImportChoices& choices = {},
                             const ImportProgress& progress = {});

// The rows of one import put together as the layout merges them.
std::vector<CourseRecord> mergeListFileRows(const std::vector<CourseRecord>& rows,
                                            ListFileLayout layout);

// The entry a catalog data file's course has in the import window's list: the number,
// and "." and the section unless the section is one or three blanks.
QString catalogEntryText(const CourseRecord& row);

// The saved list file in the data folder that `sFile2` names by its last five characters
// ("1.txt" .. "8.txt", and "d.txt" with areas); empty when none.
QString savedListPath(const QString& sFile2, ListFileLayout layout);

struct ListFileImport {
    std::optional<ImportMessage> failure; // the catalog is as it was
    int added = 0;                        // rows new to the catalog, after merging
    QString logText;
};

// Imports one list file, all or nothing: parse, merge in memory, then one write.
// `progress` hears of every line read and every row written: reading the lines counts as
// the first half of the work, writing the rows as the second.
ListFileImport importListFile(const QString& path, ListFileLayout layout,
                              const ImportChoices& choices = {},
                              const ImportProgress& progress = {});

} // namespace import
