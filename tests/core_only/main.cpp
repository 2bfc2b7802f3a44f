#include <QCoreApplication>
#include <gtest/gtest.h>

// No QApplication here: this program links the core library alone, without Qt Widgets.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
