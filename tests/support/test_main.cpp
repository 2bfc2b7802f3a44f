#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform (set by CTest)
// and with APPDATA pointing into a temporary folder, so no test touches a real data folder.
int main(int argc, char** argv) {
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toUtf8());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
