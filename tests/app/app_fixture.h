#pragma once

#include "support/data_folder_scope.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

namespace apptest {

using testsupport::DataFolderScope;

struct LoadRecord {
    QString log;
    QString logtime;
};

// Writes a catalog with both tables, no courses and these load records in table order.
void writeCatalog(const QString& path, const std::vector<LoadRecord>& records);
// The same as the installed catalog `Tavelor.mdb`.
void writeInstalledCatalog(const std::vector<LoadRecord>& records);

// A load record of the first semester of 2014 of the non-engineering track.
LoadRecord recordLoadedOn(const QString& logtime);

} // namespace apptest
