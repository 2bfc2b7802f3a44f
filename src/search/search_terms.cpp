/*
 * Cleans typed search text and splits it into the words a course-name search must find, one
 * character per word when a "!" is present.
 */
#include "search/search_terms.h"

namespace search {

QString cleanSearchText(const QString& text) {
    QString cleaned = text;
    cleaned.remove(u'\'');
    cleaned.remove(u'[');
    return cleaned;
}

bool isOnlyCommas(const QString& text) {
    // An empty text gives false, so only a text of one or more commas counts.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c != u',')
            return false;
    }
    return true;
}

QStringList courseNameWords(const QString& cleaned) {
    if (!cleaned.contains(u'!'))
        return cleaned.split(u',');
    QString rest = cleaned;
    rest.remove(u'!');
    rest.remove(u',');
    const QStringList characters = charactersOf(rest);
    // For example "!,!" leaves nothing and gives the single empty word.
    return characters.isEmpty() ? QStringList{QString()} : characters;
}

QStringList charactersOf(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is taken as one character of two code units; a
        // lone surrogate is taken on its own.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return characters;
}

} // namespace search
