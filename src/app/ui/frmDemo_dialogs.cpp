#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/usersetup.h"
#include "catalog/ui/wizard.h"
#include "documents/favourites_file.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/ui/area_box.h"
#include "search/ui/smartlife.h"
#include "search/ui/sugangareadirect.h"
#include "search/ui/timemodal.h"

#include <QCheckBox>
#include <QComboBox>

// The dialogs hand their results back by signals; the main window decides what changes.
// Each is wired as the registry builds it, whoever asks for it first.

namespace {

QStringList areaBoxEntries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

} // namespace

void frmDemo::wireDialogs() {
    m_windows.setFactory<timemodal>([this] {
        auto picker = std::make_unique<timemodal>();
        connect(picker.get(), &timemodal::filterChosen, this, [this](const catalog::Query& f) {
            searchSession.timeSlotFilter = f;
            searchPanel->Check2->setChecked(!f.sql.isEmpty());
        });
        connect(picker.get(), &timemodal::searchRequested, this, [this](const catalog::Query& f) {
            searchSession.timeSlotFilter = f;
            if (!f.sql.isEmpty())
                timesearch_Click();
        });
        return picker;
    });
    m_windows.setFactory<smartlife>([this] {
        auto dialog = std::make_unique<smartlife>();
        connect(dialog.get(), &smartlife::filterChosen, this,
                [this](const catalog::Query& f, bool anyTicked) {
                    searchSession.smartLifeFilter = f;
                    searchPanel->Check6->setChecked(anyTicked);
                });
        connect(dialog.get(), &smartlife::discardedByUser, this,
                [this] { searchPanel->Check6->setChecked(false); });
        return dialog;
    });
    m_windows.setFactory<sugangareadirect>([this] {
        auto finder = std::make_unique<sugangareadirect>(
            font(), areaBoxEntries(*searchPanel->Combo1), windowTitle());
        connect(finder.get(), &sugangareadirect::areaChosen, this,
                [this](const QString& area) { searchPanel->Combo1->setEditText(area); });
        connect(finder.get(), &sugangareadirect::favouriteAreaStored, this,
                [this](int index, const QString& area) {
                    searchPanel->Combo1->setItemText(index, area);
                });
        return finder;
    });
    m_windows.setFactory<usersetup>([this] {
        auto dialog = std::make_unique<usersetup>();
        // New blocks take the new colours; the area box gets the new favourites where it has
        // their slots (a caption without a track gives it none).
        connect(dialog.get(), &usersetup::settingsSaved, this,
                [this](const settings::FavouriteAreas& areas, const BlockPalette& palette) {
                    timetableSession.palette = palette;
                    search::replaceFavouriteAreas(*searchPanel->Combo1, windowTitle(), areas);
                });
        return dialog;
    });
    m_windows.setFactory<wizard>([this] {
        auto installer = std::make_unique<wizard>(font(), documents::favouritesFilePath());
        connect(installer.get(), &wizard::catalogInstalled, this, [this] {
            titlereloader();
            comboitem();
        });
        connect(installer.get(), &wizard::favouritesForgotten, this,
                [this] { showFavourites({}); });
        return installer;
    });
}
