#pragma once

#include "timetable/timetable_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The week as an HTML table that spreadsheets also open as an Excel file: 28 half-hour rows
// of a label cell and six day cells, a course block as one cell spanning its rows in its
// colour.
namespace htmltable {

// A block colour (&H00BBGGRR) as HTML writes it: "RRGGBB", upper case.
QString colourDigits(quint32 colour);

// The whole file: code page 949 bytes (a character it cannot carry as "&#N;"), every line
// ended by CR LF. `rowLabels` are the first column's 28 texts as the timetable shows them.
QByteArray
document(const std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1>& blocks,
         const QStringList& rowLabels);

} // namespace htmltable
