#include "registration/community_search.h"

#include "common/web_links.h"

namespace registration {

QUrl communitySearchUrl(const QString& words) {
    QString cleaned = words;
    cleaned.remove(QLatin1Char('"'));
    QUrl url(weblinks::CommunitySearchAddress);
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(cleaned)),
                 QUrl::StrictMode);
    return url;
}

} // namespace registration
