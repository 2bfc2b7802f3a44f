#pragma once

#include "search/result_fill.h"

#include <QObject>
#include <optional>

class CourseListsView;
class SearchPanelView;
class StatusStrip;
class TimetableView;
class QWidget;

namespace app {
struct CatalogInUse;
} // namespace app

namespace catalog {
class Catalog;
} // namespace catalog

namespace search {
class AfterSearch;
class SearchSession;
struct CourseSearch;
struct SearchOptions;
} // namespace search

namespace timetable {
class TimetableSession;
} // namespace timetable

// The main window's three searches (text, area, time slot) and what goes with them: the stop
// question while another search fills the list, the restart of a search once the one it
// stopped has ended (Timer1 to Timer3), the option ticks the panel refuses, "결과 내", the
// fill's progress on the status strip and the window's shortcuts to the search boxes.
// Every search reads the catalog and its semester anew, then fills the search-result list in
// turns of the event loop, during which the search session is searching and the status is
// SearchingStatus.
class SearchCommands : public QObject {
    Q_OBJECT
public:
    // What the searches read and show; all outlive the commands.
    struct Parts {
        QWidget& window;
        SearchPanelView& panel;
        CourseListsView& lists;
        TimetableView& timetableView;
        StatusStrip& status;
        search::SearchSession& search;
        const timetable::TimetableSession& timetable;
        app::CatalogInUse& catalog;
    };

    explicit SearchCommands(const Parts& parts);

    // The text search: the search box in SearchMode. The search button, Enter in the box,
    // the restart and the list menus' same-name and same-professor searches run it.
    void textSearch();
    // The area search on the area box.
    void areaSearch();
    // The time-slot search on the picker's TimeSlotFilter.
    void timeSlotSearch();
    // The text search for the course name given, as the name search.
    void searchSameName(const QString& name);
    // The text search for the professor given; afterwards the name search and an empty box
    // are left behind, once it has started.
    void searchSameProfessor(const QString& professor);
    // The one stop signal: the running fill ends before its next turn, keeping the rows read
    // so far. Whoever wants to act afterwards waits for the search session's end.
    void stop();

private:
    enum class Kind { Text, Area, TimeSlot };

    // While a search fills the list another one only asks to stop it; Yes stops it and arms
    // the asking search's restart.
    bool askToStopRunningSearch(search::AfterSearch* restart);
    // The options every search reads from the panel, the lists and the session.
    search::SearchOptions options();
    // The catalog and its semester, read anew by every search; nullopt after a message.
    std::optional<catalog::Catalog> openCatalog();
    // "결과 내" serves one search: unticking it empties WithinResultsQuery.
    void useWithinResults(const search::CourseSearch& built);
    // Runs the query (and a text search's retry) and fills the list with what it found;
    // false when nothing was found. An engine error is shown in place of the search's own
    // no-result message, before the status has changed.
    bool run(const catalog::Catalog& db, const search::CourseSearch& built, Kind kind);
    void endFill(search::ResultFill::End end, Kind kind);
    // ClashFilter from the taken day cells of the timetable.
    void timekakera();
    // Drop-down item 1 to 7: the prompt and SearchMode; it does not search.
    void combo_MenuItemClick(int item);
    // "결과 내" keeps the query that ran last; only a course search can be searched within,
    // and a refused tick is undone without a word.
    void withinResultsClicked(bool ticked);
    // The window's shortcuts Ctrl+1 (search box) and Ctrl+2 (area box); true when the key
    // was one of them.
    bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void wire();

    Parts parts_;
    // Restart of the text, area and time-slot search once a stopped search has ended.
    search::AfterSearch* Timer1 = nullptr;
    search::AfterSearch* Timer2 = nullptr;
    search::AfterSearch* Timer3 = nullptr;
};
