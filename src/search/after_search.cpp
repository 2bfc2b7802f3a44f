/*
 * Runs a stored action once, after the session's search has ended. arm() sets the flag. The
 * session's finished() and an arm() made while idle both queue actIfIdle, which checks again that
 * the flag is set and that no search runs. Only then does it clear the flag, run the action and
 * emit acted().
 */
#include "search/after_search.h"

#include "search/search_session.h"

namespace search {

AfterSearch::AfterSearch(SearchSession& session, const QString& name, std::function<void()> action,
                         QObject* parent)
    : QObject(parent), session_(session), action_(std::move(action)) {
    setObjectName(name);
    connect(&session_, &SearchSession::finished, this, &AfterSearch::actSoon);
}

void AfterSearch::arm() {
    if (armed_)
        return;
    armed_ = true;
    if (!session_.isSearching())
        actSoon();
}

// Not inside the session's finished(): the window comes to rest in that signal too.
void AfterSearch::actSoon() {
    if (armed_)
        QMetaObject::invokeMethod(this, &AfterSearch::actIfIdle, Qt::QueuedConnection);
}

void AfterSearch::actIfIdle() {
    // A search started between queuing and running keeps the flag set; that search's finished()
    // queues the next try.
    if (!armed_ || session_.isSearching())
        return;
    // Cleared before the action, so the action may arm again. Calls still in the queue find the
    // flag clear and do nothing.
    armed_ = false;
    action_();
    emit acted();
}

} // namespace search
