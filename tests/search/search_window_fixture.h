#pragma once

#include "app/ui/frmDemo.h"
#include "fixture_catalog.h"
#include "support/started_main_window.h"

#include <QStringList>
#include <functional>

namespace searchtest {

// The courses of the search window tests: seven courses whose fields tell the seven
// search modes apart, with cells on Monday rows 1, 11 and 21.
QList<CourseRecord> windowCourses();

// A main window started on a data folder of its own, with `courses` installed as the
// catalog. Message boxes are scripted; none is expected unless a test says so.
class SearchWindow : public testsupport::StartedMainWindow {
public:
    explicit SearchWindow(const QList<CourseRecord>& courses = windowCourses());

    frmDemo& w() { return **this; }

    // The course numbers in the search-result list, top to bottom.
    QStringList results() const;
    // Waits (running the event loop) until no search runs and no restart is armed.
    bool waitForRest();
    // Types the text into the search box in the mode (1 to 7) and presses Enter.
    void search(const QString& text, int mode = 1);
    // Lets the running fill read one row a turn, so a test can act in the middle of it.
    void slowFill();
    // Runs the event loop until the list holds at least `rows` rows.
    bool waitForRows(int rows);
};

bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

} // namespace searchtest
