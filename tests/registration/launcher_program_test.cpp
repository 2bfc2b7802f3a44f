#include "registration/launcher.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

namespace {

// The built launcher, run in `folder` with this environment; its exit code and error output.
std::pair<int, QString> runLauncher(const QStringList& arguments, const QString& folder,
                                    const QProcessEnvironment& environment) {
    QProcess launcher;
    QProcessEnvironment withoutBoxes = environment;
    // A message box of the launcher would wait for a click no test gives.
    withoutBoxes.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    launcher.setProcessEnvironment(withoutBoxes);
    launcher.setWorkingDirectory(folder);
    launcher.start(registration::builtLauncherPath(), arguments);
    if (!launcher.waitForFinished(15000)) {
        launcher.kill();
        launcher.waitForFinished();
        return {-1, QStringLiteral("did not end")};
    }
    return {launcher.exitCode(), QString::fromLocal8Bit(launcher.readAllStandardError())};
}

TEST(LauncherProgram, CommunitySearchOpensTheEncodedSearchPage) {
    QTemporaryDir work;
    const QString record = QDir(work.path()).filePath(QStringLiteral("opened.txt"));
    // A stand-in for the desktop's opener records the address it was given.
    const QString opener = QDir(work.path()).filePath(QStringLiteral("xdg-open"));
    testsupport::writeBytes(opener, "#!/bin/sh\nprintf '%s' \"$1\" > " + record.toUtf8() + "\n");
    QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       work.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

    const auto [code, errors] = runLauncher(
        {QStringLiteral("nurimoin"), QStringLiteral("자료구조"), QStringLiteral("\"&김\"")},
        work.path(), environment);

    EXPECT_EQ(code, 0) << errors.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 5000));
    EXPECT_EQ(testsupport::readBytes(record),
              QByteArray("https://nurimoin.example.com/"
                         "search?q=%EC%9E%90%EB%A3%8C%EA%B5%AC%EC%A1%B0%20%26%EA%B9%80"));
}

TEST(LauncherProgram, HotKeysWithoutAnX11DisplaySaySoAndEnd) {
    QTemporaryDir work;
    testsupport::writeBytes(QDir(work.path()).filePath(QStringLiteral("time.ini")),
                            " 1 \r\nCSE2010 01\r\n");
    struct Case {
        const char* what;
        QStringList set;
    };
    const std::vector<Case> cases = {
        {"no display", {}},
        {"Wayland", {QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY=:0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const QString& pair : c.set)
            environment.insert(pair.section(QLatin1Char('='), 0, 0),
                               pair.section(QLatin1Char('='), 1));

        const auto [code, errors] =
            runLauncher({QStringLiteral("anfang")}, work.path(), environment);

        EXPECT_EQ(code, 1);
        EXPECT_TRUE(errors.contains(QStringLiteral("전역 단축키를 쓸 수 없습니다")))
            << errors.toStdString();
    }
}

TEST(LauncherProgram, HotKeysWithoutATableSaySoAndEnd) {
    QTemporaryDir work;
    const auto [code, errors] = runLauncher({QStringLiteral("anfang")}, work.path(),
                                            QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("time.ini"))) << errors.toStdString();
}

} // namespace

#endif
