/*
 * Whole-file reads and writes for tests.
 */
#include "file_bytes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT here returns only from this helper, so the calling test keeps running after the
    // failure is recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace testsupport
