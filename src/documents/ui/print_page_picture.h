#pragma once

#include <QImage>
#include <QString>

namespace printpage {

// Writes the page as a JPEG file of the best quality, beside and renamed into place. On
// failure `error` gets the message to show.
bool savePagePicture(const QImage& page, const QString& path, QString* error);

} // namespace printpage
