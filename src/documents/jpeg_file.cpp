#include "documents/jpeg_file.h"

#include <QImageWriter>
#include <QSaveFile>

bool writeJpegFile(const QImage& image, const QString& path, QString* why) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(100);
    // The encoder's own error and a failed final flush both keep the file from being renamed
    // into place.
    if (!writer.write(image) || !file.flush()) {
        if (why)
            *why = writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}
