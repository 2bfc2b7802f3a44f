#include "documents_window.h"
#include "app/ui/course_lists_view.h"

#include "app/ui/detail_panel_view.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/main_window_readers.h"

#include <QTest>

namespace documentstest {

Window::Window() : Window(Start{}) {}

Window::Window(const Start& start) {
    screen.setSize(QSize(1280, 1080), QSize(1280, 1040));
    if (start.prepare)
        start.prepare();
    if (!start.catalogInstalled)
        boxes.expect(platform::MsgAnswer::No);
    for (platform::MsgAnswer answer : start.answers)
        boxes.expect(answer);
    w = std::make_unique<frmDemo>(windows);
    w->timetable().setRandomSource([](int) { return 0; });
    started = w->Form_Load(start.arguments);
    w->applyCatalogStamp(catalog::CatalogStamp{QStringLiteral("2014"), QChar(u'1')});
}

void addByButton(frmDemo& w, const CourseListRow& row) {
    w.lists().setTab(CourseListsView::SearchResultTab);
    auto* results = testsupport::child<platform::vbalGrid>(w.lists(), "grdThis");
    results->clearRows();
    results->appendRows({row});
    const QRect cell = results->visualRect(results->model()->index(0, 1));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2"),
                      Qt::LeftButton);
}

} // namespace documentstest
