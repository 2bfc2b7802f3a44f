/*
 * Reads a code page 949 file under a size cap and splits its decoded text into lines at CR LF or
 * at a lone CR.
 */
#include "import/page_lines.h"

#include "common/cp949.h"
#include "common/regular_file.h"

#include <QFile>

namespace import {

QStringList splitPageLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        // For "a\r\nb" the CR at 1 yields "a", i steps onto the LF, and the next line starts at 3,
        // so "b" is the second line.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

std::optional<QStringList> readPageLines(const QString& path) {
    QFile file(path);
    if (openRegularFile(file) != FileOpening::Opened || file.size() > MaxPageBytes)
        return std::nullopt;
    // Reading one byte past the cap catches a file that grew after its size was checked.
    const QByteArray bytes = file.read(MaxPageBytes + 1);
    if (bytes.size() > MaxPageBytes)
        return std::nullopt;
    const auto text = cp949::decode(bytes);
    if (!text)
        return std::nullopt;
    return splitPageLines(*text);
}

} // namespace import
