/*
 * Encodes the page as a JPEG of quality 100 in memory, then hands the bytes to an atomic file
 * write, so a failed encoding never touches the file on disk.
 */
#include "documents/ui/print_page_picture.h"

#include "common/atomic_write.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

namespace printpage {

bool savePagePicture(const QImage& page, const QString& path, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    QString why;
    if (!writer.write(page))
        why = writer.errorString();
    else if (writeFileAtomically(path, bytes, &why))
        return true;
    // Both failures end here, with the path in the platform's own separators, followed by the
    // encoder's or the writer's reason.
    if (error) {
        *error = QStringLiteral("%1 파일을 저장하지 못했습니다. %2")
                     .arg(QDir::toNativeSeparators(path), why);
    }
    return false;
}

} // namespace printpage
