#include "import/converter_handshake.h"

#include "common/data_folder.h"
#include "import/page_files.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace import {
namespace {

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
    if (auto failure = startConverter(datafile))
        return failure;
    const PageFiles files = pageFiles(datafile);

    QEventLoop loop;
    QTimer look;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (QFileInfo::exists(files.converted))
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!QFileInfo::exists(files.converted)) {
        look.start(200);
        deadline.start(wait);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!QFileInfo::exists(files.converted))
        return converterTimedOut();
    QFile::remove(files.byproduct);
    return std::nullopt;
}

} // namespace import
