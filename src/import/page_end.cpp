#include "import/page_end.h"

#include "import/page_converter.h"

#include <QRegularExpression>
#include <algorithm>

namespace import {
namespace {

// A line feed left inside a line does not hide a marker.
bool holds(const QString& line, const QString& marker) {
    return withoutLineFeeds(line).contains(marker);
}

} // namespace

QString withoutLineFeeds(const QString& line) {
    return QString(line).remove(QLatin1Char('\n'));
}

bool endsListPage(const QString& line) {
    return holds(line, QStringLiteral("list_count"));
}

bool endsLiberalArtsPage(const QString& line) {
    return holds(line, QStringLiteral("</td></tr></table>"));
}

bool endsHtmlPage(const QString& line) {
    // The converter writes a tag on a line of its own, as written.
    static const QRegularExpression closingTag(QStringLiteral("^</html\\s*>"),
                                               QRegularExpression::CaseInsensitiveOption);
    return closingTag.match(line).hasMatch();
}

bool hasItsEnd(const QByteArray& page, PageEnd end) {
    const QStringList lines = convertPageBytes(page);
    return std::any_of(lines.begin(), lines.end(), end);
}

} // namespace import
