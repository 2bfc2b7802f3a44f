#pragma once

#include <QString>

namespace bench {

// The runs of one child process. Each prints its figures on stdout, one line each:
//   ready                                   the window has painted itself after start-up
//   fill <first rows ms> <whole ms> <longest wait ms> <rows> <ms in the press's handler>
//   raw <ms> <rows> <bytes>
//   replay <ms> <timetable rows> <ms of the command alone, before painting>
//   peak_kb <peak resident memory>
// and returns the process's exit code.

// A bare Qt main window, shown and painted.
int runBareWindow(int argc, char** argv);

// The program's main window on a fresh data folder with the generated catalog of
// `catalogRows` rows: start-up, `fills` whole-catalog searches through the search button
// with the raw read of the same query after each, then (when `replays` > 0) a 15-course
// timetable made with the add button, saved and opened again `replays` times.
// `preparedCatalog`, when given, is a copy of that catalog made before the process started:
// it is moved into the data folder instead of copied there, so copying it (and flushing the
// copy to disk) is not counted in the start-up.
int runMainWindow(int argc, char** argv, int catalogRows, int fills, int replays,
                  const QString& preparedCatalog = QString());

} // namespace bench
