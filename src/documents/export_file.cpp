#include "documents/export_file.h"

#include "common/atomic_write.h"
#include "documents/document_texts.h"
#include "documents/export_texts.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace exportfile {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The extension of the file type's first pattern; none for a type of every file.
QString extensionOf(const platform::FileFilter& type) {
    const QString pattern = type.patterns.value(0);
    if (!pattern.startsWith(QLatin1String("*.")))
        return {};
    const QString extension = pattern.mid(2);
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?'))
        return {};
    return extension;
}

// Calendar programs and picture dialogs go by the extension: a name without one gets the
// type's. A name that ends in a dot has an empty one.
QString withExtension(const QString& path, const platform::FileFilter& type) {
    const QString extension = extensionOf(type);
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(u'.') ? path + extension : path + u'.' + extension;
}

bool replaceConfirmed(const QString& path) {
    return platform::messageBoxes().show(
               exporttexts::ReplaceQuestion.arg(QDir::toNativeSeparators(path)), MsgButtons::YesNo,
               MsgIcon::Exclamation, exporttexts::ReplaceTitle) == MsgAnswer::Yes;
}

} // namespace

// The replace question is asked here, about the name the file gets, rather than by the
// dialog about the name typed.
ExportDialog::ExportDialog(const QString& title, const QString& barSeparatedFilters) {
    request_.title = title;
    request_.filters = platform::FileFilter::parseList(barSeparatedFilters);
    request_.overwritePrompt = false;
}

std::optional<platform::FileChoice> ExportDialog::ask() {
    platform::FileDialogRequest request = request_;
    for (;;) {
        std::optional<platform::FileChoice> chosen = platform::fileDialogs().save(request);
        if (!chosen)
            return std::nullopt;
        chosen->path = withExtension(chosen->path, request.filters.value(chosen->filterIndex - 1));
        const QFileInfo file(chosen->path);
        request_.initialDir = file.absolutePath();
        request_.filterIndex = chosen->filterIndex;
        if (!file.isFile() || replaceConfirmed(chosen->path))
            return chosen;
        request = request_;
        request.fileName = file.fileName();
    }
}

void showSaved(const QString& text, const QString& title, const QString& path) {
    platform::msgBox(text + QStringLiteral("\r\n\r\n") +
                         exporttexts::SavedFile.arg(QDir::toNativeSeparators(path)),
                     MsgIcon::Information, title);
}

void showNotSaved(const QString& path, const QString& why) {
    platform::msgBox(fileNotSavedText(path, why), MsgIcon::Exclamation,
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
