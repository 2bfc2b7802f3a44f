/*
 * Exports the course list rows as a text file or to the clipboard, and both commands first refuse
 * an empty list with an input-error box. Saving builds the file text and checks that it encodes in
 * CP949 before asking for a path. It then writes the encoded bytes through the shared export
 * writer, which reports the result itself.
 */
#include "common/cp949.h"
#include "documents/document_texts.h"
#include "documents/export_file.h"
#include "documents/export_text_list.h"
#include "documents/export_texts.h"
#include "documents/ui/export_commands.h"
#include "platform/message_box.h"
#include "platform/ui/message_show.h"

#include <QClipboard>
#include <QGuiApplication>

namespace exportcommands {
namespace {

using platform::MsgIcon;

// True when the caller must stop, because an empty list has been refused with a message; false,
// with nothing shown, otherwise.
bool refuseEmpty(const QList<CourseListRow>& rows) {
    if (!rows.isEmpty())
        return false;
    platform::msgBox(documenttexts::NothingToSave, MsgIcon::Exclamation,
                     documenttexts::InputErrorTitle);
    return true;
}

} // namespace

void saveTextList(const QList<CourseListRow>& rows) {
    if (refuseEmpty(rows))
        return;
    const QString text = textlist::fileText(rows);
    // Told before the dialog, so the student never picks a file that cannot be written.
    if (const std::optional<QString> bad = textlist::firstCharacterWithoutCp949(text)) {
        platform::msgBox(exporttexts::TextListBadCharacter.arg(*bad), MsgIcon::Exclamation,
                         documenttexts::FileErrorTitle);
        return;
    }
    // Static, so it is built on the first save and reused by every later one.
    static exportfile::ExportDialog dialog(exporttexts::TextListTitle, exporttexts::TextListFilter);
    const std::optional<platform::FileChoice> chosen = dialog.ask(platform::show);
    if (!chosen)
        return;
    // The character check above is what lets the encoding be dereferenced here without a test.
    exportfile::write(chosen->path, *cp949::encode(text), platform::show);
}

void copyTextListToClipboard(const QList<CourseListRow>& rows) {
    if (refuseEmpty(rows))
        return;
    QGuiApplication::clipboard()->setText(textlist::clipboardText(rows));
    platform::msgBox(exporttexts::ClipboardDone, MsgIcon::Information, exporttexts::ClipboardTitle);
}

} // namespace exportcommands
