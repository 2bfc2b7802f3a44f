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
// at once, the two together taking about turnTime; a stop takes effect before the next
// turn, so a stopped
// list holds exactly the rows read so far. Every way out (all rows read, stopped, a database
// error) closes the rows and emits finished() once; the window then restores its ready
// status, cursor and progress bar, and shows messages::fillFailed() for Failed.
//
// A finished() handler may drop the fill, with deleteLater().
class ResultFill : public QObject {
    Q_OBJECT
public:
    enum class End { Completed, Stopped, Failed };
    Q_ENUM(End)

    static constexpr std::chrono::milliseconds defaultTurnTime{15};
    // The first turn is shorter, so the first rows show at once.
    static constexpr std::chrono::milliseconds firstTurnTime{3};

    // rows is open on the first of the search's rows (not empty); the fill owns it. The list's
    // columns are centred from now on, all but the course name.
    ResultFill(catalog::Recordset rows, platform::CourseListModel& list, QObject* parent = nullptr);

    // Removes every row of the list, then fills it in turns driven by a zero timer. Once.
    void start();
    // Ends the fill before its next turn; the rows read so far stay. Nothing once ended.
    void stop();
    // One turn: reads rows (at least one) and appends them, in about turnTime. The zero
    // timer runs it; a caller may run turns itself. False once the fill has ended.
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

private:
    void end(End how);

    ResultRowReader reader_;
    std::optional<catalog::Recordset> rows_;
    platform::CourseListModel& list_;
    QTimer turns_;
    std::chrono::milliseconds turnTime_ = defaultTurnTime;
    bool stopRequested_ = false;
    int rowsRead_ = 0;
    // What appending a row to the list took in the last turn, kept from the reading budget.
    qint64 appendNsPerRow_ = 0;
    QString errorText_;
};

} // namespace search
