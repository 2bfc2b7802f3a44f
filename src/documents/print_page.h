#pragma once

#include "catalog/catalog_stamp.h"
#include "common/course_list_row.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// The printable page of the timetable: its title, where each course block's cell sits on
// the page's larger grid, what the cell reads, and where the page lands on the paper.
namespace printpage {

// The page as the preview lays it out, in pixels.
constexpr int PageWidth = 801;
constexpr int PageHeight = 960;
// A cell whose block sits nowhere on the timetable grid keeps this place.
constexpr QRect DesignCellRect{0, 0, 99, 59};
// The Saturday column of the six-day page.
constexpr int SaturdayCellLeft = 649;

inline const QString NoCatalogTitle = QStringLiteral("Tavelor TimeTable");

// "2014년 1학기 시간표", "2009년 하계 계절학기 시간표", or "Tavelor TimeTable" without a
// catalog stamp.
QString printTitle(const std::optional<catalog::CatalogStamp>& stamp);

// The cell of a block placed over the timetable (97 × 19-pixel cells) on the page's grid of
// 100 × 30-pixel cells: left 100c − 51, top 30r + 65, height 30n − 1, width 99. A value that
// matches no column or row keeps the design value.
QRect previewCellRect(const QRect& blockRect);
// The same cell on the five-day page, whose weekday columns are 120 pixels wide.
QRect fiveDayCellRect(const QRect& sixDayRect);

struct CaptionOptions {
    bool courseNumber = false; // the course number as a first line
    bool professor = false;    // the professor as a last line
};

// The block's course number: its tool tip without blanks.
QString courseNumberOf(const timetable::CourseBlock& block);
// What the cell of `block` reads: the block's caption, with the course number before it and
// one line per professor of the course's timetable-list rows after it, as the options ask.
// User blocks get neither line.
QString previewCaption(const timetable::CourseBlock& block, const QList<CourseListRow>& list,
                       CaptionOptions options);

// The scale list's entries, "100%", "75%" and "50%", read as a whole number.
int printScale(const QString& scaleText);
// Where the page goes on the printable area (`printable`, in device pixels), drawn from
// `topOffset` down: as large as fits below the offset, keeping its shape, then scaled.
QRectF printPlacement(const QSizeF& printable, qreal topOffset, int scalePercent);

} // namespace printpage
