#pragma once

#include "common/course_list_row.h"
#include "documents/semester_dates.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The File menu's exports. Each asks for its own file, writes it whole beside the chosen name
// and renames it into place, tells a failure under "파일 오류" and shows its closing message
// only after the file was written. An empty timetable list is refused before any dialog.
namespace exportcommands {

// "텍스트 파일로 저장": the timetable list as a code page 949 text file.
void saveTextList(const QList<CourseListRow>& rows);

// "클립보드로 텍스트 복사": the same lines as Unicode text on the clipboard.
void copyTextListToClipboard(const QList<CourseListRow>& rows);

// "그림 파일로 저장": the timetable surface as a JPG picture, without the widgets in
// `leftOut` (the preview blocks, the list buttons).
void savePicture(QWidget& surface, const QList<QWidget*>& leftOut);

// The semester dates dialog, or a stand-in; nullopt when nothing was confirmed.
using SemesterDatesAsker = std::function<std::optional<semesterdates::SemesterDates>()>;

// "다른 형식으로 내보내기": the chosen file type decides: iCalendar (after the semester dates
// are asked) or the HTML table, also offered as an Excel file. `rowLabels` are the timetable's
// 28 row labels as shown.
void exportOtherFormat(const timetable::TimetableState& state, const QStringList& rowLabels,
                       const SemesterDatesAsker& askSemesterDates);

} // namespace exportcommands
