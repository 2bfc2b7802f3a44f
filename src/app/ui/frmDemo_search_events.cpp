/*
 * Wires the search panel's requests to the window and opens its two modal dialogs. Each dialog
 * comes from the window registry and is unloaded after exec when it reports itself discarded, so
 * the next request gets a new one.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/search_commands.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/timetable_view.h"
#include "platform/ui/window_registry.h"
#include "preview/show_preview.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"

// The searches, and the dialogs the search panel opens.

void frmDemo::createSearch() {
    // The commands hold references to these parts of the window, so they must outlive
    // searchCommands.
    searchCommands = new SearchCommands({*this, *searchPanel, *SSTab1, *backbox, *picStatus,
                                         searchSession, timetableSession, catalog_});
    connect(searchPanel, &SearchPanelView::timeSlotPickerAsked, this, &frmDemo::ButtonPlus3_Click);
    connect(searchPanel, &SearchPanelView::smartLifeDialogAsked, this, &frmDemo::ButtonPlus9_Click);
}

void frmDemo::showTimeSlotPicker() {
    timemodal& picker = windows().get<timemodal>();
    picker.exec();
    // A picker that was not discarded stays registered and keeps its state for the next opening.
    if (picker.discarded())
        windows().unload<timemodal>();
}

void frmDemo::ButtonPlus9_Click() {
    smartlife& dialog = windows().get<smartlife>();
    dialog.exec();
    if (dialog.discarded())
        windows().unload<smartlife>();
}

void frmDemo::ButtonPlus3_Click() {
    preview::clearPreview(*backbox);
    showTimeSlotPicker();
}
