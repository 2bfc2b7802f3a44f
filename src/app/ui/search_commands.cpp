/*
 * Runs the main window's text, area and time-slot searches for the search panel, the course lists
 * and the window's keyboard. Each search clears the timetable preview and asks to stop any running
 * fill, arming its own AfterSearch restart on Yes. It then opens the catalog anew, checks the
 * panel's input, builds a query from options() and hands it to run. run asks the search session
 * for rows and, when there are some, starts the session's fill into the search-result model. The
 * cursor, bar and status text set there are put back by endFill on the session's finished signal.
 * The mode, the filters and the within-results query live on the shared search session.
 */
#include "app/ui/search_commands.h"

#include "app/catalog_in_use.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "catalog/catalog.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "platform/ui/message_show.h"
#include "preview/show_preview.h"
#include "search/after_search.h"
#include "search/area_filter.h"
#include "search/clash_filter.h"
#include "search/course_search_query.h"
#include "search/search_options.h"
#include "search/search_session.h"
#include "timetable/timetable_session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QWidget>
#include <functional>

namespace {

using search::ResultFill;

// Shows the message when there is one; true tells the caller to give up, false means the check
// passed and nothing was shown.
bool refuse(const std::optional<search::SearchMessage>& message) {
    if (!message)
        return false;
    platform::show(*message);
    return true;
}

// The window sees Ctrl+1 and Ctrl+2 whichever of its controls has the focus.
class Shortcuts : public QObject {
public:
    // `keyDown` is handed each key pressed in the window and says whether it was a shortcut.
    Shortcuts(QWidget& window, std::function<bool(int, Qt::KeyboardModifiers)> keyDown)
        : QObject(&window), window_(window), keyDown_(std::move(keyDown)) {
        // Filtering on the application sees each key press before the focused control handles it,
        // so the shortcuts work from any control in the window.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses on widgets whose top-level window is this one reach keyDown_; presses
        // in other windows, dialogs included, pass untouched.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // A recognised shortcut is consumed here, so the focused control never receives it.
        return keyDown_(key->key(), key->modifiers());
    }

private:
    QWidget& window_;
    std::function<bool(int, Qt::KeyboardModifiers)> keyDown_;
};

} // namespace

// Parented to the window, the commands go with it; wiring at once means the panel's signals reach
// them from construction on.
SearchCommands::SearchCommands(const Parts& parts) : QObject(&parts.window), parts_(parts) {
    wire();
}

void SearchCommands::wire() {
    SearchPanelView& panel = parts_.panel;
    connect(&panel, &SearchPanelView::textSearchAsked, this, &SearchCommands::textSearch);
    connect(&panel, &SearchPanelView::modeItemChosen, this,
            [this](int item) { combo_MenuItemClick(item); });
    connect(&panel, &SearchPanelView::areaSearchAsked, this, &SearchCommands::areaSearch);
    connect(&parts_.lists, &CourseListsView::stopSearchClicked, this, &SearchCommands::stop);
    // The fill's progress on the status strip's bar.
    connect(&parts_.search, &search::SearchSession::progressMaximum, this,
            [this](int rows) { parts_.status.bar()->setRange(0, rows); });
    // The bar follows the session's progress directly, without passing through these commands.
    connect(&parts_.search, &search::SearchSession::progressed, &parts_.status,
            &StatusStrip::setProgress);

    // Each search runs again once the search it stopped has ended; it reads the panel and
    // the options as they are then.
    Timer1 = new search::AfterSearch(
        parts_.search, QStringLiteral("Timer1"), [this] { textSearch(); }, this);
    Timer2 = new search::AfterSearch(
        parts_.search, QStringLiteral("Timer2"), [this] { areaSearch(); }, this);
    Timer3 = new search::AfterSearch(
        parts_.search, QStringLiteral("Timer3"), [this] { timeSlotSearch(); }, this);

    // A ticked option with nothing to apply is refused and unticked.
    connect(&panel, &SearchPanelView::areaOptionTicked, this, [this] {
        // A refusal unticks the box; the panel emits only on ticking, so the untick causes no
        // second check.
        if (const auto refused = search::checkAreaOptionTick(parts_.panel.areaText())) {
            platform::show(*refused);
            parts_.panel.setAreaOption(false);
        }
    });
    connect(&panel, &SearchPanelView::timeSlotOptionTicked, this, [this] {
        if (const auto refused = search::checkTimeSlotOptionTick(parts_.search.timeSlotFilter)) {
            platform::show(*refused);
            parts_.panel.setTimeSlotOption(false);
        }
    });
    connect(&parts_.lists, &CourseListsView::withinResultsToggled, this,
            [this](bool on) { withinResultsClicked(on); });
    // Parented to the window, the filter lasts as long as it and hands every key to Form_KeyDown.
    new Shortcuts(parts_.window, [this](int key, Qt::KeyboardModifiers modifiers) {
        return Form_KeyDown(key, modifiers);
    });
}

// True whenever a search is running, so the caller gives up this run either way; only Yes stops
// the fill and arms the caller's restart.
bool SearchCommands::askToStopRunningSearch(search::AfterSearch* restart) {
    if (!parts_.search.isSearching())
        return false;
    if (platform::show(search::messages::stopRunningSearch()) == platform::MsgAnswer::Yes) {
        stop();
        restart->arm();
    }
    return true;
}

// The panel gives the ticks and area text; the session and lists add the rest. The clash filter is
// rebuilt from the timetable only while free slots only is on.
search::SearchOptions SearchCommands::options() {
    search::SearchOptions options = parts_.panel.options();
    options.timeSlotFilter = parts_.search.timeSlotFilter;
    options.freeSlots = parts_.lists.freeSlotsOnly();
    if (options.freeSlots) {
        timekakera();
        options.clashFilter = parts_.search.clashFilter;
    }
    options.smartLifeFilter = parts_.search.smartLifeFilter;
    options.withinResults = parts_.lists.withinResults();
    options.withinResultsQuery = parts_.search.withinResultsQuery;
    return options;
}

std::optional<catalog::Catalog> SearchCommands::openCatalog() {
    search::CatalogForSearch opened = parts_.search.openCatalog();
    // The path is kept even when the catalog is then refused; the stamp is applied only after a
    // successful open.
    if (opened.path)
        parts_.catalog.path = *opened.path;
    if (refuse(opened.refusal))
        return std::nullopt;
    parts_.catalog.apply(opened.stamp);
    return std::move(opened.db);
}

void SearchCommands::useWithinResults(const search::CourseSearch& built) {
    if (built.usedWithinResults)
        parts_.lists.setWithinResults(false);
}

// Cursor, bar and ready status are restored before a failure message shows; focus with selected
// text returns only after a text search.
void SearchCommands::endFill(ResultFill::End end, Kind kind) {
    parts_.window.unsetCursor();
    parts_.status.bar()->setValue(0);
    parts_.status.setText(statustexts::readyStatus(weblinks::MakerAddress));
    if (end == ResultFill::End::Failed)
        platform::show(search::messages::fillFailed());
    if (kind == Kind::Text)
        parts_.panel.selectSearchText();
}

bool SearchCommands::run(const catalog::Catalog& db, const search::CourseSearch& built, Kind kind) {
    // Nothing leaves the no-result message to the caller; Failed shows its own message and returns
    // true so no no-result message follows.
    search::SearchFinding finding = parts_.search.find(db, built);
    switch (finding.outcome) {
    case search::SearchFinding::Outcome::Nothing:
        return false;
    case search::SearchFinding::Outcome::Failed:
        platform::show(search::messages::fillFailed());
        return true;
    case search::SearchFinding::Outcome::Rows:
        break;
    }
    // The list's tab shows the rows as they come.
    parts_.lists.startSearchResults();
    parts_.window.setCursor(Qt::WaitCursor);
    // Until progressMaximum gives the row count, the bar runs from 0 to 1 at value 0.
    parts_.status.bar()->setRange(0, 1);
    parts_.status.bar()->setValue(0);
    parts_.status.setText(statustexts::SearchingStatus);
    // A text search switched to the result tab before its checks; the other two switch only now
    // that rows were found.
    if (kind != Kind::Text)
        parts_.lists.setTab(CourseListsView::SearchResultTab);
    parts_.search.fill(std::move(finding.found), parts_.lists.searchResultModel(),
                       parts_.catalog.path);
    // SingleShotConnection drops the connection after the first finished, so each fill gets
    // exactly one endFill and connections do not pile up across searches.
    connect(
        &parts_.search, &search::SearchSession::finished, this,
        [this, kind](ResultFill::End end) { endFill(end, kind); }, Qt::SingleShotConnection);
    return true;
}

void SearchCommands::textSearch() {
    // The preview is cleared even when the search then stops at the question or a refusal.
    preview::clearPreview(parts_.timetableView);
    if (askToStopRunningSearch(Timer1))
        return;
    const std::optional<catalog::Catalog> db = openCatalog();
    if (!db)
        return;

    SearchPanelView& panel = parts_.panel;
    const QString typed = panel.searchText();
    // A refused search text leaves the focus in the search box for retyping.
    if (refuse(search::checkSearchText(typed))) {
        panel.focusSearchBox();
        return;
    }
    // The tab is switched before the area check, so a refused area option still leaves the result
    // tab showing.
    parts_.lists.setTab(CourseListsView::SearchResultTab);
    if (panel.options().area && refuse(search::checkAreaOption(panel.areaText())))
        return;

    const search::CourseSearch built =
        search::textSearchQuery(typed, parts_.search.mode, options());
    useWithinResults(built);
    // Reaching the message means nothing was found; the typed text is named in it and selected for
    // retyping.
    if (run(*db, built, Kind::Text))
        return;
    platform::show(search::messages::textNoResult(typed));
    panel.selectSearchText();
}

void SearchCommands::areaSearch() {
    preview::clearPreview(parts_.timetableView);
    if (askToStopRunningSearch(Timer2))
        return;
    const std::optional<catalog::Catalog> db = openCatalog();
    // The area text is checked whether or not the area option is ticked, since the area is what
    // this search searches.
    if (!db || refuse(search::checkAreaSearch(parts_.panel.areaText())))
        return;

    const search::CourseSearch built = search::areaSearchQuery(options());
    useWithinResults(built);
    if (!run(*db, built, Kind::Area))
        platform::show(search::messages::areaNoResult());
}

void SearchCommands::timeSlotSearch() {
    search::SearchSession& session = parts_.search;
    // The filter is checked before the stop question, so a refused time slot never interrupts a
    // running fill.
    if (refuse(search::checkTimeSlotSearch(session.timeSlotFilter)))
        return;
    if (askToStopRunningSearch(Timer3))
        return;
    const std::optional<catalog::Catalog> db = openCatalog();
    if (!db)
        return;
    if (parts_.panel.options().area) {
        // What LastQuery holds when the area box refuses.
        catalog::Query refused{search::courseSearchHead() + u' ', {}};
        refused += session.timeSlotFilter;
        // Stored before the area check, so it stays even when that check refuses.
        session.setLastQuery(refused);
        if (refuse(search::checkAreaOption(parts_.panel.areaText())))
            return;
    }

    const search::CourseSearch built = search::timeSlotSearchQuery(options());
    useWithinResults(built);
    if (!run(*db, built, Kind::TimeSlot))
        platform::show(search::messages::timeSlotNoResult());
}

void SearchCommands::searchSameName(const QString& name) {
    parts_.panel.setSearchText(name);
    // The name mode set here stays after the search, unlike the professor search's reset.
    parts_.search.mode = search::SearchMode::CourseName;
    textSearch();
}

// A search waiting for a running one to stop reads the box and the mode only when it
// starts, so they change after that.
void SearchCommands::searchSameProfessor(const QString& professor) {
    parts_.panel.setSearchText(professor);
    parts_.search.mode = search::SearchMode::Professor;
    textSearch();
    const auto reset = [this] {
        parts_.search.mode = search::SearchMode::CourseName;
        parts_.panel.setSearchText(QString());
    };
    // Not armed means textSearch has already started, been refused or been declined, so the reset
    // is safe now; armed, it waits until Timer1 has acted.
    if (!Timer1->isArmed()) {
        reset();
        return;
    }
    connect(Timer1, &search::AfterSearch::acted, this, reset, Qt::SingleShotConnection);
}

void SearchCommands::stop() {
    // Only signals the session; the fill's own finished signal still runs endFill.
    parts_.search.stop();
}

void SearchCommands::timekakera() {
    const timetable::TimetableSession& timetable = parts_.timetable;
    // The filter reads the timetable's taken cells through the row-and-column lookup given here.
    parts_.search.clashFilter = search::clashFilter([&timetable](int row, int column) {
        return timetable.state().occupancy.textAt(row, column);
    });
}

void SearchCommands::combo_MenuItemClick(int item) {
    const std::optional<search::SearchMode> mode = search::searchModeOfItem(item);
    // Items with no search mode leave the prompt and the mode as they are.
    if (!mode)
        return;
    parts_.panel.showModePrompt(*mode);
    parts_.search.mode = *mode;
}

void SearchCommands::withinResultsClicked(bool ticked) {
    search::SearchSession& session = parts_.search;
    const search::SearchQuery last = session.lastQueryAsSearch();
    // The last query is read first, so an untick also resets WithinResultsQuery to an empty query.
    if (ticked && !search::canSearchWithin(last))
        ticked = false;
    parts_.lists.setWithinResults(ticked);
    session.withinResultsQuery = ticked ? last : search::SearchQuery();
}

bool SearchCommands::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    // Ctrl is required and keypad keys are refused, so Ctrl with the keypad's 1 or 2 passes
    // through to the control.
    if (!(shift & Qt::ControlModifier) || (shift & Qt::KeypadModifier))
        return false;
    // With Shift held the key gives its shifted character.
    const bool shifted = shift & Qt::ShiftModifier;
    // On a layout where Shift+1 gives '!', Ctrl+Shift+1 arrives as Key_Exclam and still selects
    // the search box.
    if (keyCode == Qt::Key_1 || (shifted && keyCode == Qt::Key_Exclam)) {
        parts_.panel.selectSearchText();
        return true;
    }
    if (keyCode == Qt::Key_2 || (shifted && keyCode == Qt::Key_At)) {
        parts_.panel.focusAreaBox();
        return true;
    }
    return false;
}
