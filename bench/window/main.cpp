// The main window's figures, each run in a fresh process as the student would start the
// program, and a table of medians against the goals.
//
//   tavelor_window_bench                      all runs and the table
//   tavelor_window_bench [--runs N] [--tables T]
//                                             N processes per kind in each of T whole tables
//                                             (default 5 and 5); the figures are the medians
//                                             over the tables, with their spread
//   tavelor_window_bench --window ROWS FILLS REPLAYS [HOME]    one child run
//   tavelor_window_bench --spin               one busy core, until killed
//
// The bare window's runs are the program tavelor_bare_window beside it. Run it under a real
// display (xvfb-run) for paint timings that mean something.

#include "window/child_runs.h"
#include "window/figures_table.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--spin") == 0)
        bench::spin();
    if (argc >= 5 && std::strcmp(argv[1], "--window") == 0)
        return bench::runMainWindow(argc, argv, std::stoi(argv[2]), std::stoi(argv[3]),
                                    std::stoi(argv[4]),
                                    argc >= 6 ? QString::fromLocal8Bit(argv[5]) : QString());
    int runs = 5;
    int tables = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::stoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--tables") == 0)
            tables = std::max(1, std::stoi(argv[i + 1]));
    }
    QCoreApplication application(argc, argv);
    return bench::runAllAndPrintTable(runs, tables);
}
