// AConvert <page>: converts the course page saved as <page> in the working folder into
// "A<page>" beside it, one element a line (see import/page_converter.h). The output is
// written under another name and renamed into place, so its presence means it is whole;
// the rename replaces whatever stands at the name, a link included, and never writes
// where a link points.
// Exit status: 0 converted, 1 wrong arguments, 2 page unreadable or too large, 3 output
// not written.

#include "import/page_converter.h"
#include "import/page_files.h"
#include "import/page_lines.h"

#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace {

bool writeBesideAndRename(const QString& name, const QByteArray& bytes) {
    QTemporaryFile out(name + QStringLiteral(".XXXXXX"));
    if (!out.open() || out.write(bytes) != bytes.size() || !out.flush())
        return false;
    out.close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(out.fileName().toStdU16String()),
                            std::filesystem::path(name.toStdU16String()), error);
    if (error)
        return false;
    out.setAutoRemove(false);
    return true;
}

} // namespace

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

    return writeBesideAndRename(QLatin1Char('A') + name, *converted) ? 0 : 3;
}
