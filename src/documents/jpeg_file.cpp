/*
 * Encodes the image as JPEG at quality 100 into the device that writeFileAtomically hands the
 * callback; an encoder failure returns false with the writer's error string.
 */
#include "documents/jpeg_file.h"

#include "common/atomic_write.h"

#include <QImageWriter>

bool writeJpegFile(const QImage& image, const QString& path, QString* why) {
    return writeFileAtomically(
        path,
        [&image](QIODevice& file, QString* error) {
            QImageWriter writer(&file, "jpeg");
            writer.setQuality(100);
            if (writer.write(image))
                return true;
            *error = writer.errorString();
            return false;
        },
        why);
}
