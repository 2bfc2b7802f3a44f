#pragma once

#include "catalog/catalog.h"
#include "catalog/recordset.h"
#include "platform/packed_row.h"
#include "search/result_row.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <bitset>
#include <chrono>
#include <optional>
#include <vector>

namespace search {

// Does once, while the student looks at the started window, what the session's first search
// would otherwise do for the first time with the student waiting (it was about twice as slow
// as the searches after it):
//  - the wait cursor, which the window system's cursor theme is read for, is made;
//  - the whole catalog is read as a search reads it, its rows held as the list holds them,
//    so the catalog's pages, the engine's code and the heap the rows take are already there;
//  - every character the catalog's rows hold is drawn once in the list's font, so the fonts
//    for Hangul are found and their glyphs rendered before the first rows are painted.
// It works in slices of about sliceTime, each a low-priority posted event, so paints and the
// student's input always go first. It never shows anything, and any failure (no catalog, a
// damaged one) just ends it: the search that follows meets the same and says so. Whatever it
// holds is dropped when it ends.
class FirstSearchWarmUp : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds sliceTime{2};

    FirstSearchWarmUp(const QString& catalogPath, const QFont& listFont, QObject* parent = nullptr);

    // Posts the first slice. Once.
    void start();
    // Ends now, dropping what it holds. Nothing once ended.
    void stop();
    // One slice of about sliceTime; the event loop runs them after start(), a caller may run
    // them itself. False once the warm-up has ended.
    bool runSlice();

    bool isRunning() const { return step_ != Step::Done; }
    // The rows read and the characters drawn so far.
    int rowsRead() const { return rowsRead_; }
    int charactersDrawn() const { return drawn_; }

signals:
    void finished();

protected:
    bool event(QEvent* event) override;

private:
    enum class Step { Cursor, OpenCatalog, ReadRows, Glyphs, Done };

    void postSlice();
    void makeWaitCursor();
    void openCatalog();
    void readRows(const std::chrono::steady_clock::time_point& until);
    void drawGlyphs(const std::chrono::steady_clock::time_point& until);
    void noteCharacters(const platform::PackedRow& row);
    void end();

    QString catalogPath_;
    QFont font_;
    Step step_ = Step::Cursor;
    bool started_ = false;
    std::optional<catalog::Catalog> db_;
    std::optional<catalog::Recordset> rows_;
    std::optional<ResultRowReader> reader_;
    std::vector<platform::PackedRow> held_;
    int rowsRead_ = 0;
    std::bitset<0x10000> seen_;
    QString characters_;
    int drawn_ = 0;
    QImage canvas_;
};

} // namespace search
