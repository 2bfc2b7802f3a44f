#include "support/current_version_page.h"

#include "app/ui/application.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform (set by CTest)
// and with APPDATA pointing into a temporary folder, so no test touches a real data folder.
// The version page names the running build, so every start-up checks it silently. Text is
// drawn as the program draws it.
int main(int argc, char** argv) {
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toUtf8());
    QApplication application(argc, argv);
    app::useCrispText();
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::CurrentVersionPage versionPage;
    return RUN_ALL_TESTS();
}
