#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "common/settings_files.h"
#include "documents/document_texts.h"
#include "documents/favourites_file.h"
#include "platform/message_box.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

// Closing the main window, whichever way: the favourites and the window's placement are
// kept, a changed timetable may be saved, and a running search is stopped first.

namespace {

constexpr int ExitPollMs = 100;

} // namespace

void frmDemo::createExitTimer() {
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(ExitPollMs);
    connect(Timer4, &QTimer::timeout, this, &frmDemo::Timer4_Timer);
}

void frmDemo::closeEvent(QCloseEvent* event) {
    if (!unloadApproved) {
        saveFavouritesOnExit();
        saveWindowPlacement();
        // Only a save that happened lets a changed timetable go.
        if (!AskSaveChangedTimetable(documenttexts::ExitTitle)) {
            event->ignore();
            return;
        }
        if (searchSession.isSearching()) {
            stopSearch();
            Timer4->start();
            event->ignore();
            return;
        }
    }
    windows().unload<timemodal>();
    windows().unload<smartlife>();
    QMainWindow::closeEvent(event);
}

// Closes the window once the stopped search has ended; a dialog still open keeps it waiting.
void frmDemo::Timer4_Timer() {
    if (searchSession.isSearching() || QApplication::activeModalWidget())
        return;
    Timer4->stop();
    unloadApproved = true;
    close();
}

void frmDemo::saveFavouritesOnExit() {
    favourites.save();
}

// A minimised window, or one whose layout never ended, has no placement worth keeping.
void frmDemo::saveWindowPlacement() {
    if (!layoutReady || isMinimized())
        return;
    QString error;
    if (!settings::WindowPlacementFile::write(
            settings::WindowPlacement::fromPixels(outerFrame(), isMaximized()), &error))
        platform::msgBox(error, platform::MsgIcon::Exclamation, documenttexts::FileErrorTitle);
}
