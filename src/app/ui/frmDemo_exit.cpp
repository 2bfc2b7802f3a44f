#include "app/ui/frmDemo.h"
#include "app/ui/search_commands.h"

#include "app/ui/course_lists_view.h"

#include "common/settings_files.h"
#include "documents/document_texts.h"
#include "documents/favourites_file.h"
#include "platform/message_box.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/after_search.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"

#include <QApplication>
#include <QCloseEvent>
#include <functional>
#include <utility>

// Closing the main window, whichever way: the favourites and the window's placement are
// kept, a changed timetable may be saved, and a running search is stopped first.

namespace {

// Runs `gone` once the dialog has been hidden or destroyed, whichever comes first.
class DialogGone : public QObject {
public:
    DialogGone(QWidget* dialog, std::function<void()> gone)
        : QObject(dialog), gone_(std::move(gone)) {
        dialog->installEventFilter(this);
        connect(dialog, &QObject::destroyed, this, [this] { done(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == parent())
            done();
        return false;
    }

private:
    void done() {
        if (!gone_)
            return;
        const std::function<void()> gone = std::exchange(gone_, nullptr);
        deleteLater();
        gone();
    }

    std::function<void()> gone_;
};

} // namespace

void frmDemo::createExitTimer() {
    Timer4 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer4"), [this] { Timer4_Timer(); }, this);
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
            searchCommands->stop();
            Timer4->arm();
            event->ignore();
            return;
        }
    }
    windows().unload<timemodal>();
    windows().unload<smartlife>();
    QMainWindow::closeEvent(event);
}

void frmDemo::Timer4_Timer() {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        new DialogGone(dialog, [this] { Timer4->arm(); });
        return;
    }
    unloadApproved = true;
    close();
}

void frmDemo::saveFavouritesOnExit() {
    platform::showIfAny(favourites.save());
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
