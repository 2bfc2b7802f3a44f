#pragma once

class QApplication;

namespace app {

// What every start does to the application before the first window: its name, Qt's own
// texts in Korean, and crisp text.
void prepareApplication(QApplication& application);

// Text drawn with the fonts' own full hinting.
void useCrispText();

// Sets up the application, installs the real platform layer, shows the main window
// and runs the event loop.
int runApplication(int argc, char** argv);

} // namespace app
