#include "documents/export_file.h"
#include "documents/export_texts.h"
#include "documents/jpeg_file.h"
#include "documents/ui/export_commands.h"
#include "documents/ui/timetable_picture.h"
#include "platform/ui/message_show.h"

namespace exportcommands {

// The picture is drawn before the dialog opens: it shows the timetable as it was when the
// command was given.
void savePicture(QWidget& surface, const QList<QWidget*>& leftOut) {
    const QImage picture = timetablepicture::render(surface, leftOut);
    static exportfile::ExportDialog dialog(exporttexts::PictureTitle, exporttexts::PictureFilter);
    const std::optional<platform::FileChoice> chosen = dialog.ask(platform::show);
    if (!chosen)
        return;
    QString why;
    if (!writeJpegFile(picture, chosen->path, &why)) {
        platform::show(exportfile::notSavedMessage(chosen->path, why));
        return;
    }
    platform::show(exportfile::savedMessage(exporttexts::PictureSaved,
                                            exporttexts::PictureSavedTitle, chosen->path));
}

} // namespace exportcommands
