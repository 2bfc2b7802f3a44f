// The main window's figures, each run in a fresh process as the student would start the
// program, and a table of medians against the goals.
//
//   tavelor_window_bench                  all runs and the table
//   tavelor_window_bench --runs N         N processes per kind instead of the default
//   tavelor_window_bench --bare | --window ROWS FILLS REPLAYS [HOME]    one child run
//
// Run it under a real display (xvfb-run) for paint timings that mean something.

#include "window/child_runs.h"
#include "window/figures_table.h"

#include <QCoreApplication>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0)
        return bench::runBareWindow(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--window") == 0)
        return bench::runMainWindow(argc, argv, std::stoi(argv[2]), std::stoi(argv[3]),
                                    std::stoi(argv[4]),
                                    argc >= 6 ? QString::fromLocal8Bit(argv[5]) : QString());
    int runs = 7;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::stoi(argv[2]));
    QCoreApplication application(argc, argv);
    return bench::runAllAndPrintTable(runs);
}
