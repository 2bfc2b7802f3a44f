#include "app/ui/frmDemo.h"

#include "app/ui/search_panel_view.h"

#include "app/version_check.h"
#include "catalog/ui/wizard.h"
#include "common/web_links.h"
#include "platform/ui/message_show.h"

// Start-up calls these at their place in its order; the windows and files they belong to
// bring their work.

// Reads the version page; true when the browser opened the page of a newer version, which ends
// the program.
bool frmDemo::newerVersionEndsProgram() {
    return app::checkVersion(app::VersionCheckKind::StartUp, weblinks::WebLinks::read().versionPage,
                             platform::show);
}

// Unloads the catalog wizard, loads it afresh and shows it modally; not while a search
// runs.
void frmDemo::runCatalogWizard() {
    wizard::run(m_windows, searchSession.isSearching());
}

// Fills the area box with the areas of the catalog's track and the favourite areas.
void frmDemo::comboitem() {
    searchPanel->fillAreaBox(windowTitle());
}
