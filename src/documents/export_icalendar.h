#pragma once

#include "documents/semester_dates.h"
#include "timetable/timetable_state.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// The timetable as an iCalendar file (RFC 5545) that calendar programs import: one event per
// course block, repeating every week on the block's day from the first such day of the
// semester up to and including its last day, in Korea time. A block whose day does not come
// before the semester ends gets no event.
namespace icalendar {

// UTF-8 without a byte-order mark, every line ended by CR LF and folded at 75 octets. `now`
// is the moment of writing (any time zone); each event is stamped with it in UTC.
// `leftOut`, when given, receives the blocks that got no event as "<course> (<day>요일)",
// each once.
QByteArray
document(const std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1>& blocks,
         const semesterdates::SemesterDates& dates, const QDateTime& now,
         QStringList* leftOut = nullptr);

} // namespace icalendar
