/*
 * Keeps the main window's search state: whether a search runs, the fill that carries it, and
 * LastQuery together with the course search that set it. A search goes through openCatalog, then
 * find, then fill. fill hands a new ResultFill to run, which begins the search, and the fill's
 * finished signal ends it. begin and end check the state first, so started and finished each come
 * once per search.
 */
#include "search/search_session.h"

#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"
#include "catalog/installed_catalog.h"
#include "search/row_count.h"

#include <climits>

namespace search {

SearchSession::SearchSession(QObject* parent) : QObject(parent) {}

void SearchSession::begin() {
    // A second begin while already searching changes nothing and does not repeat started.
    if (isSearching())
        return;
    state_ = State::Searching;
    emit started();
}

void SearchSession::end(ResultFill::End how) {
    if (!isSearching())
        return;
    state_ = State::Idle;
    emit finished(how);
}

void SearchSession::run(ResultFill* fill) {
    begin();
    fill_ = fill;
    connect(fill, &ResultFill::finished, this, [this, fill](ResultFill::End how) {
        // A finished signal from a fill that is no longer the current one is dropped, so an older
        // fill cannot end the search a newer one carries.
        if (fill_ != fill)
            return;
        fill_ = nullptr;
        // Deleted later rather than now, because the fill is still emitting the signal being
        // handled.
        fill->deleteLater();
        end(how);
    });
    fill->start();
}

CatalogForSearch SearchSession::openCatalog() {
    catalog::InstalledCatalog installed = catalog::readInstalledCatalog();
    using Reading = catalog::InstalledCatalog::Reading;
    CatalogForSearch opened;
    if (installed.reading == Reading::Missing) {
        opened.refusal = messages::catalogMissing();
        return opened;
    }
    opened.path = installed.path;
    // LastQuery becomes the log query as soon as the catalog opened, before the stamp is checked,
    // so it changes even when the search is then refused.
    if (installed.db)
        setLastQuery(catalog::logQuery());
    opened.stamp = installed.stamp();
    // A catalog that opened but was not read, or that has no stamp, is refused as invalid; its
    // path is still handed back.
    if (!installed.isRead() || !opened.stamp) {
        opened.refusal = messages::catalogInvalid();
        return opened;
    }
    opened.db = std::move(installed.db);
    return opened;
}

SearchFinding SearchSession::find(const catalog::Catalog& db, const CourseSearch& search) {
    // Set before the query runs, so LastQuery names it even when the engine throws.
    setLastSearch(search.query);
    SearchFinding finding;
    try {
        finding.found = openSearchRows(db, search);
    } catch (const catalog::DatabaseError&) {
        finding.outcome = SearchFinding::Outcome::Failed;
        return finding;
    }
    // Set again afterwards, because the retry may have run in place of the first query.
    setLastSearch(finding.found.lastQuery);
    finding.outcome =
        finding.found.rows ? SearchFinding::Outcome::Rows : SearchFinding::Outcome::Nothing;
    return finding;
}

void SearchSession::fill(SearchRows found, platform::CourseListModel& list,
                         const QString& catalogPath) {
    // found.rows is dereferenced, so only a finding whose outcome is Rows may be passed in.
    auto* fill = new ResultFill(std::move(*found.rows), list, this);
    connect(fill, &ResultFill::rowsAdded, this, &SearchSession::progressed);
    run(fill);
    // The count beside the fill; one that comes after the fill has ended is dropped, so the
    // progress at rest stays empty.
    auto* count = new RowCount(catalogPath, found.lastQuery, fill);
    connect(count, &RowCount::counted, fill, [this, fill](qint64 rows) {
        if (!fill->isRunning())
            return;
        // Clamped for the int signal: a count of 3,000,000,000 is sent as INT_MAX.
        emit progressMaximum(int(qMin<qint64>(rows, INT_MAX)));
        emit progressed(fill->rowsRead());
    });
}

void SearchSession::stop() {
    if (fill_)
        fill_->stop();
}

void SearchSession::setLastSearch(const SearchQuery& search) {
    lastQuery_ = search.query;
    lastSearch_ = search;
}

SearchQuery SearchSession::lastQueryAsSearch() const {
    // The flags of lastSearch_ hold only while LastQuery still equals its query in text and bound
    // values. Once LastQuery has been replaced, for example by the log query from openCatalog, the
    // query comes back flagged as neither ordered nor a course search.
    if (lastSearch_.query.sql == lastQuery_.sql && lastSearch_.query.params == lastQuery_.params)
        return lastSearch_;
    return {lastQuery_, false, false};
}

} // namespace search
