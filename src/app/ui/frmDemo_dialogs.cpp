/*
 * Registers one factory with m_windows for each of five dialog types. Each factory creates its
 * dialog and connects the dialog's signals to lambdas that update frmDemo's state. The time-slot
 * and smart-life dialogs only store filters in searchSession and update the matching option marks
 * in the search panel, and a later search reads those filters. The area finder and settings
 * dialogs change the search panel's area entries or the session palette, and the catalog wizard
 * reloads the title or clears the favourites.
 */
#include "app/ui/frmDemo.h"
#include "app/ui/search_commands.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/usersetup.h"
#include "catalog/ui/wizard.h"
#include "documents/favourites_file.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/ui/smartlife.h"
#include "search/ui/sugangareadirect.h"
#include "search/ui/timemodal.h"

// The dialogs hand their results back by signals; the main window decides what changes.
// Each is wired as the registry builds it, whoever asks for it first.

void frmDemo::wireDialogs() {
    m_windows.setFactory<timemodal>([this] {
        auto picker = std::make_unique<timemodal>();
        connect(picker.get(), &timemodal::filterChosen, this, [this](const catalog::Query& f) {
            // An empty SQL text means no time-slot restriction, so the option mark is cleared.
            searchSession.timeSlotFilter = f;
            searchPanel->setTimeSlotOption(!f.sql.isEmpty());
        });
        connect(picker.get(), &timemodal::searchRequested, this, [this](const catalog::Query& f) {
            // The filter is stored even when it is empty, but a search runs only when it has SQL.
            searchSession.timeSlotFilter = f;
            if (!f.sql.isEmpty())
                searchCommands->timeSlotSearch();
        });
        return picker;
    });
    m_windows.setFactory<smartlife>([this] {
        auto dialog = std::make_unique<smartlife>();
        connect(dialog.get(), &smartlife::filterChosen, this,
                [this](const catalog::Query& f, bool anyTicked) {
                    searchSession.smartLifeFilter = f;
                    // Here the option mark follows whether any box was ticked, not the filter
                    // text.
                    searchPanel->setSmartLifeOption(anyTicked);
                });
        connect(dialog.get(), &smartlife::discardedByUser, this,
                [this] { searchPanel->setSmartLifeOption(false); });
        return dialog;
    });
    m_windows.setFactory<sugangareadirect>([this] {
        // The font, area entries and caption are read when the factory runs, not when the finder
        // is shown later.
        auto finder =
            std::make_unique<sugangareadirect>(font(), searchPanel->areaEntries(), windowTitle());
        connect(finder.get(), &sugangareadirect::areaChosen, this,
                [this](const QString& area) { searchPanel->setAreaText(area); });
        connect(finder.get(), &sugangareadirect::favouriteAreaStored, this,
                [this](int index, const QString& area) { searchPanel->setAreaEntry(index, area); });
        return finder;
    });
    m_windows.setFactory<usersetup>([this] {
        auto dialog = std::make_unique<usersetup>();
        // New blocks take the new colours; the area box gets the new favourites where it has
        // their slots (a caption without a track gives it none).
        connect(dialog.get(), &usersetup::settingsSaved, this,
                [this](const settings::FavouriteAreas& areas, const BlockPalette& palette) {
                    timetableSession.setPalette(palette);
                    searchPanel->replaceFavouriteAreas(windowTitle(), areas);
                });
        return dialog;
    });
    m_windows.setFactory<wizard>([this] {
        auto installer = std::make_unique<wizard>(font(), documents::favouritesFilePath());
        connect(installer.get(), &wizard::catalogInstalled, this, [this] {
            // titlereloader rereads the new install into catalog_ and the caption, then comboitem
            // runs.
            titlereloader();
            comboitem();
        });
        connect(installer.get(), &wizard::favouritesForgotten, this,
                [this] { showFavourites({}); });
        return installer;
    });
}
