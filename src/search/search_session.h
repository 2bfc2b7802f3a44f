#pragma once

#include "catalog/query.h"
#include "search/result_fill.h"
#include "search/search_mode.h"
#include "search/search_query.h"

#include <QObject>

namespace search {

// The search state of the main window: the mode of the text search, the filters the
// dialogs and options set, LastQuery, and the fill that runs while a search fills the
// result list. Whether a search is running is asked of this object, never of the status
// strip.
class SearchSession : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Searching };

    explicit SearchSession(QObject* parent = nullptr);

    State state() const { return state_; }
    bool isSearching() const { return state_ == State::Searching; }
    // CatalogRs: the fill while a search runs, else nullptr.
    ResultFill* fill() const { return fill_; }

    // A search has started: searching until end().
    void begin();
    // The search has ended: idle again, finished() emitted. Nothing while idle.
    void end(ResultFill::End how);
    // Begins a search carried by a fill that has not started yet and starts it; the fill's
    // end ends the search, and the session drops the fill.
    void run(ResultFill* fill);
    // The one stop signal: the running fill ends before its next turn, keeping the rows
    // read so far. Nothing while idle.
    void stop();

    // LastQuery and the course search that set it last; its flags hold while LastQuery is
    // unchanged (readers of the catalog's log replace it).
    const catalog::Query& lastQuery() const { return lastQuery_; }
    void setLastQuery(const catalog::Query& query) { lastQuery_ = query; }
    void setLastSearch(const SearchQuery& search);
    SearchQuery lastQueryAsSearch() const;

    SearchMode mode = SearchMode::CourseName; // SearchMode
    catalog::Query timeSlotFilter;            // TimeSlotFilter, from the time-slot picker
    catalog::Query clashFilter;               // ClashFilter, from the timetable's taken cells
    catalog::Query smartLifeFilter;           // SmartLifeFilter, from the DIRAD OZAV dialog
    SearchQuery withinResultsQuery; // WithinResultsQuery, kept while "결과 내" is ticked

signals:
    void started();
    // The fill has ended (the session is idle again), with how it ended.
    void finished(search::ResultFill::End end);

private:
    State state_ = State::Idle;
    ResultFill* fill_ = nullptr;
    catalog::Query lastQuery_;
    SearchQuery lastSearch_;
};

} // namespace search
