#include "documents/export_file.h"
#include "documents/export_texts.h"
#include "documents/jpeg_file.h"
#include "documents/ui/export_commands.h"
#include "documents/ui/timetable_picture.h"

namespace exportcommands {

// The picture is drawn before the dialog opens: it shows the timetable as it was when the
// command was given.
void savePicture(QWidget& surface, const QList<QWidget*>& leftOut) {
    const QImage picture = timetablepicture::render(surface, leftOut);
    static exportfile::ExportDialog dialog(exporttexts::PictureTitle, exporttexts::PictureFilter);
    const std::optional<platform::FileChoice> chosen = dialog.ask();
    if (!chosen)
        return;
    QString why;
    if (!writeJpegFile(picture, chosen->path, &why)) {
        exportfile::showNotSaved(chosen->path, why);
        return;
    }
    exportfile::showSaved(exporttexts::PictureSaved, exporttexts::PictureSavedTitle, chosen->path);
}

} // namespace exportcommands
