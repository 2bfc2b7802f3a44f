#include "documents/export_file.h"

#include "common/atomic_write.h"
#include "documents/document_texts.h"
#include "documents/export_texts.h"
#include "platform/message_box.h"

#include <QFileInfo>

namespace exportfile {

ExportDialog::ExportDialog(const QString& title, const QString& barSeparatedFilters) {
    request_.title = title;
    request_.filters = platform::FileFilter::parseList(barSeparatedFilters);
    request_.overwritePrompt = true;
}

std::optional<platform::FileChoice> ExportDialog::ask() {
    std::optional<platform::FileChoice> chosen = platform::fileDialogs().save(request_);
    if (chosen) {
        request_.initialDir = QFileInfo(chosen->path).absolutePath();
        request_.filterIndex = chosen->filterIndex;
    }
    return chosen;
}

void showNotSaved(const QString& path, const QString& why) {
    platform::msgBox(fileNotSavedText(path, why), platform::MsgIcon::Exclamation,
                     documenttexts::FileErrorTitle);
}

bool write(const QString& path, const QByteArray& bytes) {
    QString why;
    if (writeFileAtomically(path, bytes, &why))
        return true;
    showNotSaved(path, why);
    return false;
}

} // namespace exportfile
