/*
 * Tests delivering and starting the launcher program. deliverLauncher copies the built executable
 * into the data folder only when its bytes differ, and keeps the present copy when there is no
 * build. startLauncher, through the real shell, runs the delivered file with its arguments as a
 * list and the data folder as its working folder.
 */
#include "common/data_folder.h"
#include "platform/real_shell.h"
#include "registration/launcher.h"
#include "support/answer_queue.h"
#include "support/data_folder_scope.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LauncherDelivery, CopiesTheBuiltLauncherExecutableAndOnlyWhenItDiffers) {
    testsupport::DataFolderScope folder;
    QTemporaryDir build;
    const QString built = QDir(build.path()).filePath(registration::launcherFileName());
    testsupport::writeBytes(built, "first build");

    ASSERT_TRUE(registration::deliverLauncher(built, datafolder::path()));
    EXPECT_EQ(testsupport::readBytes(registration::launcherPath()), QByteArray("first build"));
    EXPECT_TRUE(QFileInfo(registration::launcherPath()).isExecutable());
    const QDateTime delivered = QFileInfo(registration::launcherPath()).lastModified();

    ASSERT_TRUE(registration::deliverLauncher(built, datafolder::path()));
    // An unchanged modification time shows that a second delivery of the same bytes does not
    // rewrite the file.
    EXPECT_EQ(QFileInfo(registration::launcherPath()).lastModified(), delivered);

    testsupport::writeBytes(built, "second build");
    ASSERT_TRUE(registration::deliverLauncher(built, datafolder::path()));
    EXPECT_EQ(testsupport::readBytes(registration::launcherPath()), QByteArray("second build"));
    // The copy leaves no temporary or backup file in the data folder.
    EXPECT_EQ(QDir(datafolder::path()).entryList(QDir::Files),
              QStringList{registration::launcherFileName()})
        << "nothing left beside it";
}

TEST(LauncherDelivery, WithoutABuiltLauncherKeepsTheOneThere) {
    testsupport::DataFolderScope folder;
    testsupport::writeBytes(registration::launcherPath(), "delivered before");
    EXPECT_FALSE(registration::deliverLauncher(folder.file(QStringLiteral("no-such-build")),
                                               datafolder::path()));
    EXPECT_EQ(testsupport::readBytes(registration::launcherPath()), QByteArray("delivered before"));
}

TEST(LauncherDelivery, TheProgramIsBuiltBesideTheTests) {
    EXPECT_TRUE(QFileInfo(registration::builtLauncherPath()).isExecutable());
}

// A stand-in launcher records its arguments and working folder: the real shell starts it
// with an argument list, in the data folder.
TEST(LauncherStart, StartsTheDataFolderLauncherWithItsArgumentsInTheDataFolder) {
    testsupport::DataFolderScope folder;
    testsupport::SeamInstall<platform::Shell> shell(platform::setShell,
                                                    std::make_unique<platform::RealShell>());
    const QString record = folder.file(QStringLiteral("started.txt"));
    // The script writes its record to a .part file and then renames it. Once the record exists it
    // is complete, so the wait below never reads half a file.
    testsupport::writeBytes(registration::launcherPath(),
                            "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > " +
                                record.toUtf8() + ".part && mv " + record.toUtf8() + ".part " +
                                record.toUtf8() + "\n");
    QFile::setPermissions(registration::launcherPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The semicolon and rm stay inside one bracketed argument. This shows the argument reaches the
    // program whole, not parsed by a command shell.
    EXPECT_EQ(registration::startLauncher(
                  {QStringLiteral("nurimoin"), QStringLiteral("자료 구조; rm -rf x")}),
              registration::LauncherStart::Started);

    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 5000));
    const QStringList lines = QString::fromUtf8(testsupport::readBytes(record))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Both sides are canonicalised because pwd may report a resolved path that differs from the
    // temporary folder's path.
    EXPECT_EQ(QDir(lines.at(0)).canonicalPath(), QDir(datafolder::path()).canonicalPath());
    EXPECT_EQ(lines.at(1), QStringLiteral("[nurimoin]"));
    EXPECT_EQ(lines.at(2), QStringLiteral("[자료 구조; rm -rf x]"));
}

} // namespace
