#pragma once

#include "platform/http.h"
#include "support/answer_queue.h"

namespace testsupport {

// While it lives, the version page at its default address names the running build, so a
// start-up checks it silently; any other request fails the test. Every test program
// starts with one installed; a test that reads other pages installs its own double.
class CurrentVersionPage {
public:
    CurrentVersionPage();

private:
    class Page;
    SeamInstall<platform::Http> install_;
};

} // namespace testsupport
