#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the application is set
// up. The window's first measured text would otherwise wait for it, about a tenth of the
// start-up; Qt then finds the configuration already loaded. wait() before building windows,
// so the two never read it at the same time.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Until the configuration is read. Once; later calls return at once.
    void wait();

private:
    std::thread worker_;
};

} // namespace platform
