#include "import/html_to_plain_text.h"

#include <QRegularExpression>

namespace import {

QString HtmlToPlainText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The six ASCII white-space characters only: a non-breaking space, the ideographic
    // space and the Unicode line breaks are text, not separators. The vertical tab is
    // written as its code, as "\\v" means every vertical break to the expression engine.
    static const QRegularExpression space(QStringLiteral("[ \\t\\n\\r\\f\\x0B]+"));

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
