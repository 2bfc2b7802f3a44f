#pragma once

#include "search/search_query.h"

#include <QObject>
#include <QString>
#include <thread>

namespace search {

// Counts the rows a search gives (the progress bar's maximum) on a connection and a thread of
// its own, so the count never holds up the rows the student waits for. The number comes back
// in the owner's thread through counted(); a catalog that cannot be opened or read gives no
// number (the fill meets the same failure and reports it). Destroying the count waits for
// its thread and drops a number not yet delivered.
class RowCount : public QObject {
    Q_OBJECT
public:
    // Starts counting at once.
    RowCount(const QString& catalogPath, const SearchQuery& query, QObject* parent = nullptr);
    ~RowCount() override;

signals:
    void counted(qint64 rows);

private:
    std::thread worker_;
};

} // namespace search
