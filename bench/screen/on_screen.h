#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <functional>

// What every window figure is read with: the moment the X server has taken the picture that
// shows it. Qt only hands a picture over when it paints; the display has it once the server
// has handled the requests that carry it. Only Qt Widgets and xcb are used here, so the bare
// window's program links nothing of Tavelor.
namespace bench {

// The steady clock in nanoseconds, the same in every process of the machine: a child's
// moments can be set against its parent's.
qint64 steadyNs();
double ms(qint64 ns);

// One line on stdout, flushed, for the parent process to read.
void say(const QString& line);
// The event loop left to run for a while, so late paints and deleted objects are done with.
void settle(int milliseconds);
// Peak resident memory of this process (VmHWM).
qint64 peakResidentKb();
// Heap in use (small blocks and mapped ones), from the allocator's own counts.
qint64 heapInUseKb();

// Returns once the X server has handled every request sent before, the pictures among them.
// Without an X display there is nothing to wait for.
void displayRoundTrip();

class ScreenWatch;

// The application every window figure runs in. After each event in which a watched widget
// was painted (the window system's update or expose, whose handling paints the widgets and
// hands the picture over), it waits for the X server to take the picture and notes the
// moment in the watches concerned.
class ScreenApplication : public QApplication {
public:
    ScreenApplication(int& argc, char** argv);
    ~ScreenApplication() override;

    static ScreenApplication* instance();

    bool notify(QObject* receiver, QEvent* event) override;
    // A painted watch whose picture no update or expose event closed (painted some other
    // way): its picture is waited for now. The watches' waits call it between events.
    void takePendingPictures();

private:
    friend class ScreenWatch;
    QList<ScreenWatch*> watches_;
};

// The pictures that show a widget and everything inside it. `shows`, when given, says
// whether a paint now shows what is measured (a list that holds rows, a search that has
// ended); other paints are not counted.
class ScreenWatch {
public:
    explicit ScreenWatch(QWidget* widget, std::function<bool()> shows = {});
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Pictures from now on count; the ones before are forgotten.
    void arm();
    // No picture counts any longer (nor costs a wait on the X server).
    void disarm();

    int pictures() const { return pictures_; }
    // steadyNs() when the X server had taken the first or the last counted picture; -1 before.
    qint64 firstShownAt() const { return firstAt_; }
    qint64 lastShownAt() const { return lastAt_; }

    // Runs the event loop until a counted picture has been taken; returns its moment.
    qint64 waitForFirst();
    // Runs the event loop until no counted picture has come for `quietMs` (or `limitMs` have
    // passed); returns the moment of the last one, -1 when none came.
    qint64 waitUntilQuiet(int quietMs = 100, int limitMs = 5000);
    // When what the widget shows was on the screen: waits until no counted picture has come
    // for `quietMs` and returns the moment of the last one, but not before `doneAt`, when the
    // work it shows ended (a picture taken during the work shows it unfinished).
    qint64 shownBy(qint64 doneAt, int quietMs = 100);

private:
    friend class ScreenApplication;
    bool covers(const QWidget* painted) const;

    QWidget* widget_;
    std::function<bool()> shows_;
    bool armed_ = false;
    bool painted_ = false; // a counted paint whose picture is not yet taken
    int pictures_ = 0;
    qint64 firstAt_ = -1;
    qint64 lastAt_ = -1;
};

} // namespace bench
