#include "search/search_session.h"

namespace search {

SearchSession::SearchSession(QObject* parent) : QObject(parent) {}

void SearchSession::begin() {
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
        if (fill_ != fill)
            return;
        fill_ = nullptr;
        fill->deleteLater();
        end(how);
    });
    fill->start();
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
    if (lastSearch_.query.sql == lastQuery_.sql && lastSearch_.query.params == lastQuery_.params)
        return lastSearch_;
    return {lastQuery_, false, false};
}

} // namespace search
