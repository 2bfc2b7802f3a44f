/*
 * Builds the links menu from the configured web pages, keeping each item's fixed index.
 * linksMenuPage rebuilds that list on every call and returns the page of the first item with the
 * index. Separators have an empty page, so they and any missing index give nothing.
 */
#include "app/links_menu.h"

namespace app {

QList<LinkItem> linksMenu(const weblinks::WebLinks& links) {
    const QString separator = QStringLiteral("-");
    return {
        {2, QStringLiteral("누리모대학교"), links.university},
        {3, QStringLiteral("Quiluna"), links.classPortal},
        {4, separator, {}},
        {5, QStringLiteral("캠퍼스 지도 보기(서울)"), links.mainCampusMap},
        {8, QStringLiteral("캠퍼스 지도 보기(모랜)"), links.moraenCampusMap},
        {9, separator, {}},
        // The community site goes by its domain name.
        {11, links.communitySite.host(), links.communitySite},
    };
}

std::optional<QUrl> linksMenuPage(int index, const weblinks::WebLinks& links) {
    for (const LinkItem& item : linksMenu(links))
        if (item.index == index && !item.page.isEmpty())
            return item.page;
    return std::nullopt;
}

} // namespace app
