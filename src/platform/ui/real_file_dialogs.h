#pragma once

#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace platform {

// Open, save and folder dialogs on QFileDialog, modal to the active window.
class RealFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> open(const FileDialogRequest& request) override;
    std::optional<FileChoice> save(const FileDialogRequest& request) override;
    std::optional<QString> pickFolder(const QString& instruction,
                                      const QString& startFolder) override;
};

// Sets `dialog` up for the request; apart from showing it, so that it can be checked.
void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                       QFileDialog::AcceptMode mode);
// The 1-based number of the filter selected in the dialog.
int chosenFilterIndex(const QFileDialog& dialog);

} // namespace platform
