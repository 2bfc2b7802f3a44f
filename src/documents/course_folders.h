#pragma once

#include "catalog/catalog_stamp.h"
#include "common/course_list_row.h"
#include "platform/message.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Folders for the student's course material: under a folder the student picks, one folder
// named after the semester and in it one "<course name> (<professor>)" folder per timetable
// entry.
namespace coursefolders {

// "2009년 1학기", "2009년 하계 계절학기": the year, "년", the term words, "학기". The term
// words of 1, 2, 5 and 6 are "1", "2", "하계 계절", "동계 계절"; another digit is used as is.
QString semesterName(const QString& year, const QString& termDigit);

// A text from a timetable made into one folder name: path separators, control characters and
// ".." removed, so the folder stays where it is made. Empty when nothing usable is left.
QString folderName(const QString& text);

using StampReader = std::function<std::optional<catalog::CatalogStamp>()>;

// The command: refuses an empty timetable and a missing catalog, names the semester from the
// first row's SemesterStamp (asking when it is not the catalog's), lets the student pick the
// folder and makes the folders, existing ones left as they are. The closing message names
// every folder that could not be made and the courses whose names became one folder. Returns the
// installed catalog's stamp when it was read.
// Every message, the question included, goes to `tell`; the window passes platform::show.
std::optional<catalog::CatalogStamp> makeCourseFolders(const QList<CourseListRow>& rows,
                                                       const StampReader& readStamp,
                                                       const platform::MessageSink& tell);

} // namespace coursefolders
