/*
 * Runs the three course searches, by typed text, by area and by time slot. Each handler (the
 * time-slot one without clearing the preview first) offers to stop a search still filling, opens
 * the catalog, checks its input, builds a query from searchOptions and hands it to runSearch.
 * Found rows fill the result list through the search session. A one-shot connection to finished
 * then restores the cursor, progress bar and status. A search that finds nothing shows its own
 * no-result message.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "catalog/catalog.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "search/area_filter.h"
#include "search/clash_filter.h"
#include "search/course_search_query.h"
#include "search/result_fill.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QProgressBar>

// The three searches share one frame: the stop question while another search fills the
// list, the catalog and its semester, the query, and a fill in turns of the event loop
// during which the search session is searching and the status is SearchingStatus.

namespace {

using search::ResultFill;

enum class SearchKind { Text, Area, TimeSlot };

void clearPreview(frmDemo& w) {
    preview::clearPreview(w.timetableView());
}

// "결과 내" serves one search: unticking it empties WithinResultsQuery.
void useWithinResults(frmDemo& w, const search::CourseSearch& built) {
    // Only a query that actually used the within-results option unticks the box.
    if (built.usedWithinResults)
        w.lists().setWithinResults(false);
}

// True, after showing the message, when there is a refusal; false and silent when there is none.
bool refuse(const std::optional<search::SearchMessage>& message) {
    if (!message)
        return false;
    platform::show(*message);
    return true;
}

void endFill(frmDemo& w, ResultFill::End end, SearchKind kind) {
    w.unsetCursor();
    w.status().bar()->setValue(0);
    w.status().setText(statustexts::readyStatus(weblinks::MakerAddress));
    // The reset above runs on every end, failed or not.
    if (end == ResultFill::End::Failed)
        platform::show(search::messages::fillFailed());
    if (kind == SearchKind::Text)
        w.searchPanelView().selectSearchText();
}

// Fills the result list with the rows found; the list's tab shows the rows as they come.
void fillResults(frmDemo& w, search::SearchRows found, SearchKind kind) {
    w.lists().startSearchResults();
    w.setCursor(Qt::WaitCursor);
    w.status().bar()->setRange(0, 1);
    w.status().bar()->setValue(0);
    w.status().setText(statustexts::SearchingStatus);
    // The text search has already switched to the result tab before its area check.
    if (kind != SearchKind::Text)
        w.lists().setTab(CourseListsView::SearchResultTab);
    w.search().fill(std::move(found), w.lists().searchResultModel(), w.catalogInUse().path);
    QObject::connect(
        &w.search(), &search::SearchSession::finished, &w,
        [&w, kind](ResultFill::End end) { endFill(w, end, kind); }, Qt::SingleShotConnection);
}

// Runs the query (and a text search's retry) and fills the list with what it found;
// false when nothing was found. An engine error is shown in place of the search's own
// no-result message, before the status has changed.
bool runSearch(frmDemo& w, const catalog::Catalog& db, const search::CourseSearch& built,
               SearchKind kind) {
    search::SearchFinding finding = w.search().find(db, built);
    switch (finding.outcome) {
    case search::SearchFinding::Outcome::Nothing:
        return false;
    case search::SearchFinding::Outcome::Failed:
        // True here, so the caller shows no no-result message on top of the failure.
        platform::show(search::messages::fillFailed());
        return true;
    case search::SearchFinding::Outcome::Rows:
        fillResults(w, std::move(finding.found), kind);
        return true;
    }
    // Reached only by an outcome outside the three cases, which counts as handled.
    return true;
}

} // namespace

// True whenever a search is running, whatever the answer, so the caller never starts a second
// search now. On Yes the search is stopped and restart is armed.
bool frmDemo::askToStopRunningSearch(search::AfterSearch* restart) {
    if (!searchSession.isSearching())
        return false;
    if (platform::show(search::messages::stopRunningSearch()) == platform::MsgAnswer::Yes) {
        stopSearch();
        restart->arm();
    }
    return true;
}

search::SearchOptions frmDemo::searchOptions() {
    search::SearchOptions options = searchPanel->options();
    options.timeSlotFilter = searchSession.timeSlotFilter;
    options.freeSlots = SSTab1->freeSlotsOnly();
    if (options.freeSlots) {
        // Rebuilds the clash filter from the current timetable before it is copied, so the
        // free-slots search sees the courses placed so far.
        timekakera();
        options.clashFilter = searchSession.clashFilter;
    }
    options.smartLifeFilter = searchSession.smartLifeFilter;
    options.withinResults = SSTab1->withinResults();
    options.withinResultsQuery = searchSession.withinResultsQuery;
    return options;
}

std::optional<catalog::Catalog> frmDemo::openCatalogForSearch() {
    search::CatalogForSearch opened = searchSession.openCatalog();
    if (opened.path)
        catalogPath = *opened.path;
    if (refuse(opened.refusal))
        return std::nullopt;
    applyCatalogStamp(opened.stamp);
    return std::move(opened.db);
}

void frmDemo::combo_Click() {
    clearPreview(*this);
    if (askToStopRunningSearch(Timer1))
        return;
    const std::optional<catalog::Catalog> db = openCatalogForSearch();
    if (!db)
        return;

    const QString typed = searchPanel->searchText();
    // A refused text puts the focus back in the search box.
    if (refuse(search::checkSearchText(typed))) {
        searchPanel->focusSearchBox();
        return;
    }
    SSTab1->setTab(CourseListsView::SearchResultTab);
    if (searchPanel->options().area && refuse(search::checkAreaOption(searchPanel->areaText())))
        return;

    const search::CourseSearch built =
        search::textSearchQuery(typed, searchSession.mode, searchOptions());
    useWithinResults(*this, built);
    if (runSearch(*this, *db, built, SearchKind::Text))
        return;
    platform::show(search::messages::textNoResult(typed));
    searchPanel->selectSearchText();
}

void frmDemo::ButtonPlus2_Click() {
    clearPreview(*this);
    if (askToStopRunningSearch(Timer2))
        return;
    const std::optional<catalog::Catalog> db = openCatalogForSearch();
    if (!db || refuse(search::checkAreaSearch(searchPanel->areaText())))
        return;

    const search::CourseSearch built = search::areaSearchQuery(searchOptions());
    useWithinResults(*this, built);
    if (!runSearch(*this, *db, built, SearchKind::Area))
        platform::show(search::messages::areaNoResult());
}

void frmDemo::timesearch_Click() {
    // The slot filter is checked before the stop question and the catalog, and this search does
    // not clear the preview first.
    if (refuse(search::checkTimeSlotSearch(searchSession.timeSlotFilter)))
        return;
    if (askToStopRunningSearch(Timer3))
        return;
    const std::optional<catalog::Catalog> db = openCatalogForSearch();
    if (!db)
        return;
    if (searchPanel->options().area) {
        // What LastQuery holds when the area box refuses.
        catalog::Query refused{search::courseSearchHead() + u' ', {}};
        refused += searchSession.timeSlotFilter;
        // Set before the area check, so a refusal still leaves the last query naming the time
        // slots.
        searchSession.setLastQuery(refused);
        if (refuse(search::checkAreaOption(searchPanel->areaText())))
            return;
    }

    const search::CourseSearch built = search::timeSlotSearchQuery(searchOptions());
    useWithinResults(*this, built);
    if (!runSearch(*this, *db, built, SearchKind::TimeSlot))
        platform::show(search::messages::timeSlotNoResult());
}

void frmDemo::ButtonPlus5_Click() {
    searchSession.stop();
}

void frmDemo::stopSearch() {
    searchSession.stop();
}

void frmDemo::timekakera() {
    // The filter reads occupancy through the lambda, which captures this, not a copy of the state.
    searchSession.clashFilter = search::clashFilter([this](int row, int column) {
        return timetableSession.state().occupancy.textAt(row, column);
    });
}

void frmDemo::ButtonPlus3_Click() {
    clearPreview(*this);
    showTimeSlotPicker();
}
