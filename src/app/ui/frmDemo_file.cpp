#include "app/ui/frmDemo.h"
#include "app/ui/pane_layout.h"

#include "app/ui/course_lists_view.h"
#include "app/ui/search_commands.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "catalog/favourite_reset_option.h"
#include "common/settings_files.h"
#include "documents/course_folders.h"
#include "documents/document_texts.h"
#include "documents/favourites_file.h"
#include "documents/print_page.h"
#include "documents/timetable_file.h"
#include "documents/ui/Printerform.h"
#include "documents/ui/export_commands.h"
#include "documents/ui/icsselect.h"
#include "platform/message_box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "search/after_search.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"
#include "timetable/course_memo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <functional>
#include <utility>

// The File menu: a new timetable, opening and saving timetable files, the exports, the print
// preview, the course folders, the settings dialog and the way out. Every entry is enabled.

namespace {

struct FileMenuItem {
    const char* caption; // "-" for a separator
    const char* shortcut;
};

constexpr int FileItemCount = 15;

const std::array<FileMenuItem, FileItemCount> FileMenuItems{{
    {"새 시간표", "Ctrl+N"},
    {"시간표 불러오기", "Ctrl+L"},
    {"시간표 저장하기", "Ctrl+S"},
    {"-", ""},
    {"텍스트 파일로 저장", ""},
    {"그림 파일로 저장", ""},
    {"다른 형식으로 내보내기", ""},
    {"클립보드로 텍스트 복사", ""},
    {"-", ""},
    {"학기 강의 폴더 생성", ""},
    {"프린터 인쇄", "Ctrl+P"},
    {"-", ""},
    {"환경 설정", "F9"},
    {"-", ""},
    {"끝내기", "Ctrl+X"},
}};

enum FileItem {
    NewItem = 0,
    OpenItem = 1,
    SaveItem = 2,
    TextListItem = 4,
    PictureItem = 5,
    OtherFormatItem = 6,
    ClipboardItem = 7,
    CourseFoldersItem = 9,
    PrintItem = 10,
    SettingsItem = 12,
    ExitItem = 14
};

} // namespace

void frmDemo::createFileCommands() {
    createExitTimer();
    for (int index = 0; index < FileItemCount; ++index) {
        const FileMenuItem& item = FileMenuItems.at(index);
        const QString caption = QString::fromUtf8(item.caption);
        QAction* action =
            caption == u'-' ? mnuFileTOP->addSeparator() : mnuFileTOP->addAction(caption);
        action->setObjectName(QStringLiteral("mnufile_%1").arg(index));
        if (*item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        connect(action, &QAction::triggered, this, [this, index] { mnufile_Click(index); });
        mnufile.at(index) = action;
    }
}

// File menu item `index`, 0 to 14; the separators and any other number do nothing.
void frmDemo::mnufile_Click(int index) {
    switch (index) {
    case NewItem:
        preview::clearPreview(*backbox);
        if (AskSaveChangedTimetable(documenttexts::NewTimetableTitle))
            ResetTimetable();
        break;
    case OpenItem:
        openTimetable();
        break;
    case SaveItem:
        saveTimetable();
        break;
    case TextListItem:
        exportcommands::saveTextList(timetableSession.state().listRows());
        break;
    case PictureItem:
        buttoncap_Click();
        break;
    case OtherFormatItem:
        exportcommands::exportOtherFormat(timetableSession.state(), backbox->rowLabels(),
                                          [this] { return icsselect::ask(windowTitle(), this); });
        break;
    case ClipboardItem:
        exportcommands::copyTextListToClipboard(timetableSession.state().listRows());
        break;
    case CourseFoldersItem:
        applyCatalogStamp(coursefolders::makeCourseFolders(
            timetableSession.state().listRows(), catalog::installedCatalogStamp, platform::show));
        break;
    case PrintItem:
        Buttonprint_Click();
        break;
    case SettingsItem:
        showSettingsDialog();
        break;
    case ExitItem:
        close();
        break;
    default:
        break;
    }
}

// The save command (item 2): only a save that happened clears TimetableModified.
documents::SaveResult frmDemo::saveTimetable() {
    const documents::SaveResult result = documents::saveTimetableFile(
        timetable::rowsToSave(timetableSession.state()), platform::show);
    if (result == documents::SaveResult::Saved)
        timetableSession.setModified(false);
    return result;
}

// The save question of New and Open ("새 시간표 확인") and of closing ("종료 확인"),
// asked for a changed timetable; true to go on.
bool frmDemo::AskSaveChangedTimetable(const QString& title) {
    return documents::askSaveChangedTimetable(
        timetableSession.state().timetableEntryCount(), timetableSession.state().timetableModified,
        title, [this] { return saveTimetable(); }, platform::show);
}

// The file is chosen and read before anything is cleared: a cancelled dialog or a file that
// cannot be read leaves the timetable as it was.
void frmDemo::openTimetable() {
    preview::clearPreview(*backbox);
    if (!AskSaveChangedTimetable(documenttexts::NewTimetableTitle))
        return;
    std::optional<QList<courselistfile::MemoRow>> rows =
        documents::openTimetableFile(platform::show);
    if (!rows)
        return;
    ResetTimetable();
    ReplayTimetableList(std::move(*rows));
}

// Empties the timetable, the search results and the detail panel. TimetableModified stays
// as it is: only saving and the edits of the timetable change it.
void frmDemo::ResetTimetable() {
    // A running search would go on filling the list emptied here.
    searchSession.stop();
    timetableSession.reset();

    SSTab1->clearRows(preview::CourseList::SearchResults);
    backbox->resetGrid();
    showTimetableState();

    emptyDetailPanel();
    SSTab1->setTab(CourseListsView::SearchResultTab);
    searchPanel->setSearchText(QString());
    searchPanel->focusSearchBox();
}

// The print preview, from the print button and File > "프린터 인쇄", and the picture of the
// timetable, from the picture button beside it and File > "그림 파일로 저장".

void frmDemo::createPrintCommand() {
    Buttonprint = new platform::ButtonPlus(QStringLiteral("출력"), FramePlus2);
    Buttonprint->setObjectName(QStringLiteral("Buttonprint"));
    Buttonprint->setGeometry(8, 40, 94, 25);
    Buttonprint->setToolTip(QStringLiteral("현재 시간표를 프린터로 출력합니다."));
    connect(Buttonprint, &QPushButton::clicked, this, &frmDemo::Buttonprint_Click);

    buttoncap = new platform::ButtonPlus(QStringLiteral("그림 파일 저장"), FramePlus2);
    buttoncap->setObjectName(QStringLiteral("buttoncap"));
    buttoncap->setGeometry(107, 40, 94, 25);
    buttoncap->setToolTip(QStringLiteral("현재 시간표를 그림 파일로 저장합니다."));
    connect(buttoncap, &QPushButton::clicked, this, &frmDemo::buttoncap_Click);
}

// "그림 파일 저장" and File > "그림 파일로 저장": the timetable as a JPG picture.
void frmDemo::buttoncap_Click() {
    buttoncap->setFocus();
    preview::clearPreview(*backbox);
    backbox->savePicture();
}

// "출력" and File > "프린터 인쇄": the print preview of the timetable, modally. The title
// names the installed catalog's semester, read afresh, which CatalogYear and CatalogTerm then
// hold too.
void frmDemo::Buttonprint_Click() {
    preview::clearPreview(*backbox);
    const std::optional<catalog::CatalogStamp> stamp = catalog::installedCatalogStamp();
    applyCatalogStamp(stamp);
    printpage::showPrintPreview(timetableSession.state(), printpage::printTitle(stamp), this);
}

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

// Closes the window; Timer4 runs it once the stopped search has ended. A dialog still
// open keeps it waiting until the dialog has gone.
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
    if (!m_paneLayout->ready() || isMinimized())
        return;
    QString error;
    if (!settings::WindowPlacementFile::write(
            settings::WindowPlacement::fromPixels(m_paneLayout->outerFrame(), isMaximized()),
            &error))
        platform::msgBox(error, platform::MsgIcon::Exclamation, documenttexts::FileErrorTitle);
}
