#pragma once

#include "common/course_record.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace catalogtest {

// A course row with the given number, name, area and cells; the other fields blank.
CourseRecord course(const QString& num, const QString& name = QStringLiteral("강의"),
                    const QString& area = QStringLiteral("교직"),
                    const QString& cells = QStringLiteral("null"));

// Writes a catalog with both tables and exactly these rows and load records (as stored,
// no coding applied). A null QString is stored as Null.
void writeCatalogFile(const QString& path, const std::vector<CourseRecord>& courses,
                      const QStringList& logTexts);

using testsupport::readBytes;
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace catalogtest
