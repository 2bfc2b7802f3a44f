#include "platform/real_shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(RealShell, MissingProgramFails) {
    QTemporaryDir dir;
    EXPECT_FALSE(platform::RealShell().startProgram(dir.filePath("no-such-program"),
                                                    {QStringLiteral("x")}, QString()));
    EXPECT_FALSE(platform::RealShell().startProgram(QString(), {}, QString()));
}

// The arguments reach the program exactly as given: nothing in them is read by a shell.
TEST(RealShell, ArgumentsArePassedAsTheyAre) {
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program on this system";
    QTemporaryDir dir;
    const QString name = QStringLiteral("a b;c $(echo d) \"e\" 'f'");

    ASSERT_TRUE(platform::RealShell().startProgram(touch, {name}, dir.path()));

    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(dir.filePath(name)) && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(name)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

// A watched program tells how it ended, and one that is ended is gone.
TEST(RealShell, AWatchedProgramTellsItsEnd) {
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    if (sh.isEmpty())
        GTEST_SKIP() << "no sh program on this system";
    QTemporaryDir dir;
    platform::RealShell shell;
    EXPECT_FALSE(shell.runProgram(dir.filePath("no-such-program"), {}, dir.path()));

    const auto failing = shell.runProgram(sh, {"-c", "exit 3"}, dir.path());
    ASSERT_TRUE(failing);
    EXPECT_TRUE(QTest::qWaitFor([&] { return failing->exitCode().has_value(); }, 10000));
    EXPECT_EQ(failing->exitCode(), 3);

    const auto slow = shell.runProgram(sh, {"-c", "sleep 30"}, dir.path());
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->exitCode());
    slow->end();
    EXPECT_EQ(slow->exitCode(), -1);
}

TEST(RealShell, OnlyWebAddressesAndExistingPathsAreOpened) {
    QTemporaryDir dir;
    platform::RealShell shell;
    EXPECT_FALSE(shell.openWebPage(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(shell.openWebPage(QUrl(QStringLiteral("example.com/page"))));
    EXPECT_FALSE(shell.openFile(dir.filePath("missing.txt")));
    EXPECT_FALSE(shell.openFile(dir.path()));
    EXPECT_FALSE(shell.openFolder(dir.filePath("missing")));
}

} // namespace
