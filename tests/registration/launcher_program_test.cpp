#include "common/sequential_file.h"
#include "registration/launcher.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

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

// A stand-in for the desktop's opener, first on the PATH of `environment`, records the
// address it was given in `record` and exits with `exitCode`.
struct RecordingOpener {
    QTemporaryDir work;
    QString record = QDir(work.path()).filePath(QStringLiteral("opened.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    explicit RecordingOpener(int exitCode = 0) {
        const QString opener = QDir(work.path()).filePath(QStringLiteral("xdg-open"));
        testsupport::writeBytes(opener, "#!/bin/sh\nprintf '%s' \"$1\" > " + record.toUtf8() +
                                            "\nexit " + QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("PATH"), work.path() + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
    }
    QByteArray opened() const {
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 5000))
            return "(nothing opened)";
        return testsupport::readBytes(record);
    }
};

TEST(LauncherProgram, CommunitySearchOpensTheEncodedSearchPage) {
    RecordingOpener opener;
    const auto [code, errors] = runLauncher(
        {QStringLiteral("nurimoin"), QStringLiteral("자료구조"), QStringLiteral("\"&김\"")},
        opener.work.path(), opener.environment);

    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_EQ(opener.opened(),
              QByteArray("https://nurimoin.example.com/"
                         "search?q=%EC%9E%90%EB%A3%8C%EA%B5%AC%EC%A1%B0%20%26%EA%B9%80"));
}

// The search page comes from TavelorWeb.ini in the data folder where the file names one.
TEST(LauncherProgram, CommunitySearchTakesTheSearchPageOfTheSettingsFile) {
    RecordingOpener opener;
    const QString dataFolder = QDir(opener.work.path()).filePath(QStringLiteral("Tavelor_Moraen"));
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    QByteArray web;
    for (int i = 1; i <= 8; ++i)
        web += "\"https://site.test/\"\r\n";
    testsupport::writeBytes(QDir(dataFolder).filePath(QStringLiteral("TavelorWeb.ini")),
                            web + "\"https://board.test/find\"\r\n");
    opener.environment.insert(QStringLiteral("APPDATA"), opener.work.path());

    const auto [code, errors] = runLauncher({QStringLiteral("nurimoin"), QStringLiteral("자료")},
                                            dataFolder, opener.environment);

    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_EQ(opener.opened(), QByteArray("https://board.test/find?q=%EC%9E%90%EB%A3%8C"));
}

// The opener finds no program for the page (xdg-open exits 3 or 4) or is not there at all:
// the launcher says so on its error output and ends with an error, which Tavelor, which
// started it, turns into its message.
TEST(LauncherProgram, CommunitySearchWithoutABrowserEndsWithAnError) {
    for (const int exitCode : {3, 4}) {
        SCOPED_TRACE(exitCode);
        RecordingOpener opener(exitCode);
        const auto [code, errors] =
            runLauncher({QStringLiteral("nurimoin"), QStringLiteral("자료")}, opener.work.path(),
                        opener.environment);
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(errors.contains(QStringLiteral("웹 브라우저를 열 수 없습니다.")))
            << errors.toStdString();
        EXPECT_NE(opener.opened(), QByteArray("(nothing opened)"));
    }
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

// No table, a damaged one, one past the size limit of settings files, or an endless device
// in its place: the launcher says it cannot read the table and ends.
TEST(LauncherProgram, HotKeysWithoutAReadableTableSaySoAndEnd) {
    struct Case {
        const char* what;
        std::optional<QByteArray> content; // nullopt: a link to /dev/zero
    };
    const std::vector<Case> cases = {
        {"no table", QByteArray()},
        {"junk after the count", testsupport::literalBytes("1\0junk\r\nCSE2010 01\r\n")},
        {"too large", " 1 \r\nCSE2010 01\r\n" + QByteArray(MaxSettingsFileBytes, '\n')},
        {"endless", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir work;
        const QString table = QDir(work.path()).filePath(QStringLiteral("time.ini"));
        if (!c.content)
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), table));
        else if (!c.content->isEmpty())
            testsupport::writeBytes(table, *c.content);
        const auto [code, errors] = runLauncher({QStringLiteral("anfang")}, work.path(),
                                                QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(errors.contains(QStringLiteral("단축키 표(time.ini)를 읽을 수 없습니다")))
            << errors.toStdString();
    }
}

} // namespace

#endif
