#include "app/file_size_signal.h"
#include "common/course_list_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Runs in a child process, where the default action of SIGXFSZ would end it: with the
// signal ignored, a write past the file-size limit fails and the old file stays.
void writePastTheLimit(const QString& path) {
    std::signal(SIGXFSZ, SIG_DFL);
    app::ignoreFileSizeSignal();
    rlimit limited{};
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = 64;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
        std::_Exit(3);
    CourseListRow row;
    row.cells[1] = QString(4096, QChar(u'x'));
    const bool saved = courselistfile::save(path, {row});
    std::_Exit(saved ? 1 : 0);
}

} // namespace

TEST(FileSizeSignalDeathTest, AWritePastTheLimitFailsInsteadOfEndingTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Tavelor.fav");
    EXPECT_EXIT(writePastTheLimit(path), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFile::exists(path));
}
