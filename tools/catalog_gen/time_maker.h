#pragma once

#include "random.h"

#include <QString>

// Meeting times (TimeString) as a course server writes them for a first semester: day
// groups of comma lists or of a start and a length (.5 starts, 1.5 and 2.5 lengths), one
// to five groups, evening periods written as two digits, now and then Saturday, and the
// texts of courses without time.
QString meetingTime(Random& r, int hours, bool cyber);

// How many weekly hours a course meets: practicals meet longer than their credits.
int weeklyHours(const QString& courseName, int credits);
