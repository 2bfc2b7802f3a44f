/*
 * Works out what the wizard's year and term boxes hold, either from a date or from a catalog
 * stamp. Both paths go through boxesFrom, which turns the four-term list to start at the given
 * term.
 */
#include "catalog/wizard_boxes.h"

namespace catalog {

namespace {

const QStringList Terms = {QStringLiteral("1"), QStringLiteral("하계 계절"), QStringLiteral("2"),
                           QStringLiteral("동계 계절")};
constexpr int WinterTerm = 3;

WizardBoxes boxesFrom(int year, int term) {
    WizardBoxes boxes;
    boxes.yearText = QString::number(year);
    for (int i = 0; i < Terms.size(); ++i)
        boxes.termList << Terms.at((term + i) % Terms.size());
    boxes.termText = boxes.termList.front();
    if (term == WinterTerm)
        boxes.yearList << boxes.yearText << QString::number(year + 1);
    return boxes;
}

} // namespace

WizardBoxes wizardBoxesFor(const QDate& today) {
    const int month = today.month();
    // Months 1–3 give term 0, 4–6 give 1, 7–10 give 2 and 11–12 give 3; August maps to 2.
    return boxesFrom(today.year(), month <= 3 ? 0 : month <= 6 ? 1 : month <= 10 ? 2 : 3);
}

std::optional<WizardBoxes> wizardBoxesFor(const CatalogStamp& catalog) {
    const int term = int(Terms.indexOf(catalog.termName()));
    bool isYear = false;
    const int year = catalog.year.toInt(&isYear);
    if (term < 0 || !isYear)
        return std::nullopt;
    WizardBoxes boxes = boxesFrom(year, term);
    // Keeps the stamp's own spelling of the year rather than the number re-rendered.
    boxes.yearText = catalog.year;
    return boxes;
}

} // namespace catalog
