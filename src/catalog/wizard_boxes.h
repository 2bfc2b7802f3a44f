#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace catalog {

// What the catalog wizard's year and term boxes hold when it opens: today's year, and the
// four terms in calendar order from the one under way. Late in the year the next year is
// offered too, since the winter term runs into it.
struct WizardBoxes {
    QString yearText;
    QStringList yearList;
    QString termText;
    QStringList termList;

    bool operator==(const WizardBoxes&) const = default;
};

WizardBoxes wizardBoxesFor(const QDate& today);

} // namespace catalog
