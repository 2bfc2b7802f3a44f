#pragma once

#include "import/import_write.h"

#include <QElapsedTimer>
#include <QObject>

class QProgressBar;
class QWidget;

namespace import {

// Shows an import's progress on a bar of its window for as long as this lives, and keeps the
// window painted: at the first report and then about every 15 ms the bar moves and the
// event loop runs once without the student's input, which waits until the import is done.
// The window cannot be closed meanwhile. Afterwards the bar is as it was before.
class ImportProgressBar : public QObject {
public:
    ImportProgressBar(QWidget* window, QProgressBar* bar);
    ~ImportProgressBar() override;
    ImportProgressBar(const ImportProgressBar&) = delete;
    ImportProgressBar& operator=(const ImportProgressBar&) = delete;

    // What the import reports to.
    ImportProgress report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(qint64 done, qint64 total);

    QWidget* window_;
    QProgressBar* bar_;
    QElapsedTimer sinceTurn_;
    bool turned_ = false;
    int oldMinimum_, oldMaximum_, oldValue_;
    bool oldVisible_;
};

} // namespace import
