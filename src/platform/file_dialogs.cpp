/*
 * Holds the file dialogs in use in a seam slot paired with NoFileDialogs, whose methods do not
 * show anything: they hand a description naming the dialog to refuseUninstalled. Alongside the
 * slot it parses bar-separated filter lists and picks the folder a dialog starts in.
 */
#include "platform/file_dialogs.h"

#include "platform/seam_slot.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

class NoFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> open(const FileDialogRequest& request) override {
        refuseUninstalled("open dialog \"" + request.title.toStdString() + "\"");
    }
    std::optional<FileChoice> save(const FileDialogRequest& request) override {
        refuseUninstalled("save dialog \"" + request.title.toStdString() + "\"");
    }
    std::optional<QString> pickFolder(const QString& instruction, const QString&) override {
        refuseUninstalled("folder picker \"" + instruction.toStdString() + "\"");
    }
};

using Slot = SeamSlot<FileDialogs, NoFileDialogs>;

} // namespace

QList<FileFilter> FileFilter::parseList(const QString& barSeparated) {
    const QStringList parts = barSeparated.split(QLatin1Char('|'));
    QList<FileFilter> filters;
    // Reads the parts in description/pattern pairs, so a trailing description without patterns is
    // dropped: "Text|*.txt|All" gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter{parts[i].trimmed(), {}};
        // SkipEmptyParts drops the empty piece of ";;", and the trimmed test drops a
        // whitespace-only one such as "; ;"; "*.htm; *.html" gives "*.htm" and "*.html". An entry
        // left with no patterns is still appended.
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!pattern.trimmed().isEmpty())
                filter.patterns.append(pattern.trimmed());
        }
        filters.append(filter);
    }
    return filters;
}

QString dialogStartFolder(const QString& wanted) {
    // Tries the wanted folder, then the documents location, which may be empty; an empty candidate
    // is skipped before it is looked up on disk.
    for (const QString& folder :
         {wanted, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

FileDialogs& fileDialogs() {
    return Slot::get();
}

std::unique_ptr<FileDialogs> setFileDialogs(std::unique_ptr<FileDialogs> dialogs) {
    return Slot::replace(std::move(dialogs));
}

} // namespace platform
