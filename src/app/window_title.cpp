/*
 * Builds the main window's caption from a load record's text: the year from its first four
 * characters, the semester name from its sixth character (or that character itself when it has no
 * name), and a track suffix found anywhere in the text.
 */
#include "app/window_title.h"

#include "catalog/catalog_stamp.h"

namespace windowtitle {

QString trackSuffix(const QString& logText) {
    if (logText.contains(QStringLiteral("- 비공학계열")))
        return QStringLiteral(" 비공학계열");
    if (logText.contains(QStringLiteral("- 공학계열")))
        return QStringLiteral(" 공학계열");
    if (logText.contains(QStringLiteral("- 건축학계열")))
        return QStringLiteral(" 건축학계열");
    return {};
}

std::optional<CatalogTitle> fromLoadRecord(const QString& logText) {
    // Text shorter than six characters has no index 5, where the term character sits.
    if (logText.size() < 6)
        return std::nullopt;
    const catalog::CatalogStamp stamp{logText.left(4), logText.at(5)};
    QString termName = stamp.termName();
    if (termName.isEmpty())
        termName = stamp.termChar;

    CatalogTitle title;
    title.catalogYear = stamp.year;
    title.catalogTerm = stamp.termCode();
    title.caption = DesignCaption + QStringLiteral(" - [") + stamp.year + QStringLiteral("년 ") +
                    termName + QStringLiteral("학기]") + trackSuffix(logText);
    return title;
}

} // namespace windowtitle
