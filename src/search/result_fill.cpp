/*
 * Runs the fill as a chain of low-priority posted events. start() clears the list and posts the
 * first turn event. event() runs runTurn() and, while rows remain, starts the zero single-shot
 * timer, whose timeout posts the next turn. stop() only sets a flag, which the next turn acts on.
 * end() stops the timer, closes the recordset (which is what makes isRunning() false) and emits
 * finished().
 */
#include "search/result_fill.h"

#include "catalog/database_error.h"
#include "platform/course_list_model.h"
#include "search/result_row.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <algorithm>

namespace search {

// reader_ is declared before rows_, so it is built from the recordset before that recordset is
// moved into rows_; it looks up the field names while rows is still whole.
ResultFill::ResultFill(catalog::Recordset rows, platform::CourseListModel& list, QObject* parent)
    : QObject(parent), reader_(rows), rows_(std::move(rows)), list_(list) {
    nextTurn_.setSingleShot(true);
    nextTurn_.setInterval(0);
    connect(&nextTurn_, &QTimer::timeout, this, &ResultFill::postTurn);
    // The alignment belongs to the columns: no row pays for it.
    for (int column = 0; column < CourseListRow::CellCount; ++column) {
        if (isCentredResultColumn(column))
            list_.setColumnAlignment(column, Qt::AlignCenter);
    }
}

void ResultFill::start() {
    if (!isRunning() || started_)
        return;
    started_ = true;
    list_.clearRows();
    postTurn();
}

namespace {
const QEvent::Type TurnEvent = QEvent::Type(QEvent::registerEventType());
}

void ResultFill::postTurn() {
    QCoreApplication::postEvent(this, new QEvent(TurnEvent), Qt::LowEventPriority);
}

bool ResultFill::event(QEvent* event) {
    if (event->type() != TurnEvent)
        return QObject::event(event);
    if (rowsRead_ > 0 && !firstRowsPainted_) {
        // The first rows are painted, and the student's input handled, in a step of their
        // own: the first paint of a list is its slowest, and no turn should come on top.
        firstRowsPainted_ = true;
        if (isRunning())
            nextTurn_.start();
        return true;
    }
    if (runTurn())
        nextTurn_.start();
    return true;
}

void ResultFill::stop() {
    if (isRunning())
        stopRequested_ = true;
}

bool ResultFill::runTurn() {
    if (!isRunning())
        return false;
    if (stopRequested_) {
        end(End::Stopped);
        return false;
    }

    QList<platform::PackedRow> chunk;
    // The first turn's budget is capped at firstTurnTime. With the default 12 ms turn it gets 3
    // ms; after setTurnTime(1 ms) it keeps 1 ms.
    const std::chrono::nanoseconds budget =
        rowsRead_ == 0 ? std::min(turnTime_, firstTurnTime) : turnTime_;
    QElapsedTimer clock;
    clock.start();
    std::optional<End> ending;
    try {
        do {
            if (rows_->eof()) {
                ending = End::Completed;
                break;
            }
            chunk.append(reader_.read(*rows_));
            rows_->moveNext();
        } while (clock.nsecsElapsed() + chunk.size() * appendNsPerRow_ < budget.count());
        // Checking here ends the fill in the same turn that reads the last row, so finished()
        // follows the last rows without an extra turn.
        if (!ending && rows_->eof())
            ending = End::Completed;
    } catch (const catalog::DatabaseError& error) {
        errorText_ = QString::fromStdString(error.what());
        ending = End::Failed;
    }

    // Rows read before a database error are still appended, so a failed list keeps them.
    if (!chunk.isEmpty()) {
        const int count = int(chunk.size());
        const qint64 appendStart = clock.nsecsElapsed();
        list_.appendRows(std::move(chunk));
        // The per-row append cost is measured afresh each turn and used to size the next turn's
        // reading.
        appendNsPerRow_ = (clock.nsecsElapsed() - appendStart) / count;
        rowsRead_ += count;
        emit rowsAdded(rowsRead_);
    }
    if (ending) {
        end(*ending);
        return false;
    }
    return true;
}

void ResultFill::end(End how) {
    nextTurn_.stop();
    rows_.reset();
    emit finished(how);
}

} // namespace search
