#pragma once

#include "catalog/catalog_stamp.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace catalog {

// What the catalog wizard's year and term boxes hold: a year, and the four terms in calendar
// order from the one shown. With the winter term the next year is offered too, since the
// winter term runs into it.
struct WizardBoxes {
    QString yearText;
    QStringList yearList;
    QString termText;
    QStringList termList;

    bool operator==(const WizardBoxes&) const = default;
};

// Today's year and the term under way.
WizardBoxes wizardBoxesFor(const QDate& today);
// The semester of a catalog; nullopt when its term character names no term.
std::optional<WizardBoxes> wizardBoxesFor(const CatalogStamp& catalog);

} // namespace catalog
