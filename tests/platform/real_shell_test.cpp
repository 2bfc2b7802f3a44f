#include "platform/real_shell.h"

#include "platform/ui/message_show.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// A stand-in for the desktop's opener: records the one argument it was given and exits with
// `exitCode` (a crash for a negative one).
struct StandInOpener {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("opener"));
    QString record = dir.filePath(QStringLiteral("opened.txt"));

    explicit StandInOpener(int exitCode) {
        const QByteArray end = exitCode < 0 ? QByteArray("kill -SEGV $$\n")
                                            : "exit " + QByteArray::number(exitCode) + "\n";
        testsupport::writeBytes(path, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + record.toUtf8() +
                                          "\n" + end);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    QStringList opened() const {
        return QString::fromUtf8(testsupport::readBytes(record)).split('\n', Qt::SkipEmptyParts);
    }
};

// The opener exits with an error when no program takes the thing (xdg-open: 3 or 4), or
// crashes: the call has handed it over, and the failure is told when the opener ends.
TEST(RealShell, AFailingOpenerIsToldLater) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("read me.txt"));
    testsupport::writeBytes(file, "x");
    struct Case {
        const char* what;
        std::function<bool(platform::Shell&, platform::LaterFailure)> open;
        QString argument;
    };
    const QUrl page(QStringLiteral("https://example.com/a b?q=자료"));
    const std::vector<Case> cases = {
        {"web page", [&](platform::Shell& s, auto failed) { return s.openWebPage(page, failed); },
         page.toString(QUrl::FullyEncoded)},
        {"file", [&](platform::Shell& s, auto failed) { return s.openFile(file, failed); }, file},
        {"folder",
         [&](platform::Shell& s, auto failed) { return s.openFolder(dir.path(), failed); },
         QFileInfo(dir.path()).absoluteFilePath()},
    };
    for (const int exitCode : {3, 4, -1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(exitCode));
            StandInOpener opener(exitCode);
            platform::RealShell shell(opener.path);
            int told = 0;
            EXPECT_TRUE(c.open(shell, [&] { ++told; }));
            EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 10000));
            EXPECT_EQ(told, 1);
            EXPECT_EQ(opener.opened(), QStringList{c.argument});
        }
    }
}

// Through the real shell, a page command whose opener fails says so when the failure comes.
TEST(RealShell, AFailingOpenerIsSaidByThePageCommands) {
    StandInOpener opener(3);
    testsupport::SeamInstall<platform::Shell> shell(
        platform::setShell, std::make_unique<platform::RealShell>(opener.path));
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(platform::MsgAnswer::Ok);
    EXPECT_TRUE(platform::openWebPageOrSaySo(QUrl(QStringLiteral("https://example.com/"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.calls().empty(); }, 10000));
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("웹 브라우저를 열 수 없습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("접속 에러"));
}

// An opener that takes the thing tells nothing.
TEST(RealShell, AnOpenerThatSucceedsTellsNothing) {
    QTemporaryDir dir;
    const QString opener = dir.filePath(QStringLiteral("opener"));
    const QString record = dir.filePath(QStringLiteral("opened.txt"));
    // Takes pages under /ok, finds no program for the others.
    testsupport::writeBytes(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + record.toUtf8() +
                                        "\ncase \"$1\" in */ok) exit 0;; esac\nexit 3\n");
    QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    platform::RealShell shell(opener);
    QStringList told;
    ASSERT_TRUE(
        shell.openWebPage(QUrl(QStringLiteral("https://example.com/ok")), [&] { told << "ok"; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
    ASSERT_TRUE(shell.openWebPage(QUrl(QStringLiteral("https://example.com/none")),
                                  [&] { told << "none"; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
    EXPECT_EQ(told, QStringList{"none"});
}

// A program started with a listener is watched the same way: an error exit or a crash is
// told; one it cannot start fails at once and is never told.
TEST(RealShell, AStartedProgramThatFailsIsToldLater) {
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    if (sh.isEmpty())
        GTEST_SKIP() << "no sh program on this system";
    QTemporaryDir dir;
    platform::RealShell shell;
    for (const char* script : {"exit 3", "kill -SEGV $$"}) {
        SCOPED_TRACE(script);
        int told = 0;
        EXPECT_TRUE(shell.startProgram(sh, {"-c", script}, dir.path(), [&] { ++told; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 10000));
        EXPECT_EQ(told, 1);
    }
    int told = 0;
    EXPECT_FALSE(
        shell.startProgram(dir.filePath("no-such-program"), {}, dir.path(), [&] { ++told; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 0);
}

} // namespace
