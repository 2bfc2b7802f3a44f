#pragma once

#include "app/catalog_in_use.h"
#include "documents/favourites_list.h"
#include "documents/timetable_file.h"
#include "preview/preview_policy.h"
#include "preview/selected_course.h"
#include "search/search_session.h"
#include "timetable/timetable_session.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <optional>

class DetailPanelView;
class CourseListsView;
class PaneLayout;
class TimetableView;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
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
} // namespace platform

namespace search {
class AfterSearch;
} // namespace search

namespace timetable {
struct AddResult;
} // namespace timetable

// The main window: the program's shell. It composes panes that own their controls (the
// course lists SSTab1, the detail panel FramePlus1, the timetable view backbox, the search
// panel) and core objects that own the state (searchSession, timetableSession), connects
// their signals, and keeps the menus, the status strip and the start-up and close order.
// Its public face is its commands and the composed parts; it holds no public state. The
// dialogs it opens hand their results back by signals. The longer work lives in the
// subsystems and in SearchCommands, which are handed the state they need.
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
    // The panes laid out for the screen: the layout chosen, LayoutReady, the places that
    // follow the size and the window's outer frame.
    const PaneLayout& paneLayout() const { return *m_paneLayout; }

    // ---- Entries that callers reach ---------------------------------------------------
    // Runs the whole start-up with the program's arguments (the program name left out) and
    // shows the window. False when start-up ended the program (the display warning refused,
    // or a newer version's page opened and the window closed); the window has then been
    // closed, before its layout (LayoutReady still false) when the display warning was
    // refused. When the close after a newer version is refused (the save question of a
    // changed timetable answered 취소), start-up goes on.
    bool Form_Load(const QStringList& arguments);
    // The caption from the installed catalog's last load record; also sets CatalogYear,
    // CatalogTerm, CatalogPath and LastQuery. Leaves the caption as it is when there is no
    // catalog or no load record.
    void titlereloader();
    // Fills the area box with the areas of the caption's track and the favourite areas.
    void comboitem();
    // Shows `rows` as the favourites, in place of those kept.
    void showFavourites(QList<CourseListRow> rows);
    // Checks the rows of a timetable file against the installed catalog, then places them,
    // with ReplayingTimetable set meanwhile; the timetable tab is shown afterwards. Each row's
    // memo is put back on its course's blocks.
    void ReplayTimetableList(QList<courselistfile::MemoRow> rows);
    // Links menu items 2 to 11 (web pages) and 0, which has no item and opens the clock
    // synchroniser; any other index does nothing.
    void mnuNET_Click(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the controls and menus, and wiring the dialogs (frmDemo.cpp).
    void createMenus();
    void createListTabs();
    void createTimetable();
    void createOptions();
    void createSearchPanel();
    void createDetailPanel();
    void createStatusStrip();
    void SetupGrids();
    void applyGridDesign();
    void applyListSettings();
    void createLookupMenus();
    void createCommunitySearch();
    void mnusugang_Click(int index);
    void mnuhelp_Click(int index);
    void ad1_Click();
    void ButtonPlus1_Click();
    void showSettingsDialog();
    void wireDialogs();
    void createPaneLayout();
    void createSearch();
    void showTimeSlotPicker();
    void ButtonPlus9_Click();
    void ButtonPlus3_Click();

    // Start-up and the installed catalog (frmDemo_startup.cpp).
    bool displayCheck();
    void placeWindow();
    void readBlockPalette();
    void fillDropMenus();
    void openCommandLineTimetable(const QStringList& arguments);
    void applyCatalogDeletionFlag();
    // Once the started window is on the screen: the first search's first-time work, done
    // before the student asks for it.
    void startFirstSearchWarmUp();
    void checkDateFormat();
    void checkCatalog();
    void askForCatalogWizard(const QString& question);
    void openFavourites();
    void loadFavouritesFile(const QString& path);
    bool newerVersionEndsProgram();
    void runCatalogWizard();
    void showCatalogStatus();
    void mnuCatalogWizard_Click();
    void Timer9_Timer();
    void ButtonPlus10_Click();
    void SyncFavouritesWithCatalog();

    // The lists, the detail panel and the preview (frmDemo_lists.cpp).
    void listSwitched(int previousTab, int shownTab);
    void courseChosen(preview::CourseList list, int row);
    void emptyDetailPanel();
    void createEditingActions();
    void listMenuClick(preview::CourseList list, int index);
    void grdThis_SelectionChange(int lRow, int lCol);
    void grdthisi_SelectionChange(int lRow, int lCol);
    void showCourseWithPreview(preview::CourseList list, int lRow);
    void grdthis12_SelectionChange(int lRow, int lCol);
    void passTimetableRows(int first, int last);
    void previewSelection(const preview::CourseSelection& selection, preview::PreviewCaller caller);
    void showSelection(const preview::CourseSelection& selection, preview::CourseList list,
                       int lRow);
    void ButtonPlus7_Click();
    void ButtonPlus8_Click();

    // The timetable and its blocks (frmDemo_timetable.cpp).
    void createTimetableControls();
    int catalogStamp() const;
    void command2_Click();
    void applyAddResult(const timetable::AddResult& result, const QString& roomsShown);
    void writeTimetableRow(int row);
    void showCounters();
    void showTimetableState();
    void replayTimetableRows(const QList<courselistfile::MemoRow>& rows);
    void replayTimetableFile(const QString& path);
    void createBlockActions();
    void timecommand1_Click(int index);
    void timecommand1_MouseButton(int index, Qt::MouseButton button);
    void Timer11_Timer();
    void ButtonPlus4_Click();
    void MNUContext_Click(int index);
    void showEditedCourse(const QString& number);
    void command3_Click();
    void userdefineShow();
    void grdthis2_DblClick();
    void grdthis2_MouseDown();

    // The File menu, printing and closing (frmDemo_file.cpp).
    void createFileCommands();
    void mnufile_Click(int index);
    documents::SaveResult saveTimetable();
    bool AskSaveChangedTimetable(const QString& title);
    void openTimetable();
    void ResetTimetable();
    void createPrintCommand();
    void buttoncap_Click();
    void Buttonprint_Click();
    void createExitTimer();
    void Timer4_Timer();
    void saveFavouritesOnExit();
    void saveWindowPlacement();

    // ---- The composed parts (reached through the accessors above) -----------------------
    CourseListsView* SSTab1 = nullptr;      // the three lists, their options, menus and sorting
    TimetableView* backbox = nullptr;       // the timetable grid, its blocks and list buttons
    SearchPanelView* searchPanel = nullptr; // the search box with its modes and the options
    SearchCommands* searchCommands = nullptr;
    DetailPanelView* FramePlus1 = nullptr; // SelectedCourse: its labels and buttons
    StatusStrip* picStatus = nullptr;
    // The timetable (cells, blocks, list, counters, user-block codes, TimetableModified), the
    // course selected, the palette and ReplayingTimetable.
    timetable::TimetableSession timetableSession;
    search::SearchSession searchSession;  // mode, filters, LastQuery and the running fill
    documents::FavouritesList favourites; // the favourites list shows them
    WindowRegistry& m_windows;

    // ---- Controls the window builds itself -----------------------------------------------
    QWidget* m_canvas = nullptr;
    QMenu* mnuFileTOP = nullptr;
    QMenu* mnuSugangTOP = nullptr;
    QMenu* mnuNetTOP = nullptr;
    QMenu* mnuHelpTOP = nullptr;
    std::array<QAction*, 15> mnufile{}; // the File menu's items, separators included
    QMenu* MNUContextTOP = nullptr;     // the block menu, beside a course block
    QScrollBar* Scrollbar = nullptr;    // the page scroll bar of the paged layouts
    PaneLayout* m_paneLayout = nullptr;
    QFrame* fraOptions = nullptr;                // the right-hand column
    platform::ButtonPlus* ButtonPlus1 = nullptr; // syllabus ("정보")
    QGroupBox* FramePlus2 = nullptr;             // counters, print and picture commands
    platform::ButtonPlus* Buttonprint = nullptr;
    platform::ButtonPlus* buttoncap = nullptr;
    platform::ButtonPlus* ad1 = nullptr; // advertisement
    QLabel* chonum = nullptr;            // CreditTotal
    QProgressBar* vbBar1 = nullptr;
    QTimer* Timer11 = nullptr;             // the right button's deferred block action
    search::AfterSearch* Timer9 = nullptr; // the wizard, once a stopped search has ended
    search::AfterSearch* Timer4 = nullptr; // the close, once a stopped search has ended

    // ---- State ---------------------------------------------------------------------------
    bool unloadApproved = false; // UnloadApproved: Timer4's close goes straight through
    app::CatalogInUse catalog_;  // CatalogPath, CatalogYear and CatalogTerm
    int contextBlockIndex = 0;   // ContextBlockIndex: the block whose menu opened last
    int deferredBlockIndex = 0;  // DeferredBlockIndex: the block the right button pressed last
};
