#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/timetable_view.h"

#include "catalog/favourite_reset_option.h"
#include "documents/course_folders.h"
#include "documents/document_texts.h"
#include "documents/timetable_file.h"
#include "documents/ui/export_commands.h"
#include "documents/ui/icsselect.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "preview/show_preview.h"
#include "timetable/course_memo.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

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
        exportcommands::saveTextList(timetableSession.state().timetableList);
        break;
    case PictureItem:
        buttoncap_Click();
        break;
    case OtherFormatItem:
        exportcommands::exportOtherFormat(timetableSession.state(), backbox->rowLabels(),
                                          [this] { return icsselect::ask(windowTitle(), this); });
        break;
    case ClipboardItem:
        exportcommands::copyTextListToClipboard(timetableSession.state().timetableList);
        break;
    case CourseFoldersItem:
        applyCatalogStamp(coursefolders::makeCourseFolders(timetableSession.state().timetableList,
                                                           catalog::installedCatalogStamp,
                                                           platform::show));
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

documents::SaveResult frmDemo::saveTimetable() {
    const documents::SaveResult result = documents::saveTimetableFile(
        timetable::rowsToSave(timetableSession.state()), platform::show);
    if (result == documents::SaveResult::Saved)
        timetableSession.setModified(false);
    return result;
}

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
    replayTimetableFileRows(std::move(*rows));
}

// TimetableModified stays as it is: only saving and the edits of the timetable change it.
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
