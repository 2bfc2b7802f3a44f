/*
 * Checks the wizard's year and term and builds the load-record texts from them.
 */
#include "import/import_choices.h"

#include "common/term.h"

#include <QRegularExpression>

namespace import {

QString termPart(const ImportChoices& choices) {
    return choices.term + QStringLiteral("학기");
}

bool isSemesterLog(const QString& logText) {
    static const QRegularExpression year(QStringLiteral("^[0-9]{4} "));
    // logText[5] is the sixth character, after the year and the blank; the size test guards that
    // index.
    return logText.size() >= 6 && year.match(logText).hasMatch() &&
           termCodeOf(logText[5]).has_value();
}

bool choicesNameSemester(const ImportChoices& choices) {
    static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
    // The term must be exactly one of these four texts, so "01" or " 1" fails.
    const bool knownTerm =
        choices.term == QStringLiteral("1") || choices.term == QStringLiteral("2") ||
        choices.term == QStringLiteral("하계 계절") || choices.term == QStringLiteral("동계 계절");
    return year.match(choices.year).hasMatch() && knownTerm;
}

QString liberalArtsLogText(const ImportChoices& choices, const QString& area) {
    return choices.year + QLatin1Char(' ') + termPart(choices) + QLatin1Char(' ') + area +
           QStringLiteral(" (") + choices.campus + QLatin1Char(')');
}

QString listPageLogText(const ImportChoices& choices, const QString& area) {
    // Without a track there is no list-page record, and the text is empty.
    if (!choices.track)
        return {};
    return liberalArtsLogText(choices, area) + QStringLiteral(" - ") +
           catalog::trackWord(*choices.track);
}

} // namespace import
