#pragma once

#include <QString>

// Names and addresses of the sites the program points to.
namespace weblinks {

// The maker's web site, named in the ready status.
inline const QString MakerAddress = QStringLiteral("https://quenvel.example.com");
// The student community site that the community-search button searches.
inline const QString CommunitySiteName = QStringLiteral("누리모인");

} // namespace weblinks
