#include "import/converter_handshake.h"

#include "common/data_folder.h"
#include "import/page_files.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <memory>

namespace import {
namespace {

// How often the wait looks for the converted page and for the converter's end.
constexpr std::chrono::milliseconds LookInterval{200};

QString programName() {
#ifdef Q_OS_WIN
    return QStringLiteral("AConvert.exe");
#else
    return QStringLiteral("AConvert");
#endif
}

} // namespace

QString converterProgram() {
    const QStringList places = {
        QDir(QCoreApplication::applicationDirPath()).filePath(programName()),
        datafolder::file(programName())};
    for (const QString& place : places) {
        const QFileInfo info(place);
        if (info.isFile() && info.isExecutable())
            return place;
    }
    return {};
}

std::optional<ImportMessage> startConverter(const QString& datafile) {
    const QString program = converterProgram();
    if (program.isEmpty() ||
        !platform::shell().startProgram(program, {datafile}, datafolder::path()))
        return converterMissing();
    return std::nullopt;
}

std::optional<ImportMessage> runConverterHandshake(const QString& datafile,
                                                   std::chrono::milliseconds wait) {
    const QString program = converterProgram();
    const std::unique_ptr<platform::WatchedProgram> converter =
        program.isEmpty() ? nullptr
                          : platform::shell().runProgram(program, {datafile}, datafolder::path());
    if (!converter)
        return converterMissing();
    const PageFiles files = pageFiles(datafile);
    auto converted = [&] { return QFileInfo(files.converted).isFile(); };

    // The converter renames its page into place when it is whole, so the page's presence
    // ends the wait; so does the converter's end, with or without its page.
    QEventLoop loop;
    QTimer look;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (converted() || converter->exitCode())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!converted() && !converter->exitCode()) {
        look.start(LookInterval);
        deadline.start(wait);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (converted()) {
        QFile::remove(files.byproduct);
        return std::nullopt;
    }
    const bool ended = converter->exitCode().has_value();
    if (!ended) {
        // Given up on, it must not leave a page behind that a later step could take for
        // this one.
        converter->end();
        QFile::remove(files.converted);
    }
    QFile::remove(files.byproduct);
    return ended ? converterFailed() : converterTimedOut();
}

} // namespace import
