#pragma once

#include <QString>
#include <QUrl>

// Names and addresses of the sites the program points to.
namespace weblinks {

// The maker's web site, named in the ready status.
inline const QString MakerAddress = QStringLiteral("https://quenvel.example.com");
// The student community site that the community-search button searches.
inline const QString CommunitySiteName = QStringLiteral("누리모인");
// The course-registration web server whose Date header the clock synchroniser reads.
inline const QString ClockSyncHost = QStringLiteral("sugang.example.com");
inline constexpr quint16 ClockSyncPort = 80;

// True for the only addresses the program hands to a browser: absolute http and https
// addresses with a host.
bool isWebAddress(const QUrl& url);

// The pages the program opens in the browser, and the page it reads for the newest build.
// They come from the optional settings file "TavelorWeb.ini" in the data folder (one
// quoted address a line, in the order of the fields); an address that is missing there or
// is not an absolute http or https address takes its default.
struct WebLinks {
    QUrl makerSite;       // the maker's web site (about box)
    QUrl versionPage;     // build number, product name and download page
    QUrl university;      // the university's home page
    QUrl classPortal;     // the class portal's sign-on page
    QUrl mainCampusMap;   // the campus map of the main campus
    QUrl moraenCampusMap; // the campus map of the Moraen campus
    QUrl communitySite;   // the student community site's home page
    QUrl advertSite;      // the site the advert button recommends
    // The community site's search page; the launcher adds the search words as the query "q".
    // The last entry of the file, so that files written before it still read.
    QUrl communitySearch;

    static inline const QString FileName = QStringLiteral("TavelorWeb.ini");

    static WebLinks defaults();
    static WebLinks read();
};

} // namespace weblinks
