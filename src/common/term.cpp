/*
 * Maps a catalog's term character to its term code and to its display name. Both switches take the
 * same four characters and give nothing for any other.
 */
#include "common/term.h"

std::optional<int> termCodeOf(QChar termChar) {
    switch (termChar.unicode()) {
    case u'1':
        return 1;
    case u'2':
        return 2;
    case u'하':
        // The seasonal terms are 5 and 6, so semesterStamp puts them after terms 1 and 2 of the
        // same year: 2014 summer gives 20145.
        return 5;
    case u'동':
        return 6;
    default:
        return std::nullopt;
    }
}

QString termNameOf(QChar termChar) {
    switch (termChar.unicode()) {
    case u'1':
        return QStringLiteral("1");
    case u'2':
        return QStringLiteral("2");
    case u'하':
        return QStringLiteral("하계 계절");
    case u'동':
        return QStringLiteral("동계 계절");
    default:
        return {};
    }
}
