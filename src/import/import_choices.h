#pragma once

#include "catalog/track_catalog.h"

#include <QString>
#include <optional>

namespace import {

// What the catalog wizard's boxes held when an import started. An import reads them once,
// so a box changed while it runs changes nothing of it.
struct ImportChoices {
    QString year;   // the year box, as typed
    QString term;   // the term box: "1", "2", "하계 계절", "동계 계절"
    QString campus; // the campus box
    std::optional<catalog::Track> track;
};

// The term as the load records write it: the term box and "학기".
QString termPart(const ImportChoices& choices);

// Whether a load record's text names a semester as its readers take it: a four-digit year
// in characters 1 to 4, a blank, and a term character (1, 2, 하, 동) as character 6.
bool isSemesterLog(const QString& logText);

// Whether the year and term boxes make such a load record.
bool choicesNameSemester(const ImportChoices& choices);

// The load record of a course-server list: "2009 1학기 <area> (모랜) - 비공학계열".
QString listPageLogText(const ImportChoices& choices, const QString& area);
// The load record of a liberal-arts list: the same without the track.
QString liberalArtsLogText(const ImportChoices& choices, const QString& area);

} // namespace import
