#pragma once

#include <QString>
#include <QUrl>

namespace registration {

// The community site's search page for these words: the words (double quotes removed)
// percent-encoded into the query "q" of `searchPage` (WebLinks::communitySearch).
QUrl communitySearchUrl(const QUrl& searchPage, const QString& words);

} // namespace registration
