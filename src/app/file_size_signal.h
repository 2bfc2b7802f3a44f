#pragma once

namespace app {

// A file-size limit (`ulimit -f`) would otherwise end the program with SIGXFSZ in the
// middle of a write; ignored, the write fails and the program says so like any other
// failed write, keeping the old file.
void ignoreFileSizeSignal();

} // namespace app
