/*
 * Checks that a page name stands for a single file, and maps it to the data-folder paths of the
 * page, its converted text and the converter's by-product.
 */
#include "import/page_files.h"

#include "common/data_folder.h"

namespace import {

bool isBarePageName(const QString& datafile) {
    // A NUL character is refused as well.
    return !datafile.isEmpty() && !datafile.contains(QLatin1Char('/')) &&
           !datafile.contains(QLatin1Char('\\')) && datafile != QStringLiteral(".") &&
           datafile != QStringLiteral("..") && !datafile.contains(QChar(0));
}

PageFiles pageFiles(const QString& datafile) {
    return {datafolder::file(datafile), datafolder::file(QLatin1Char('A') + datafile),
            datafolder::file(QLatin1Char('O') + datafile)};
}

} // namespace import
