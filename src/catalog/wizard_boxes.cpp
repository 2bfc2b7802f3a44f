#include "catalog/wizard_boxes.h"

namespace catalog {

WizardBoxes wizardBoxesFor(const QDate& today) {
    const QStringList terms = {QStringLiteral("1"), QStringLiteral("하계 계절"),
                               QStringLiteral("2"), QStringLiteral("동계 계절")};
    const int month = today.month();
    const int current = month <= 3 ? 0 : month <= 6 ? 1 : month <= 10 ? 2 : 3;

    WizardBoxes boxes;
    boxes.yearText = QString::number(today.year());
    for (int i = 0; i < terms.size(); ++i)
        boxes.termList << terms.at((current + i) % terms.size());
    boxes.termText = boxes.termList.front();
    if (current == 3)
        boxes.yearList << boxes.yearText << QString::number(today.year() + 1);
    return boxes;
}

} // namespace catalog
