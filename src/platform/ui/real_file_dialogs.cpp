/*
 * Runs open, save and folder dialogs on QFileDialog and turns the program's requests and filters
 * into Qt's terms. Open and save share run: it picks the start folder, sets up the dialog with
 * prepareFileDialog, and returns the file together with the 1-based index that chosenFilterIndex
 * gives for its filter. The folder of the last file chosen is remembered for the rest of the run.
 */
#include "platform/ui/real_file_dialogs.h"

#include <QApplication>
#include <QFileInfo>

namespace platform {
namespace {

// Qt reads the patterns from the last parentheses of a filter; the description keeps its
// own text because the dialog is told to hide those details.
QString qtFilter(const FileFilter& filter) {
    // For example, "Text files" with "*.txt" and "*.*" gives "Text files (*.txt *)", and with no
    // patterns gives "Text files (*)".
    QStringList patterns;
    for (const QString& pattern : filter.patterns)
        patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return filter.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

// The folder of the last file chosen in this run, where a dialog without a folder of its own
// opens.
QString& lastFolder() {
    static QString folder;
    return folder;
}

std::optional<FileChoice> run(FileDialogRequest request, QFileDialog::AcceptMode mode) {
    // A request without a folder starts from the last chosen folder, or an empty one before any
    // file has been chosen.
    request.initialDir =
        dialogStartFolder(request.initialDir.isEmpty() ? lastFolder() : request.initialDir);
    QFileDialog dialog(QApplication::activeWindow());
    prepareFileDialog(dialog, request, mode);
    // Cancelling, or accepting with nothing selected, gives no choice and leaves the last folder
    // as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    lastFolder() = QFileInfo(chosen).absolutePath();
    return FileChoice{chosen, chosenFilterIndex(dialog)};
}

} // namespace

void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                       QFileDialog::AcceptMode mode) {
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (mode == QFileDialog::AcceptOpen) {
        // An open dialog accepts a name of a file that does not exist only when the request allows
        // it.
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The overwrite question is suppressed exactly when the request asks for no prompt.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    }
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);

    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters.append(qtFilter(filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1; an index out of range, such as 0, or 5 with three filters,
        // selects the first filter.
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

int chosenFilterIndex(const QFileDialog& dialog) {
    // With the details hidden, Qt's own dialog names the filter by its description only.
    const QString selected = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters[i];
        // A filter matches when it equals the selection or when its text before the last " ("
        // does, so "Text files" matches "Text files (*.txt)"; with no match the result is 1.
        if (filter == selected || filter.left(filter.lastIndexOf(QLatin1String(" ("))) == selected)
            return int(i) + 1;
    }
    return 1;
}

std::optional<FileChoice> RealFileDialogs::open(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> RealFileDialogs::save(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptSave);
}

std::optional<QString> RealFileDialogs::pickFolder(const QString& instruction,
                                                   const QString& startFolder) {
    QFileDialog dialog(QApplication::activeWindow(), instruction, dialogStartFolder(startFolder));
    // Directory mode makes the choice a folder, and ShowDirsOnly hides files from the list.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace platform
