#pragma once

#include <QString>

// The status strip's texts: SearchingStatus while a search fills the result list, a text
// beginning with the product name at rest. Whether a search runs is the search session's
// to say; the text only shows it.
namespace statustexts {

inline const QString ProductName = QStringLiteral("Tavelor");
inline const QString SearchingStatus = QStringLiteral("검색 중입니다. 잠시만 기다려 주세요.");
inline const QString ReadyStatusPrefix =
    QStringLiteral("Tavelor 1.1C :: Ready - Created by Quenvel (");

// The status at rest, with the maker's web address.
inline QString readyStatus(const QString& makerAddress) {
    return ReadyStatusPrefix + makerAddress + u')';
}

// The text shown at rest: not SearchingStatus and the product name in front.
inline bool isAtRest(const QString& status) {
    return status != SearchingStatus && status.startsWith(ProductName);
}

} // namespace statustexts
