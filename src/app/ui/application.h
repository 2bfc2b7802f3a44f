#pragma once

namespace app {

// Sets up the application, installs the real platform layer, shows the main window
// and runs the event loop.
int runApplication(int argc, char** argv);

} // namespace app
