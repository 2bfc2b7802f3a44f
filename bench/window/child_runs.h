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

// A data folder as a student's is after installing, under `home` (the APPDATA folder): the
// shipped files and the generated catalog of `catalogRows` rows in place. False when the
// catalog cannot be placed.
bool prepareHome(const QString& home, int catalogRows);

// The program's main window on the data folder under `preparedHome` (made by prepareHome()
// before the process started, so start-up is timed without preparing it; a folder of its
// own when empty): start-up, `fills` whole-catalog searches through the search button with
// the raw read of the same query after each, then (when `replays` > 0) a 15-course
// timetable made with the add button, saved and opened again `replays` times.
int runMainWindow(int argc, char** argv, int catalogRows, int fills, int replays,
                  const QString& preparedHome = QString());

} // namespace bench
