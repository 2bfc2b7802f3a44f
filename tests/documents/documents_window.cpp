/*
 * Gives the documents tests a main window that starts with the first free palette colour and the
 * 2014 first-term stamp, and adds a course from the search-result tab.
 */
#include "documents_window.h"
#include "app/ui/course_lists_view.h"

#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/main_window_readers.h"

#include <QTest>

namespace documentstest {

namespace {

// Only these two fields are overridden; every other start option passes through unchanged.
testsupport::MainWindowStart withFirstColourAndTerm(testsupport::MainWindowStart start) {
    start.blockColourRandom = testsupport::firstFreeColour;
    start.stamp = testsupport::firstTerm2014();
    return start;
}

} // namespace

Window::Window(testsupport::MainWindowStart start)
    : StartedMainWindow(withFirstColourAndTerm(std::move(start))) {}

void addByButton(frmDemo& w, const CourseListRow& row) {
    w.lists().setTab(CourseListsView::SearchResultTab);
    testsupport::addByButton(w, row);
}

} // namespace documentstest
