#pragma once

#include "common/web_links.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The links menu "링크(&N)": fixed indices with gaps, each a web page; index 0 has no item
// and opens the clock synchroniser for whoever calls it.
namespace app {

inline constexpr int ClockSyncLinkIndex = 0;

struct LinkItem {
    int index = 0;
    QString caption; // "-" for a separator
    QUrl page;       // empty for a separator
};

QList<LinkItem> linksMenu(const weblinks::WebLinks& links);
// The page of item `index`; nothing for a separator, index 0 or an index without an item.
std::optional<QUrl> linksMenuPage(int index, const weblinks::WebLinks& links);

} // namespace app
