#pragma once

namespace bench {

// Runs the child processes `tables` times over (each time `runs` of each kind: the bare
// window's own program, the main window on the 10,000-, 50,000- and 100,000-row catalogs,
// and on the 50,000-row one again with half the cores kept busy), works out every figure
// of each such table, and prints each figure's median over the tables with its spread and
// its goal. Returns non-zero when a child failed.
int runAllAndPrintTable(int runs, int tables);

// Keeps one core busy until the process is killed: the load of the loaded runs.
[[noreturn]] void spin();

} // namespace bench
