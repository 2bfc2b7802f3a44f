#pragma once

#include <QString>
#include <optional>

// The main window's caption names the installed catalog: its year, its semester and the
// student's track. Other windows read the track and the semester back from it.
namespace windowtitle {

inline const QString DesignCaption = QStringLiteral("Tavelor 1.1C (모랜캠퍼스)");

// " 비공학계열", " 공학계열", " 건축학계열" or empty, from the track at the end of a load
// record's text.
QString trackSuffix(const QString& logText);

struct CatalogTitle {
    QString caption;
    QString catalogYear;
    // The TermCode as text ("1", "2", "5", "6"), or the term character itself when it has
    // none.
    QString catalogTerm;
};

// The caption and the semester of the catalog whose last load record has `logText`;
// nothing when the text is too short to hold a year and a term character.
std::optional<CatalogTitle> fromLoadRecord(const QString& logText);

} // namespace windowtitle
