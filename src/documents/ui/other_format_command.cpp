/*
 * Carries out the other-format export. After refusing an empty timetable list, it asks for a file
 * through a single dialog object, and the chosen filter then picks iCalendar or the HTML table.
 * Each branch writes through exportfile::write, returns without its own message when that fails,
 * and otherwise shows a saved message naming the path.
 */
#include "documents/document_texts.h"
#include "documents/export_file.h"
#include "documents/export_html_table.h"
#include "documents/export_icalendar.h"
#include "documents/export_texts.h"
#include "documents/ui/export_commands.h"
#include "platform/message_box.h"
#include "platform/system_clock.h"
#include "platform/ui/message_show.h"

namespace exportcommands {
namespace {

using platform::MsgIcon;

void exportICalendar(const timetable::TimetableState& state, const QString& path,
                     const SemesterDatesAsker& askSemesterDates) {
    // The dates are asked only after the file was chosen; cancelling them writes nothing and shows
    // nothing.
    const std::optional<semesterdates::SemesterDates> dates = askSemesterDates();
    if (!dates)
        return;
    QStringList leftOut;
    if (!exportfile::write(
            path,
            icalendar::document(state.blocks, *dates, platform::systemClock().now(), &leftOut),
            platform::show))
        return;
    QString text = exporttexts::ICalendarSaved;
    // Entries that icalendar::document reported in leftOut follow the saved message, one per line;
    // an empty list adds nothing.
    if (!leftOut.isEmpty())
        text += QStringLiteral("\r\n\r\n") + exporttexts::ICalendarLeftOut +
                QStringLiteral("\r\n") + leftOut.join(QStringLiteral("\r\n"));
    platform::show(exportfile::savedMessage(text, documenttexts::ProgramTitle, path));
}

void exportHtmlTable(const timetable::TimetableState& state, const QStringList& rowLabels,
                     const QString& path) {
    if (!exportfile::write(path, htmltable::document(state.blocks, rowLabels), platform::show))
        return;
    // The same HTML is written for both; a path ending in lower-case "xls" picks the Excel wording
    // whatever the filter, so "a.XLS" gets the HTML wording.
    platform::show(exportfile::savedMessage(
        path.endsWith(QStringLiteral("xls")) ? exporttexts::XlsSaved : exporttexts::HtmlSaved,
        documenttexts::ProgramTitle, path));
}

} // namespace

// The file type chosen in the dialog decides the format, not the name typed.
void exportOtherFormat(const timetable::TimetableState& state, const QStringList& rowLabels,
                       const SemesterDatesAsker& askSemesterDates) {
    if (state.timetableList.isEmpty()) {
        platform::msgBox(documenttexts::NothingToSave, MsgIcon::Exclamation,
                         documenttexts::InputErrorTitle);
        return;
    }
    // Being static, this one dialog object serves every call of the function.
    static exportfile::ExportDialog dialog(exporttexts::OtherFormatTitle,
                                           exporttexts::OtherFormatFilter);
    const std::optional<platform::FileChoice> chosen = dialog.ask(platform::show);
    if (!chosen)
        return;
    if (chosen->filterIndex == exporttexts::ICalendarFilterIndex)
        exportICalendar(state, chosen->path, askSemesterDates);
    else
        exportHtmlTable(state, rowLabels, chosen->path);
}

} // namespace exportcommands
