/*
 * Compares course-list rows with their catalog records and produces both a report and the per-row
 * cell updates. reconcile() walks the rows in order and skips user blocks. A number the lookup
 * misses yields a vanished update; otherwise the small predicates decide what is reported and
 * updateOf() decides what is written. The two can differ: two DayGroups in swapped order are
 * written but never reported. applyRowUpdate() then writes only the cells an update carries.
 */
#include "documents/catalog_reconciliation.h"

#include "common/time_string.h"
#include "preview/selected_course.h"

namespace documents {

namespace {

// Indices into CourseListRow::cells; the report, the updates and applyRowUpdate() all rely on
// them.
constexpr int NumberColumn = 0;
constexpr int NameColumn = 1;
constexpr int ProfColumn = 2;
constexpr int TimeColumn = 6;
constexpr int RoomsColumn = 7;
constexpr int RemarkColumn = 13;

const QString LineEnd = QStringLiteral("\r\n");

// A field without any value never differs from the row.
bool differs(const QString& cell, const QString& field) {
    // An empty but non-null field still differs from a non-empty cell; only a null field is
    // ignored.
    return !field.isNull() && cell != field;
}

// "null", "NULL", "Null", "" and " " all say the course has no time: the list keeps its own
// spelling and nothing is reported.
bool bothUntimed(const QString& cell, const QString& field) {
    // For example, cell "NULL" and field " " both pass, so the time is neither reported nor
    // written.
    return isUntimedMarker(cell) && isUntimedMarker(field);
}

// The same two DayGroups, listed the other way round.
bool isSwappedPair(const QString& cell, const QString& field) {
    // Splits on single blanks, so "월1,2 수3,4" against "수3,4 월1,2" is a swap, but a doubled blank
    // adds an empty item and the size is no longer 2.
    const QStringList ours = cell.split(u' ');
    const QStringList theirs = field.split(u' ');
    return ours.size() == 2 && theirs.size() == 2 && ours[0] == theirs[1] && ours[1] == theirs[0];
}

// Whether the time is worth a report line.
bool timeChanged(const QString& cell, const QString& field) {
    if (field.isNull() || bothUntimed(cell, field) || cell == field)
        return false;
    return !isSwappedPair(cell, field);
}

void appendLine(QString& report, const QString& line) {
    report += line + LineEnd;
}

// Each item adds one to changeCount, so a row with two changes counts twice.
void appendItem(Reconciliation& result, const QString& prefix, const QString& old,
                const QString& now) {
    appendLine(result.report, prefix + old + u'→' + now);
    ++result.changeCount;
}

// The cells the update writes: every differing pair, the time also when only the order of
// its two DayGroups differs, but never one spelling of the untimed marker over another.
RowUpdate updateOf(int position, const CourseListRow& row, const CatalogCourse& course) {
    RowUpdate update;
    update.row = position;
    if (differs(row.cells[ProfColumn], course.prof))
        update.prof = course.prof;
    // Unlike timeChanged(), a swapped pair is written here, so the stored order follows the
    // catalog.
    if (differs(row.cells[TimeColumn], course.fulltime) &&
        !bothUntimed(row.cells[TimeColumn], course.fulltime))
        update.time = course.fulltime;
    if (differs(row.cells[RoomsColumn], course.wheredong))
        update.rooms = course.wheredong;
    if (differs(row.cells[RemarkColumn], course.bigo))
        update.remark = course.bigo;
    return update;
}

bool writesNothing(const RowUpdate& update) {
    return !update.prof && !update.time && !update.rooms && !update.remark;
}

} // namespace

Reconciliation reconcile(const QList<CourseListRow>& rows, ReconciledList list,
                         const CourseLookup& lookup) {
    Reconciliation result;
    for (int position = 0; position < rows.size(); ++position) {
        const CourseListRow& row = rows[position];
        // User blocks are neither reported nor updated.
        if (preview::isUserBlock(row.cells[NumberColumn]))
            continue;
        const QString heading = QStringLiteral("▶ ") + row.cells[NameColumn];
        // An exception from the lookup leaves this function with the partial result discarded.
        const std::optional<CatalogCourse> course = lookup(row.cells[NumberColumn]);
        if (!course) {
            appendLine(result.report, heading);
            appendLine(result.report,
                       QStringLiteral("이 강의를 현재 Tavelor 수강편람에서 찾을 수 없습니다."));
            // The hint about a cancelled course or another campus is added only for the timetable.
            if (list == ReconciledList::Timetable)
                appendLine(
                    result.report,
                    QStringLiteral("강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 있습니다."));
            // A vanished row counts once, whatever its cells hold.
            ++result.changeCount;
            RowUpdate gone;
            gone.row = position;
            gone.vanished = true;
            result.updates.append(gone);
            continue;
        }

        const QString& prof = row.cells[ProfColumn];
        const QString& time = row.cells[TimeColumn];
        const QString& rooms = row.cells[RoomsColumn];
        const QString& remark = row.cells[RemarkColumn];
        const bool profChanged = differs(prof, course->prof);
        const bool roomsChanged = differs(rooms, course->wheredong);
        const bool remarkChanged = differs(remark, course->bigo);
        const bool timeReported = timeChanged(time, course->fulltime);
        // The heading appears only with at least one item; a row whose only change is a swapped
        // time gets no heading and adds nothing to changeCount.
        if (profChanged || roomsChanged || remarkChanged || timeReported)
            appendLine(result.report, heading);
        if (profChanged)
            appendItem(result, QStringLiteral("교수명 변경 : "), prof, course->prof);
        if (timeReported)
            appendItem(result, QStringLiteral("시간대 변경 : "), time, course->fulltime);
        if (roomsChanged)
            appendItem(result, QStringLiteral("강의실 변경 : "), rooms, course->wheredong);
        if (remarkChanged)
            appendItem(result, QStringLiteral("비고 변경 : "), remark, course->bigo);

        // Computed apart from the report flags, since the two rules differ for the time.
        const RowUpdate update = updateOf(position, row, *course);
        if (!writesNothing(update))
            result.updates.append(update);
    }
    return result;
}

// A vanished update carries no cell values, so this writes nothing for it.
void applyRowUpdate(CourseListRow& row, const RowUpdate& update) {
    if (update.prof)
        row.cells[ProfColumn] = *update.prof;
    if (update.time)
        row.cells[TimeColumn] = *update.time;
    if (update.rooms)
        row.cells[RoomsColumn] = *update.rooms;
    if (update.remark)
        row.cells[RemarkColumn] = *update.remark;
}

} // namespace documents
