#pragma once

#include "catalog/recordset.h"
#include "search/result_row.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

namespace platform {
class CourseListModel;
}

namespace search {

// Copies a search's rows into the result list in short turns of the event loop, so the
// window stays usable and the search can be stopped. Each turn reads rows and appends them
// at once, the two together taking about turnTime; a stop takes effect before the next turn,
// so a stopped list holds exactly the rows read so far. Every way out (all rows read,
// stopped, a database error) closes the rows and emits finished() once; the window then
// restores its ready status, cursor and progress bar, and shows messages::fillFailed() for
// Failed.
//
// A finished() handler may drop the fill, with deleteLater().
class ResultFill : public QObject {
    Q_OBJECT
public:
    enum class End { Completed, Stopped, Failed };
    Q_ENUM(End)

    static constexpr std::chrono::milliseconds defaultTurnTime{12};
    // The first turn is shorter, so the first rows show at once.
    static constexpr std::chrono::milliseconds firstTurnTime{3};

    // rows is open on the first of the search's rows (not empty); the fill owns it. The list's
    // columns are centred from now on, all but the course name.
    ResultFill(catalog::Recordset rows, platform::CourseListModel& list, QObject* parent = nullptr);

    // Removes every row of the list, then fills it in turns of the event loop. Once.
    //
    // Between two turns the event loop runs once through: the list lays out the rows added
    // (a zero timer, started during the turn), its repaint is posted, and the next turn is
    // posted behind it from a zero timer of our own at the repaints' low priority. So the
    // rows of each turn are painted, and the student's input handled, before the next.
    void start();
    // Ends the fill before its next turn; the rows read so far stay. Nothing once ended.
    void stop();
    // One turn: reads rows (at least one) and appends them, in about turnTime. The event
    // loop runs it after start(); a caller may run turns itself. False once the fill has
    // ended.
    bool runTurn();

    void setTurnTime(std::chrono::milliseconds time) { turnTime_ = time; }
    bool isRunning() const { return rows_.has_value(); }
    int rowsRead() const { return rowsRead_; }
    // The engine's text after a Failed end.
    QString errorText() const { return errorText_; }

signals:
    // After each turn that added rows, with the number read so far (the progress value).
    void rowsAdded(int rowsRead);
    void finished(search::ResultFill::End end);

protected:
    bool event(QEvent* event) override;

private:
    void postTurn();
    void end(End how);

    ResultRowReader reader_;
    std::optional<catalog::Recordset> rows_;
    platform::CourseListModel& list_;
    bool started_ = false;
    bool firstRowsPainted_ = false;
    QTimer nextTurn_;
    std::chrono::milliseconds turnTime_ = defaultTurnTime;
    bool stopRequested_ = false;
    int rowsRead_ = 0;
    // What appending a row to the list took in the last turn, kept from the reading budget.
    qint64 appendNsPerRow_ = 0;
    QString errorText_;
};

} // namespace search
