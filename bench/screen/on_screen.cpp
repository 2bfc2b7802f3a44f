/*
 * Times when the X server has taken the pictures that show a widget, beside helpers for the bench
 * programs' output, memory and waiting. ScreenWatch objects join the running ScreenApplication's
 * list on construction and leave it on destruction, so that application must exist first and
 * outlive them. Its notify marks an armed watch painted when a widget inside it is painted and the
 * watch's predicate agrees; after an update or expose event, takePendingPictures makes one X round
 * trip and stamps each painted watch with that moment. The waiting methods run the event loop and
 * call it between events.
 */
#include "screen/on_screen.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <xcb/xcb.h>

namespace bench {

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line like "VmHWM:   123456 kB" leaves "123456 kB" after the tag; its first
        // space-separated part, 123456, is returned.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 heapInUseKb() {
    const struct mallinfo2 heap = mallinfo2();
    return qint64((heap.uordblks + heap.hblkhd) / 1024);
}

void displayRoundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // The server answers requests in order, so the reply to this one comes after all earlier
    // drawing was handled; xcb's malloc'd reply is freed here.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

ScreenApplication::ScreenApplication(int& argc, char** argv) : QApplication(argc, argv) {}

ScreenApplication::~ScreenApplication() = default;

ScreenApplication* ScreenApplication::instance() {
    return static_cast<ScreenApplication*>(QCoreApplication::instance());
}

bool ScreenApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // Marked before Qt delivers the paint, with the predicate asked at that moment, so a paint of
    // a still empty list does not count.
    if (type == QEvent::Paint && receiver->isWidgetType()) {
        for (ScreenWatch* watch : std::as_const(watches_)) {
            if (watch->armed_ && watch->covers(static_cast<QWidget*>(receiver)) &&
                (!watch->shows_ || watch->shows_()))
                watch->painted_ = true;
        }
    }
    const bool handled = QApplication::notify(receiver, event);
    // The paints of one picture happen within the handling of one of these, which hands
    // the picture over at its end.
    if (type == QEvent::UpdateRequest || type == QEvent::Expose)
        takePendingPictures();
    return handled;
}

void ScreenApplication::takePendingPictures() {
    // The round trip is paid only when a watch was painted, so disarmed watches cost no wait.
    const bool pending = std::any_of(watches_.cbegin(), watches_.cend(),
                                     [](const ScreenWatch* watch) { return watch->painted_; });
    if (!pending)
        return;
    displayRoundTrip();
    // One moment for all painted watches, as they went out in the same picture.
    const qint64 now = steadyNs();
    for (ScreenWatch* watch : std::as_const(watches_)) {
        if (!watch->painted_)
            continue;
        watch->painted_ = false;
        ++watch->pictures_;
        if (watch->firstAt_ < 0)
            watch->firstAt_ = now;
        watch->lastAt_ = now;
    }
}

ScreenWatch::ScreenWatch(QWidget* widget, std::function<bool()> shows)
    : widget_(widget), shows_(std::move(shows)) {
    ScreenApplication::instance()->watches_.append(this);
}

ScreenWatch::~ScreenWatch() {
    ScreenApplication::instance()->watches_.removeOne(this);
}

void ScreenWatch::arm() {
    armed_ = true;
    painted_ = false;
    pictures_ = 0;
    firstAt_ = -1;
    lastAt_ = -1;
}

void ScreenWatch::disarm() {
    armed_ = false;
    painted_ = false;
}

bool ScreenWatch::covers(const QWidget* painted) const {
    return painted == widget_ || widget_->isAncestorOf(painted);
}

qint64 ScreenWatch::waitForFirst() {
    while (firstAt_ < 0) {
        // Blocks until events arrive instead of spinning; returns only once a counted picture
        // comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ScreenApplication::instance()->takePendingPictures();
    }
    return firstAt_;
}

qint64 ScreenWatch::waitUntilQuiet(int quietMs, int limitMs) {
    const qint64 start = steadyNs();
    const qint64 quietNs = qint64(quietMs) * 1000000;
    const qint64 limitNs = qint64(limitMs) * 1000000;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        ScreenApplication::instance()->takePendingPictures();
        const qint64 now = steadyNs();
        // Quiet counts from the later of start and the last picture: with one at start+40 ms and
        // 100 ms quiet, the 5 ms timer ends the loop near start+140 ms.
        if (now - std::max(start, lastAt_) >= quietNs || now - start >= limitNs)
            loop.quit();
    });
    look.start(5);
    loop.exec();
    return lastAt_;
}

qint64 ScreenWatch::shownBy(qint64 doneAt, int quietMs) {
    return std::max(doneAt, waitUntilQuiet(quietMs));
}

} // namespace bench
