#include "import/html_to_plain_text.h"

#include <QRegularExpression>

namespace import {

QString HtmlToPlainText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The ASCII white space only: a non-breaking space is text, not a separator.
    static const QRegularExpression space(QStringLiteral("[ \\t\\n\\r\\f\\v]+"));

    QString text = html;
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
    text.remove(tag);
    text.replace(space, QStringLiteral(" "));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return text;
}

} // namespace import
