// AConvert <page>: converts the course page saved as <page> in the working folder into
// "A<page>" beside it, one element a line (see import/page_converter.h). The output is
// written under another name and renamed into place, so its presence means it is whole.
// Exit status: 0 converted, 1 wrong arguments, 2 page unreadable or too large, 3 output
// not written.

#include "import/page_converter.h"
#include "import/page_files.h"
#include "import/page_lines.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 2)
        return 1;
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (!import::isBarePageName(name))
        return 1;

    QFile page(name);
    if (!page.open(QIODevice::ReadOnly) || page.size() > import::MaxPageBytes)
        return 2;
    const auto converted = import::convertPage(page.read(import::MaxPageBytes + 1));
    if (!converted)
        return 2;

    QSaveFile out(QLatin1Char('A') + name);
    if (!out.open(QIODevice::WriteOnly) || out.write(*converted) != converted->size() ||
        !out.commit())
        return 3;
    return 0;
}
