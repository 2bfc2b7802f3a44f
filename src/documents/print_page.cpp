/*
 * Works out the printable page from the timetable's own geometry: the title from the catalog
 * stamp, each block's cell on the page's larger grid and its shift on the five-day page, the
 * cell's caption, and where the scaled page sits on paper.
 */
#include "documents/print_page.h"

#include "catalog/catalog.h"
#include "catalog/database_error.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"
#include "preview/selected_course.h"

#include <algorithm>

namespace printpage {

namespace {

constexpr int PageCellWidth = 100;
constexpr int PageRowHeight = 30;
constexpr int FiveDayWidening = 20;

const QString LineBreak = QStringLiteral("\r\n");

} // namespace

QString printTitle(const std::optional<catalog::CatalogStamp>& stamp) {
    if (!stamp)
        return NoCatalogTitle;
    return stamp->year + QStringLiteral("년 ") + stamp->termName() + QStringLiteral("학기 시간표");
}

QRect previewCellRect(const QRect& blockRect) {
    QRect cell = DesignCellRect;
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        // Top, height and left are matched separately. Example: a block at row 3, two rows tall,
        // in column 2 gets top 30 × 3 + 65 = 155, height 30 × 2 − 1 = 59, left 100 × 2 − 51 = 149,
        // and width 99 from the design rect.
        if (blockRect.top() == TimetableGeometry::blockTop(row)) {
            cell.moveTop(PageRowHeight * row + 65);
            break;
        }
    }
    for (int rows = 1; rows <= TimetableRowCount; ++rows) {
        if (blockRect.height() == TimetableGeometry::RowHeight * rows) {
            cell.setHeight(PageRowHeight * rows - 1);
            break;
        }
    }
    for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column) {
        if (blockRect.left() == TimetableGeometry::blockLeft(column)) {
            cell.moveLeft(PageCellWidth * column - 51);
            break;
        }
    }
    return cell;
}

QRect fiveDayCellRect(const QRect& sixDayRect) {
    // Monday keeps its left; each later weekday moves right by the widening of those before.
    for (int weekday = 0; weekday < 5; ++weekday) {
        // 149 is Monday's left (100 × 2 − 51). Tuesday at 249 moves to 269 and widens from 99 to
        // 119; Saturday's 649 matches no weekday and comes back unchanged.
        if (sixDayRect.left() == 149 + PageCellWidth * weekday) {
            return QRect(sixDayRect.left() + FiveDayWidening * weekday, sixDayRect.top(),
                         sixDayRect.width() + FiveDayWidening, sixDayRect.height());
        }
    }
    return sixDayRect;
}

QString courseNumberOf(const timetable::CourseBlock& block) {
    QString number = block.toolTip;
    // Removes every space, so the number can be compared with the first cell of a timetable-list
    // row.
    number.remove(u' ');
    return number;
}

QString previewCaption(const timetable::CourseBlock& block, const QList<CourseListRow>& list,
                       CaptionOptions options) {
    const QString number = courseNumberOf(block);
    if (preview::isUserBlock(number))
        return block.caption;
    QString caption = block.caption;
    if (options.courseNumber)
        caption = number + LineBreak + caption;
    if (options.professor) {
        for (const CourseListRow& row : list) {
            const QString& professor = row.cells[2];
            // Every matching row adds its professor, so a course in several rows can get several
            // lines; a professor cell of one character or none is skipped.
            if (row.cells[0] == number && professor.size() > 1)
                caption += LineBreak + professor;
        }
    }
    return caption;
}

int printScale(const QString& scaleText) {
    if (scaleText.startsWith(QLatin1String("75")))
        return 75;
    if (scaleText.startsWith(QLatin1String("50")))
        return 50;
    return 100;
}

QRectF printPlacement(const QSizeF& printable, qreal topOffset, int scalePercent) {
    // Room below the offset is clamped at zero, so an offset taller than the area gives an empty
    // rectangle. Example: a 4800 × 6600 area, offset 0, scale 75: fit = min(5.99, 6.875) = 5.99,
    // factor ≈ 4.49, page ≈ 3600 × 4315.
    const qreal room = std::max<qreal>(0, printable.height() - topOffset);
    const qreal fit = std::min(printable.width() / PageWidth, room / PageHeight);
    const qreal factor = fit * scalePercent / 100;
    return QRectF(0, topOffset, PageWidth * factor, PageHeight * factor);
}

} // namespace printpage
