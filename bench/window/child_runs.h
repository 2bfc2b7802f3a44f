#pragma once

#include <QString>
#include <QUrl>

namespace bench {

// The runs of one child process. Each prints its figures on stdout, one line each; every
// moment is the X server's taking of the picture that shows it (see screen/on_screen.h):
//   ready <steadyNs()>   the window's last picture of start-up was taken
//   fill <first rows ms> <whole ms> <longest wait ms> <rows> <ms in the press's handler>
//        <pictures of the list after the fill's last turn>
//   raw <ms> <rows> <bytes>
//   replay <ms> <timetable rows> <ms of the command alone, before painting>
//   peak_kb <peak resident memory>
//   heap_kb <heap in use after the searches>
// and returns the process's exit code. The bare window's run is a program of its own
// (bench/bare_window/).

// A data folder as a student's is after installing, under `home` (the APPDATA folder): the
// shipped files and the generated catalog of `catalogRows` rows in place, the version page
// read from `versionPage`. False when the catalog or the web settings cannot be placed.
bool prepareHome(const QString& home, int catalogRows, const QUrl& versionPage);

// The program's main window on the data folder under `preparedHome` (made by prepareHome()
// before the process started, so start-up is timed without preparing it; a folder of its
// own, with a version page served from this process, when empty): start-up, `fills`
// whole-catalog searches through the search button with the raw read of the same query
// after each, then (when `replays` > 0) a 15-course timetable made with the add button,
// saved and opened again `replays` times.
int runMainWindow(int argc, char** argv, int catalogRows, int fills, int replays,
                  const QString& preparedHome = QString());

} // namespace bench
