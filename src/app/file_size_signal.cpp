/*
 * Ignores SIGXFSZ where the platform defines it; elsewhere nothing happens.
 */
#include "app/file_size_signal.h"

#include <csignal>

namespace app {

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace app
