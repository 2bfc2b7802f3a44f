#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"

#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/after_search.h"
#include "search/search_options.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <array>
#include <functional>

// What the search panel asks for, wired to the searches and the dialogs; the option boxes'
// copies on the list tabs, the shortcuts and the restarts after a stopped search.

namespace {

// The main window sees Ctrl+1 and Ctrl+2 whichever of its controls has the focus.
class Shortcuts : public QObject {
public:
    // `keyDown` is handed each key pressed in the window and says whether it was a shortcut.
    Shortcuts(frmDemo& w, std::function<bool(int, Qt::KeyboardModifiers)> keyDown)
        : QObject(&w), w_(w), keyDown_(std::move(keyDown)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &w_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return keyDown_(key->key(), key->modifiers());
    }

private:
    frmDemo& w_;
    std::function<bool(int, Qt::KeyboardModifiers)> keyDown_;
};

// "결과 내" keeps the query that ran last; only a course search can be searched within,
// and a refused tick is undone without a word.
void withinResultsClicked(frmDemo& w, bool ticked) {
    const search::SearchQuery last = w.search().lastQueryAsSearch();
    if (ticked && !search::canSearchWithin(last))
        ticked = false;
    w.lists().setWithinResults(ticked);
    w.search().withinResultsQuery = ticked ? last : search::SearchQuery();
}

} // namespace

void frmDemo::createSearch() {
    connect(searchPanel, &SearchPanelView::textSearchAsked, this, &frmDemo::combo_Click);
    connect(searchPanel, &SearchPanelView::modeItemChosen, this,
            [this](int item) { combo_MenuItemClick(item); });

    connect(searchPanel, &SearchPanelView::timeSlotPickerAsked, this, &frmDemo::ButtonPlus3_Click);
    connect(searchPanel, &SearchPanelView::areaSearchAsked, this, &frmDemo::ButtonPlus2_Click);
    connect(SSTab1, &CourseListsView::stopSearchClicked, this, &frmDemo::ButtonPlus5_Click);
    // The fill's progress on the status strip's bar.
    connect(&searchSession, &search::SearchSession::progressMaximum, this,
            [this](int rows) { picStatus->bar()->setRange(0, rows); });
    connect(&searchSession, &search::SearchSession::progressed, picStatus,
            &StatusStrip::setProgress);
    connect(searchPanel, &SearchPanelView::smartLifeDialogAsked, this, &frmDemo::ButtonPlus9_Click);

    // Each search runs again once the search it stopped has ended; it reads the panel and
    // the options as they are then.
    Timer1 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer1"), [this] { combo_Click(); }, this);
    Timer2 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer2"), [this] { ButtonPlus2_Click(); }, this);
    Timer3 = new search::AfterSearch(
        searchSession, QStringLiteral("Timer3"), [this] { timesearch_Click(); }, this);

    // A ticked option with nothing to apply is refused and unticked.
    connect(searchPanel, &SearchPanelView::areaOptionTicked, this, [this] {
        if (const auto refused = search::checkAreaOptionTick(searchPanel->areaText())) {
            platform::show(*refused);
            searchPanel->setAreaOption(false);
        }
    });
    connect(searchPanel, &SearchPanelView::timeSlotOptionTicked, this, [this] {
        if (const auto refused = search::checkTimeSlotOptionTick(searchSession.timeSlotFilter)) {
            platform::show(*refused);
            searchPanel->setTimeSlotOption(false);
        }
    });
    connect(SSTab1, &CourseListsView::withinResultsToggled, this,
            [this](bool on) { withinResultsClicked(*this, on); });
    new Shortcuts(*this, [this](int key, Qt::KeyboardModifiers modifiers) {
        return Form_KeyDown(key, modifiers);
    });
}

void frmDemo::combo_MenuItemClick(int item) {
    const std::optional<search::SearchMode> mode = search::searchModeOfItem(item);
    if (!mode)
        return;
    searchPanel->showModePrompt(*mode);
    searchSession.mode = *mode;
}

bool frmDemo::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    if (!(shift & Qt::ControlModifier) || (shift & Qt::KeypadModifier))
        return false;
    // With Shift held the key gives its shifted character.
    const bool shifted = shift & Qt::ShiftModifier;
    if (keyCode == Qt::Key_1 || (shifted && keyCode == Qt::Key_Exclam)) {
        searchPanel->selectSearchText();
        return true;
    }
    if (keyCode == Qt::Key_2 || (shifted && keyCode == Qt::Key_At)) {
        searchPanel->focusAreaBox();
        return true;
    }
    return false;
}

void frmDemo::showTimeSlotPicker() {
    timemodal& picker = windows().get<timemodal>();
    picker.exec();
    if (picker.discarded())
        windows().unload<timemodal>();
}

void frmDemo::ButtonPlus9_Click() {
    smartlife& dialog = windows().get<smartlife>();
    dialog.exec();
    if (dialog.discarded())
        windows().unload<smartlife>();
}
