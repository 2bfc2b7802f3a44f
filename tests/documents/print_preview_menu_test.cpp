/*
 * Checks that the main window's print button and its File menu item both open the print preview
 * modally for the current timetable. previewOpenedBy queues a zero-delay timer before opening, so
 * the timer fires inside the preview's modal loop. It reads the title label and the first cell
 * there, then closes the preview. The menu path runs after a catalog with a load record is
 * written, so its title comes from that catalog.
 */
#include "documents/ui/Printerform.h"
#include "support/main_window_readers.h"

#include "catalog/catalog_file.h"
#include "documents_fixture.h"
#include "documents_window.h"
#include "platform/ui/ButtonPlus.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

// Index of the print item in the File menu's object names ("mnufile_10").
constexpr int PrintItem = 10;

struct Seen {
    QString title;
    QString firstCell;
    bool opened = false;
};

// Opens the preview with `open`, notes what it shows and closes it.
Seen previewOpenedBy(const std::function<void()>& open) {
    Seen seen;
    // open() blocks until the preview closes, so the timer runs inside that modal loop. If the
    // modal widget is not a Printerform, a failure is recorded and `opened` stays false.
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* preview = qobject_cast<Printerform*>(modal))
            seen = {testsupport::child<QLabel>(*preview, "Label1")->text(),
                    testsupport::child<platform::ButtonPlus>(*preview, "timecommand1_1")->caption(),
                    true};
        else
            ADD_FAILURE() << "no print preview open";
        // Closing ends the modal loop so open() can return.
        if (modal)
            modal->close();
    });
    open();
    return seen;
}

TEST(PrintPreviewCommand, TheButtonAndTheFileMenuOpenThePreviewOfTheTimetable) {
    Window window;
    ASSERT_TRUE(window.started);
    addByButton(*window, Algorithms);
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(*window, "Buttonprint")->caption(),
              QStringLiteral("출력"));

    const Seen byButton = previewOpenedBy(
        [&] { testsupport::child<platform::ButtonPlus>(*window, "Buttonprint")->click(); });
    EXPECT_EQ(byButton.title, QStringLiteral("Tavelor TimeTable"));
    EXPECT_EQ(byButton.firstCell, QStringLiteral("알고리즘\rA101"));
    EXPECT_TRUE(byButton.opened);

    // Writes a catalog whose one load record names a seasonal term; the menu's preview title is
    // taken from it. The checks after show the window's catalog in use as year 2009 and term 6,
    // with one timetable entry.
    writeCatalog(catalog::catalogPath(), {}, {QStringLiteral("2009 동계학기 - 공학계열")});
    const Seen byMenu = previewOpenedBy([&] {
        testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(PrintItem))
            ->trigger();
    });
    EXPECT_EQ(byMenu.title, QStringLiteral("2009년 동계 계절학기 시간표"));
    EXPECT_EQ(window->catalogInUse().year, QStringLiteral("2009"));
    EXPECT_EQ(window->catalogInUse().term, QStringLiteral("6"));
    EXPECT_EQ(window->timetable().state().timetableEntryCount(), 1);
}

} // namespace
} // namespace documentstest
