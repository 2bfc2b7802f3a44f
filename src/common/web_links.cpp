/*
 * Builds the addresses the program opens or reads: defaults() gives the built-in set, and read()
 * starts from it and overwrites each field with the matching entry of the settings file in the
 * data folder. An entry replaces its default only when it is present and passes isWebAddress(), so
 * a short, damaged or partly filled file still yields a full set.
 */
#include "common/web_links.h"

#include "common/data_folder.h"
#include "common/sequential_file.h"

#include <array>

namespace weblinks {

// The scheme is lowercased first, so "HTTPS" passes; an address with an empty host, such as
// "http:foo", fails despite its scheme.
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

WebLinks WebLinks::defaults() {
    // The values follow the struct's field order, as in read()'s array.
    return {QUrl(MakerAddress),
            QUrl(QStringLiteral("https://quenvel.example.com/tavelor/version.txt")),
            QUrl(QStringLiteral("https://www.nurimo.example.com/")),
            QUrl(QStringLiteral("https://quiluna.example.com/SSOLoginAct.php")),
            QUrl(QStringLiteral("https://seoul.nurimo.example.com/intro/intro_5_1.php")),
            QUrl(QStringLiteral("https://moraen.nurimo.example.com/intro/intro_5_1.php")),
            QUrl(QStringLiteral("https://nurimoin.example.com/")),
            QUrl(QStringLiteral("https://matjip.example.com/")),
            QUrl(QStringLiteral("https://nurimoin.example.com/search"))};
}

WebLinks WebLinks::read() {
    WebLinks links = defaults();
    const SequentialReader file = SequentialReader::fromFile(datafolder::file(FileName));
    // Entry i of the file goes to fields[i], so this order must match the file's line order.
    const std::array<QUrl*, 9> fields{
        &links.makerSite,     &links.versionPage,   &links.university,
        &links.classPortal,   &links.mainCampusMap, &links.moraenCampusMap,
        &links.communitySite, &links.advertSite,    &links.communitySearch};
    for (int i = 0; i < int(fields.size()); ++i) {
        const auto value = file.text(i);
        // Each entry is checked on its own: one rejected line keeps only its own default.
        if (value && isWebAddress(QUrl(*value)))
            *fields[size_t(i)] = QUrl(*value);
    }
    return links;
}

} // namespace weblinks
