#pragma once

#include "common/course_list_file.h"
#include "common/course_list_row.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace documents {

// The two lists that are checked against the installed catalog.
enum class ReconciledList { Timetable, Favourites };

// The fields of a course's catalog record that a list row is compared with. A null QString
// is a field without any value, which never counts as different from the row's text.
struct CatalogCourse {
    QString prof;
    QString fulltime;
    QString wheredong;
    QString bigo;
};

// The catalog record of a course number; nullopt when the catalog does not hold it.
using CourseLookup = std::function<std::optional<CatalogCourse>(const QString& number)>;

// What the catalog says about one row: either the course is gone, or the cells to write
// (each only when it differs from the catalog).
struct RowUpdate {
    int row = 0; // position in the list, from 0
    bool vanished = false;
    std::optional<QString> prof;
    std::optional<QString> time;
    std::optional<QString> rooms;
    std::optional<QString> remark;
};

struct Reconciliation {
    // One line per heading and finding, each ended by CR LF.
    QString report;
    // Vanished courses plus changed items; 0 means nothing to tell the student.
    int changeCount = 0;
    // Every row to update or remove, in list order.
    QList<RowUpdate> updates;
};

// Compares every row but the user blocks with its course's catalog record. A row whose time
// differs only in the order of its two DayGroups is not reported but still brought in line
// when the student agrees; any two spellings of the untimed marker ("null" in any letter
// case, "" or " ") are the same time and are left as they are.
// Throws whatever the lookup throws.
Reconciliation reconcile(const QList<CourseListRow>& rows, ReconciledList list,
                         const CourseLookup& lookup);

// The course of a list row. A timetable's row carries its memo with it, so the memo goes
// wherever the row goes and is dropped with it.
inline const CourseListRow& courseOf(const CourseListRow& row) {
    return row;
}
inline CourseListRow& courseOf(CourseListRow& row) {
    return row;
}
inline const CourseListRow& courseOf(const courselistfile::MemoRow& row) {
    return row.row;
}
inline CourseListRow& courseOf(courselistfile::MemoRow& row) {
    return row.row;
}

// Writes the cells `update` changes into `row`.
void applyRowUpdate(CourseListRow& row, const RowUpdate& update);

// The rows after the student agreed: changed cells written, vanished rows removed.
template <class Row = CourseListRow>
QList<Row> applyReconciliation(QList<Row> rows, const Reconciliation& reconciliation) {
    // From the last row up, so the positions of the rows still to visit stay valid.
    for (auto it = reconciliation.updates.crbegin(); it != reconciliation.updates.crend(); ++it) {
        if (it->row < 0 || it->row >= rows.size())
            continue;
        if (it->vanished)
            rows.removeAt(it->row);
        else
            applyRowUpdate(courseOf(rows[it->row]), *it);
    }
    return rows;
}

} // namespace documents
