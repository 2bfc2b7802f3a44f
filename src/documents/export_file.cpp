#include "documents/export_file.h"

#include "common/atomic_write.h"
#include "documents/document_texts.h"
#include "documents/export_texts.h"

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

platform::Message replaceQuestion(const QString& path) {
    return {exporttexts::ReplaceQuestion.arg(QDir::toNativeSeparators(path)),
            exporttexts::ReplaceTitle, MsgIcon::Exclamation, MsgButtons::YesNo};
}

} // namespace

// The replace question is asked here, about the name the file gets, rather than by the
// dialog about the name typed.
ExportDialog::ExportDialog(const QString& title, const QString& barSeparatedFilters) {
    request_.title = title;
    request_.filters = platform::FileFilter::parseList(barSeparatedFilters);
    request_.overwritePrompt = false;
}

std::optional<platform::FileChoice> ExportDialog::ask(const platform::MessageSink& ask) {
    platform::FileDialogRequest request = request_;
    for (;;) {
        std::optional<platform::FileChoice> chosen = platform::fileDialogs().save(request);
        if (!chosen)
            return std::nullopt;
        chosen->path = withExtension(chosen->path, request.filters.value(chosen->filterIndex - 1));
        const QFileInfo file(chosen->path);
        request_.initialDir = file.absolutePath();
        request_.filterIndex = chosen->filterIndex;
        if (!file.isFile() || ask(replaceQuestion(chosen->path)) == MsgAnswer::Yes)
            return chosen;
        request = request_;
        request.fileName = file.fileName();
    }
}

platform::Message savedMessage(const QString& text, const QString& title, const QString& path) {
    return {text + QStringLiteral("\r\n\r\n") +
                exporttexts::SavedFile.arg(QDir::toNativeSeparators(path)),
            title, MsgIcon::Information};
}

platform::Message notSavedMessage(const QString& path, const QString& why) {
    return {fileNotSavedText(path, why), documenttexts::FileErrorTitle};
}

bool write(const QString& path, const QByteArray& bytes, const platform::MessageSink& tell) {
    QString why;
    if (writeFileAtomically(path, bytes, &why))
        return true;
    tell(notSavedMessage(path, why));
    return false;
}

} // namespace exportfile
