#pragma once

#include "catalog/catalog.h"
#include "catalog/catalog_stamp.h"
#include "catalog/query.h"
#include "search/course_search_query.h"
#include "search/result_fill.h"
#include "search/search_message.h"
#include "search/search_mode.h"
#include "search/search_query.h"
#include "search/search_rows.h"

#include <QObject>
#include <QString>
#include <optional>

namespace platform {
class CourseListModel;
}

namespace search {

// The installed catalog as a search opens it, read anew by every search.
struct CatalogForSearch {
    // Where the catalog is; nothing when there is none.
    std::optional<QString> path;
    // Open and with its semester when the search can go on; else the message saying why not.
    std::optional<catalog::Catalog> db;
    std::optional<catalog::CatalogStamp> stamp;
    std::optional<SearchMessage> refusal;
};

// What a search's query found in the catalog.
struct SearchFinding {
    enum class Outcome {
        Rows,    // rows to fill the result list with
        Nothing, // no row: the previous results stay
        Failed,  // the engine failed on the query: messages::fillFailed()
    };
    Outcome outcome = Outcome::Nothing;
    SearchRows found;
};

// The search state of the main window: the mode of the text search, the filters the
// dialogs and options set, LastQuery, and the fill that runs while a search fills the
// result list. Whether a search is running is asked of this object, never of the status
// strip. A search opens the catalog (openCatalog), runs its query (find) and fills the
// result list from what it found (fill), announcing the fill's progress and its end.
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
    // The installed catalog for a search. LastQuery becomes the log query once the catalog
    // opens, whether or not the search can go on.
    CatalogForSearch openCatalog();
    // Runs the built search's query (and its retry) on db. LastQuery is the query that ran
    // last, also when the engine failed on it.
    SearchFinding find(const catalog::Catalog& db, const CourseSearch& search);
    // Begins a search that fills `list` with the rows found, in turns of the event loop; the
    // rows are counted beside it on the catalog at catalogPath for progressMaximum().
    void fill(SearchRows found, platform::CourseListModel& list, const QString& catalogPath);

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
    // The rows of the fill read so far, after each turn that added rows.
    void progressed(int rowsRead);
    // How many rows the running fill gives in all, once counted; progressed() follows with
    // the rows read so far.
    void progressMaximum(int rows);
    // The fill has ended (the session is idle again), with how it ended.
    void finished(search::ResultFill::End end);

private:
    State state_ = State::Idle;
    ResultFill* fill_ = nullptr;
    catalog::Query lastQuery_;
    SearchQuery lastSearch_;
};

} // namespace search
