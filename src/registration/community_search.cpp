#include "registration/community_search.h"

namespace registration {

QUrl communitySearchUrl(const QUrl& searchPage, const QString& words) {
    QString cleaned = words;
    cleaned.remove(QLatin1Char('"'));
    QUrl url(searchPage);
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(cleaned)),
                 QUrl::StrictMode);
    return url;
}

} // namespace registration
