#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace search {

class SearchSession;

// Something the window does once the running search has ended: a search asked for while
// another one filled the list, the close, the catalog wizard. Armed, it waits for the
// session's finished() and then acts once, from the event loop, after whatever else the end
// of the search does (the window is at rest by then). Armed while no search runs, it acts at
// the event loop's next turn. Arming it again while it waits changes nothing; when another
// search has started before it could act, it waits for that one's end.
class AfterSearch : public QObject {
    Q_OBJECT
public:
    // `name` is the object name, by which the window's tests find it.
    AfterSearch(SearchSession& session, const QString& name, std::function<void()> action,
                QObject* parent = nullptr);

    void arm();
    bool isArmed() const { return armed_; }

signals:
    // After the action has run.
    void acted();

private:
    void actSoon();
    void actIfIdle();

    SearchSession& session_;
    std::function<void()> action_;
    bool armed_ = false;
};

} // namespace search
