#pragma once

#include <QString>

// Names and addresses of the sites the program points to.
namespace weblinks {

// The maker's web site, named in the ready status.
inline const QString MakerAddress = QStringLiteral("https://quenvel.example.com");
// The student community site that the community-search button searches.
inline const QString CommunitySiteName = QStringLiteral("누리모인");

// The community site's search page; the launcher adds the search words as the query "q".
inline const QString CommunitySearchAddress = QStringLiteral("https://nurimoin.example.com/search");
// The course-registration web server whose Date header the clock synchroniser reads.
inline const QString ClockSyncHost = QStringLiteral("sugang.example.com");
inline constexpr quint16 ClockSyncPort = 80;

} // namespace weblinks
