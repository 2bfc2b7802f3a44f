#pragma once

namespace bench {

// Runs the child processes (bare windows, the main window on the 10,000- and the
// 50,000-row catalogs) and prints every figure with its goal and the ratios. Returns
// non-zero when a child failed.
int runAllAndPrintTable(int runs);

} // namespace bench
