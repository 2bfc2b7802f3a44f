/*
 * Drives a progress bar through the callback that report() hands out, throttled by an elapsed
 * timer, and blocks the window's close events through an event filter while it lives. The
 * constructor saves the bar's range, value and visibility, and the destructor puts them back.
 */
#include "import/ui/import_progress_bar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QWidget>

namespace import {
namespace {

// How often the window is painted while an import runs, as the search fills its list.
constexpr qint64 TurnMs = 15;
constexpr int BarSteps = 1000;

} // namespace

ImportProgressBar::ImportProgressBar(QWidget* window, QProgressBar* bar)
    : window_(window), bar_(bar), oldMinimum_(bar->minimum()), oldMaximum_(bar->maximum()),
      oldValue_(bar->value()), oldVisible_(bar->isVisibleTo(window)) {
    window_->installEventFilter(this);
    bar_->setRange(0, BarSteps);
    bar_->setValue(0);
    bar_->setVisible(true);
}

ImportProgressBar::~ImportProgressBar() {
    window_->removeEventFilter(this);
    bar_->setRange(oldMinimum_, oldMaximum_);
    bar_->setValue(oldValue_);
    bar_->setVisible(oldVisible_);
}

ImportProgress ImportProgressBar::report() {
    return [this](qint64 done, qint64 total) { show(done, total); };
}

void ImportProgressBar::show(qint64 done, qint64 total) {
    // Only the very first report passes without waiting for the timer.
    if (turned_ && sinceTurn_.elapsed() < TurnMs)
        return;
    // The bar runs from 0 to BarSteps: done 250 of a total of 1000 gives 250, and a total of 0 or
    // less shows 0.
    bar_->setValue(total > 0 ? int(done * BarSteps / total) : 0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    turned_ = true;
    sinceTurn_.start();
}

bool ImportProgressBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace import
