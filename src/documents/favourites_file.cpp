#include "documents/favourites_file.h"

#include "common/course_list_file.h"
#include "common/data_folder.h"
#include "documents/document_texts.h"
#include "platform/message_box.h"

namespace documents {

QString favouritesFilePath() {
    return datafolder::file(QStringLiteral("Tavelor.fav"));
}

bool saveFavouritesFile(const QList<CourseListRow>& rows, const QString& path) {
    if (rows.isEmpty())
        return true;
    QString error;
    if (courselistfile::save(path, rows, &error))
        return true;
    platform::msgBox(error, platform::MsgIcon::Exclamation, documenttexts::FileErrorTitle);
    return false;
}

} // namespace documents
