#pragma once

#include "app/catalog_in_use.h"
#include "app/main_geometry.h"
#include "app/screen_layout.h"
#include "catalog/catalog_stamp.h"
#include "catalog/query.h"
#include "common/block_palette.h"
#include "documents/favourites_list.h"
#include "documents/timetable_file.h"
#include "preview/preview_plan.h"
#include "preview/preview_policy.h"
#include "preview/room_assignment.h"
#include "preview/selected_course.h"
#include "search/search_mode.h"
#include "search/search_query.h"
#include "search/search_session.h"
#include "timetable/add_course.h"
#include "timetable/timetable_session.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <array>
#include <optional>

class DetailPanelView;
class CourseListsView;
class PageScroller;
class TimetableView;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollBar;
class QTimer;
class SearchCommands;
class SearchPanelView;
class StatusStrip;
class WindowRegistry;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

namespace search {
class AfterSearch;
} // namespace search

// The main window: the program's shell. It composes panes that own their controls (the
// course lists SSTab1, the detail panel FramePlus1, the timetable view backbox, the search
// panel) and core objects that own the state (searchSession, timetableSession), connects
// their signals, and keeps the menus, the status strip and the start-up and close order.
// Its public face is its commands and the composed parts; it holds no public state. The
// dialogs it opens hand their results back by signals, wired in frmDemo_dialogs.cpp. The
// longer work lives in the subsystems, which are handed the state they need. The
// implementation is split by concern over frmDemo_*.cpp.
//
// Positions are pixels of the window's content (the area below the menu bar). Window
// sizes are 32-bit pixels; only the placement file keeps twips.
class frmDemo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDemo(WindowRegistry& windows, QWidget* parent = nullptr);
    ~frmDemo() override;

    // The secondary windows, one default instance each.
    WindowRegistry& windows() const { return m_windows; }

    // ---- The composed parts --------------------------------------------------------------
    // The panes own their controls and the sessions own the state; callers act on them
    // through their own interfaces.
    CourseListsView& lists() const { return *SSTab1; }
    DetailPanelView& detailPanel() const { return *FramePlus1; }
    TimetableView& timetableView() const { return *backbox; }
    timetable::TimetableSession& timetable() { return timetableSession; }
    const timetable::TimetableSession& timetable() const { return timetableSession; }
    search::SearchSession& search() { return searchSession; }
    const search::SearchSession& search() const { return searchSession; }
    StatusStrip& status() const { return *picStatus; }
    // The text, area and time-slot searches.
    SearchCommands& searches() const { return *searchCommands; }

    // ---- State the window keeps, read by value ------------------------------------------
    // The installed catalog in use.
    const app::CatalogInUse& catalogInUse() const { return catalog_; }
    // CatalogYear and CatalogTerm from a catalog's stamp (nothing without one).
    void applyCatalogStamp(const std::optional<catalog::CatalogStamp>& stamp) {
        catalog_.apply(stamp);
    }
    // ContextBlockIndex and DeferredBlockIndex: the block whose menu opened last and the
    // block the right button pressed last.
    struct BlocksActedOn {
        int context = 0;
        int deferred = 0;
    };
    BlocksActedOn blocksActedOn() const { return {contextBlockIndex, deferredBlockIndex}; }
    // The layout chosen for the screen, LayoutReady and the places that follow the size.
    struct LaidOut {
        const app::MainWindowLayout& layout;
        bool ready;
        const MainGeometry& geometry;
    };
    LaidOut laidOut() const { return {screenLayout, layoutReady, mainGeometry}; }

    // ---- Entries that callers reach ---------------------------------------------------
    // Runs the whole start-up with the program's arguments (the program name left out) and
    // shows the window. False when start-up ended the program (the display warning refused,
    // or a newer version's page opened and the window closed); the window has then been
    // closed, before its layout (layoutReady still false) when the display warning was
    // refused. When the close after a newer version is refused (the save question of a
    // changed timetable answered 취소), start-up goes on.
    bool Form_Load(const QStringList& arguments);
    // The caption from the installed catalog's last load record; also sets CatalogYear,
    // CatalogTerm, CatalogPath and LastQuery. Leaves the caption as it is when there is no
    // catalog or no load record.
    void titlereloader();
    // Fills the area box with the areas of the caption's track and the favourite areas.
    void comboitem();
    // The window's position and its size with the design's frame around it, as the
    // placement file keeps them (pixels); the same whatever frame the window system draws.
    QRect outerFrame() const;
    // Shows `rows` as the favourites, in place of those kept.
    void showFavourites(QList<CourseListRow> rows);
    // Checks the rows of a timetable file against the installed catalog, then places them,
    // with ReplayingTimetable set meanwhile; the timetable tab is shown afterwards. `memos`
    // are the rows' memos by position (none past its end), put back on their blocks.
    void ReplayTimetableList(QList<CourseListRow> rows, const QStringList& memos = {});
    // Links menu items 2 to 11 (web pages) and 0, which has no item and opens the clock
    // synchroniser; any other index does nothing.
    void mnuNET_Click(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- The controls' commands (wired in frmDemo_*.cpp) ------------------------------
    // A search result selected: the detail panel, the add buttons and the preview, or the
    // message of a time that cannot be shown. lCol is not used.
    void grdThis_SelectionChange(int lRow, int lCol);
    // A timetable entry selected: the detail panel and the remove button; no preview.
    void grdthis12_SelectionChange(int lRow, int lCol);
    // Expand and collapse the three lists (paged layouts only).
    void listdown1_Click();
    void listup1_Click();
    // "이 강의를 관심 강의 등록" (and item 1 of the search-result and timetable list menus):
    // keeps the course shown as a favourite, stamped with the installed catalog's semester.
    void ButtonPlus7_Click();
    // "이 강의를 관심 강의 삭제" (and item 1 of the favourites list menu): drops the favourite
    // shown. The panel then shows the favourite in its place, or goes blank with the last
    // one, which also takes the favourites file away.
    void ButtonPlus8_Click();
    // "이 강의를 빼기" (also the timetable list's double click, Delete key and menu, and the
    // block menu): takes the course shown in the detail panel off the timetable when an
    // entry has its number, then shows the entry now current or blanks the panel.
    void command3_Click();
    // File menu item `index`, 0 to 14; the separators and any other number do nothing.
    void mnufile_Click(int index);
    // Catalog menu items 0 (wizard), 3 (user block), 4 (catalog status) and 6 (catalog
    // lookup page); help menu items 0 (how to), 1 (version check) and 3 (about). Any other
    // index does nothing.
    void mnusugang_Click(int index);
    void mnuhelp_Click(int index);
    // A favourite selected: the detail panel, the favourite's buttons and the preview.
    void grdthisi_SelectionChange(int lRow, int lCol);
    // "이 강의를 넣기": adds the course shown in the detail panel, with its checks and
    // messages. The double click and the Insert key in the search results and the favourites
    // and a click on a preview block do the same.
    void command2_Click();
    // The block action: a preview block adds the course shown; a course block brings up the
    // timetable list with its entry selected and opens the block menu beside it.
    void timecommand1_Click(int index);
    // A mouse button on a block (which the view has given the focus): for the right button
    // the block action 50 ms later (Timer11).
    void timecommand1_MouseButton(int index, Qt::MouseButton button);
    // The add-user-block button: its dialog while a user-block code is free.
    void ButtonPlus4_Click();
    // Block menu item 0 to 4 on the course shown: colour, "Shuffle!", memo, removal.
    void MNUContext_Click(int index);
    // The timetable grid: a double click on the cell chosen last (the time-slot picker at a
    // day cell, period or clock labels on the label column), and a press, which clears the
    // preview.
    void grdthis2_DblClick();
    void grdthis2_MouseDown();
    // The catalog menu's wizard: a running search is stopped and the wizard opens once the
    // search has ended (Timer9).
    void mnuCatalogWizard_Click();
    // "출력" and File > "프린터 인쇄": the print preview of the timetable, modally.
    void Buttonprint_Click();
    // "그림 파일 저장" and File > "그림 파일로 저장": the timetable as a JPG picture.
    void buttoncap_Click();
    // "찾기": the area finder, loaded afresh and shown modally.
    void ButtonPlus10_Click();
    // "특정 시간대 선택 검색": clears the preview and shows the time-slot picker.
    void ButtonPlus3_Click();
    // "DIRAD OZAV! 조건 설정": the DIRAD OZAV dialog, modally, keeping its boxes.
    void ButtonPlus9_Click();
    // The advert: the recommended site.
    void ad1_Click();
    // "정보" (and item 4 of the list menus): the syllabus of the course shown.
    void ButtonPlus1_Click();

    // ---- Steps behind the commands, by concern ---------------------------------------
    // Layout.
    // The Windows version text, empty on other systems.
    void identifyOS();
    // The window's size changed: the lists, the timetable and the right-hand column follow.
    // Does nothing while minimised or before the layout has ended.
    void Form_Resize();
    // Places the window at a frame as outerFrame gives it.
    void setOuterFrame(const QRect& frame);
    // Lists.
    // Blanks the detail panel (SelectedCourse).
    void emptyDetailPanel();
    // Timetable.
    // Places the rows of a timetable file on the timetable through the add, one after the
    // other, taking no user input meanwhile; rows that cannot be placed are left out.
    void replayTimetableRows(const QList<CourseListRow>& rows, const QStringList& memos);
    // The rows of a timetable file, with their memos, replayed.
    void replayTimetableFileRows(QList<courselistfile::MemoRow> rows);
    // Shows the whole of timetableState: course blocks, day cells, timetable list, counters.
    void showTimetableState();
    // The right button's block action, 50 ms after the press.
    void Timer11_Timer();
    // Catalog.
    // The catalog status window, loaded afresh and shown modally.
    void showCatalogStatus();
    // Opens the wizard; Timer9 runs it once the stopped search has ended.
    void Timer9_Timer();
    // File menu and closing.
    // The save command (item 2): only a save that happened clears TimetableModified.
    documents::SaveResult saveTimetable();
    // The save question of New and Open ("새 시간표 확인") and of closing ("종료 확인"),
    // asked for a changed timetable; true to go on.
    bool AskSaveChangedTimetable(const QString& title);
    // Empties the timetable, the search results and the detail panel.
    void ResetTimetable();
    // Checks the favourites against the installed catalog, once at start-up.
    void SyncFavouritesWithCatalog();
    // Closes the window; Timer4 runs it once the stopped search has ended. A dialog still
    // open keeps it waiting until the dialog has gone.
    void Timer4_Timer();
    // Shows the time-slot picker modally; callers may preselect its cells first.
    void showTimeSlotPicker();
    // Menus, links, help and lookups.
    // File > 환경 설정: the settings dialog, afresh and modal.
    void showSettingsDialog();

    // Building the controls (frmDemo_controls.cpp, frmDemo_menus.cpp).
    void createMenus();
    void createLookupMenus();
    void createCommunitySearch();
    void createListTabs();
    void createTimetable();
    void createOptions();
    void createSearchPanel();
    void createDetailPanel();
    void createStatusStrip();

    // Start-up steps (frmDemo_startup.cpp).
    bool displayCheck();
    void placeWindow();
    void readBlockPalette();
    void fillDropMenus();
    void openCommandLineTimetable(const QStringList& arguments);
    void applyCatalogDeletionFlag();
    void checkDateFormat();
    void checkCatalog();
    void openFavourites();
    void askForCatalogWizard(const QString& question);

    // Hooks of start-up for work that lives elsewhere (frmDemo_startup_hooks.cpp).
    bool newerVersionEndsProgram();
    void runCatalogWizard();
    void loadFavouritesFile(const QString& path);

    // File menu and closing (frmDemo_file.cpp, frmDemo_catalog_sync.cpp, frmDemo_exit.cpp).
    void createFileCommands();
    void createPrintCommand();
    void createExitTimer();
    void openTimetable();
    void saveFavouritesOnExit();
    void saveWindowPlacement();

    // Search (frmDemo_search_events.cpp): the search controls and their events.
    void createSearch();
    // The dialogs' results wired to this window as the registry builds them
    // (frmDemo_dialogs.cpp).
    void wireDialogs();

    // Layout (frmDemo_layout.cpp).
    void layoutForScreen();
    void applyCommonAdjustments();
    // The window keeps a minimum size from the moment it is shown.
    void HookMinTrackSize();
    void applyGeometry();
    // Moves the page to where the page scroller has it.
    void movePage();
    int menuHeight() const;
    QSize frameExtra() const;

    // Course selection (frmDemo_preview.cpp): the panel, the list's repaired cells, the
    // snapshot and the course's rooms.
    void showSelection(const preview::CourseSelection& selection, preview::CourseList list,
                       int lRow);
    // Previews a drawable selection on the timetable, as the list it came from previews.
    void previewSelection(const preview::CourseSelection& selection, preview::PreviewCaller caller);
    // What showing the timetable-list rows first..last in turn leaves behind once a later
    // row is shown: their repaired cells and the area box text.
    void passTimetableRows(int first, int last);

    // Timetable (frmDemo_timetable.cpp, frmDemo_blocks.cpp).
    void createTimetableControls();
    void createBlockActions();
    // SemesterStamp of the installed catalog, for the add and the replay.
    int catalogStamp() const;
    // Shows what an add changed, then its message.
    void applyAddResult(const timetable::AddResult& result, const QString& roomsShown);
    void writeTimetableRow(int row);
    // The credit total, as the timetable has it.
    void showCounters();
    // The timetable file named on the command line, loaded, checked and replayed.
    void replayTimetableFile(const QString& path);
    // The user-block dialog, loaded afresh and shown modally.
    void userdefineShow();
    // Editing the timetable.
    void createEditingActions();
    // Rewrites the timetable-list row of a course an edit changed; its blocks follow the
    // session.
    void showEditedCourse(const QString& number);
    // List menu items 0, 1, 4, 5, 7 and 8 of the search results, the timetable list and the
    // favourites, on the course shown.
    void listMenuClick(preview::CourseList list, int index);
    // The tab of the lists changed or was clicked: no preview, and a blank panel after a
    // switch.
    void listSwitched(int previousTab, int shownTab);
    // A course of a list chosen.
    void courseChosen(preview::CourseList list, int row);
    // The search results and the favourites share one selection path: the panel, the
    // buttons of the list and the preview.
    void showCourseWithPreview(preview::CourseList list, int lRow);

    // Grids (frmDemo_grids.cpp).
    // The grids' looks, fixed with the window.
    void applyGridDesign();
    // Columns, rows and row labels, once at start-up.
    void SetupGrids();
    void applyListSettings();

    // ---- Controls the window builds itself ----------------------------------------------
    // The page scroll bar and the wheel over the window; only in the paged layouts.
    PageScroller* pageScroller = nullptr;

    // Opens the catalog wizard once a stopped search has ended.
    search::AfterSearch* Timer9 = nullptr;

    // ---- Menu bar ----------------------------------------------------------------------
    QMenu* mnuFileTOP = nullptr;
    QMenu* mnuSugangTOP = nullptr;
    QMenu* mnuNetTOP = nullptr;
    QMenu* mnuHelpTOP = nullptr;

    // ---- Timetable ---------------------------------------------------------------------
    QScrollBar* Scrollbar = nullptr; // page scroll bar of the paged layouts

    // ---- Right-hand column -------------------------------------------------------------
    QFrame* fraOptions = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // syllabus ("정보")
    // Counters and the print and picture commands.
    QGroupBox* FramePlus2 = nullptr;
    platform::ButtonPlus* Buttonprint = nullptr; // the print preview
    platform::ButtonPlus* buttoncap = nullptr;   // the timetable's picture
    platform::ButtonPlus* ad1 = nullptr;         // advertisement

    // Credits on the timetable (CreditTotal).
    QLabel* chonum = nullptr;
    // The block menu, popped up beside a course block; its items act on the course selected.
    QMenu* MNUContextTOP = nullptr;
    QTimer* Timer11 = nullptr; // the right button's deferred block action

    // ---- Status strip ------------------------------------------------------------------
    StatusStrip* picStatus = nullptr;
    QProgressBar* vbBar1 = nullptr;

    // ---- Start-up and layout state -----------------------------------------------------
    bool layoutReady = false; // LayoutReady: resizing follows only after the layout
    QString osVersion;        // OsVersion
    app::MainWindowLayout screenLayout;
    // LastFormWidth/Height, GridHeight, TabHeight and the places that follow the size.
    MainGeometry mainGeometry;

    // ---- Shared state ------------------------------------------------------------------
    app::CatalogInUse catalog_; // CatalogPath, CatalogYear and CatalogTerm
    int contextBlockIndex = 0;  // ContextBlockIndex: the block whose menu opened last
    int deferredBlockIndex = 0; // DeferredBlockIndex: the block the right button pressed last
    // The favourites; the favourites list shows them.
    documents::FavouritesList favourites;
    // File menu and closing.
    std::array<QAction*, 15> mnufile{};    // the File menu's items, separators included
    search::AfterSearch* Timer4 = nullptr; // closes the window once a stopped search has ended
    bool unloadApproved = false;           // UnloadApproved: Timer4's close goes straight through

    // ---- The composed parts (reached through the accessors above) ----------------------
    // The three lists with their options, menus and header sorting.
    CourseListsView* SSTab1 = nullptr;
    // The timetable surface: grdthis2, the blocks timecommand1, listdown1 and listup1.
    TimetableView* backbox = nullptr;
    // Search panel: the search box with its modes and the option frame.
    SearchPanelView* searchPanel = nullptr;
    // The searches the panel, the lists and the menus ask for.
    SearchCommands* searchCommands = nullptr;
    // Detail panel (SelectedCourse): the course's labels and the buttons acting on it.
    DetailPanelView* FramePlus1 = nullptr;
    // The timetable (its cells, course blocks and list, the counters, the user-block codes
    // and TimetableModified), the course selected with its time and rooms, the palette, the
    // random colours and ReplayingTimetable.
    timetable::TimetableSession timetableSession;
    // Search state: mode, filters, LastQuery and the running fill.
    search::SearchSession searchSession;

    WindowRegistry& m_windows;
    QWidget* m_canvas = nullptr;
};
