/*
 * Runs the wizard's imports, each inside a Run guard that sets the busy flag, shows a status and
 * the wait cursor, and clears them on every return. Each procedure reads the wizard's choices,
 * calls one download or import function and passes its optional failure to finish, which shows it
 * and turns it into the success flag. The saved-list loads also show progress on the wizard's bar,
 * which is gone again before any message appears.
 */
#include "import/ui/wizard_import.h"

#include "catalog/ui/wizard.h"
#include "import/converter_handshake.h"
#include "import/list_file_loader.h"
#include "import/list_page_parser.h"
#include "import/page_download.h"
#include "import/ui/import_progress_bar.h"
#include "platform/ui/message_show.h"

#include <QProgressBar>

namespace import {

// One import on the wizard: refuses to start while another runs, shows the hourglass for
// as long as it runs.
class WizardImport::Run {
public:
    // started_ is taken before busy_ is set, so a call made while another import runs sees busy_
    // true and leaves every state alone.
    Run(WizardImport& owner, const QString& status) : owner_(owner), started_(!owner.busy_) {
        if (!started_)
            return;
        owner_.busy_ = true;
        // An empty status, as loadListFile passes, leaves the status line as it was.
        if (!status.isEmpty())
            owner_.w_.showStatus(status);
        owner_.w_.setCursor(Qt::WaitCursor);
    }
    ~Run() {
        // A refused run must not clear the flag or the cursor of the import that is still going.
        if (!started_)
            return;
        owner_.w_.unsetCursor();
        owner_.busy_ = false;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool started() const { return started_; }

private:
    WizardImport& owner_;
    bool started_;
};

namespace {

QString downloading(const QString& section) {
    return section + QStringLiteral(" 수강편람을 내려받는 중입니다.");
}

QString loading(const QString& section) {
    return section + QStringLiteral(" 수강편람을 불러오는 중입니다.");
}

} // namespace

WizardImport::WizardImport(wizard& w) : w_(w), converterWait_(ConverterWait) {}

ImportChoices WizardImport::choices() const {
    return {w_.year(), w_.term(), w_.campus(), w_.selectedTrack()};
}

bool WizardImport::finish(const std::optional<ImportMessage>& failure) {
    platform::showIfAny(failure);
    return !failure;
}

bool WizardImport::pelmload(const QString& datafile, const QString& COL, const QString& section,
                            const QString& hakgi) {
    Run run(*this, downloading(section));
    // The && keeps a refused call from downloading anything and makes it return false without a
    // message.
    return run.started() && finish(downloadListPage(datafile, COL, section, hakgi, choices(),
                                                    platform::show, converterWait_));
}

bool WizardImport::pelmuniv(const QString& datafile, const QString& section) {
    Run run(*this, loading(section));
    return run.started() && finish(importListPage(datafile, section, choices()).failure);
}

bool WizardImport::pelmloadkyo(const QString& datafile, const QString& COL, const QString& section,
                               const QString& hakgi) {
    Run run(*this, downloading(section));
    // Unlike pelmload, the section is used only for the status, and no message callback is passed.
    return run.started() &&
           finish(downloadLiberalArtsPage(datafile, COL, hakgi, choices(), converterWait_));
}

bool WizardImport::pelmunivkyo(const QString& datafile, const QString& section) {
    Run run(*this, loading(section));
    return run.started() && finish(importLiberalArtsPage(datafile, section, choices()).failure);
}

bool WizardImport::tolvaloadkyo(const QString& datafile, const QString& COL, const QString& dept,
                                const QString& section, const QString& hakgi) {
    Run run(*this, downloading(section));
    return run.started() &&
           // A null department would leave the key out: that is the whole college's list.
           finish(downloadLecturePage(datafile, COL, dept.isNull() ? QStringLiteral("") : dept,
                                      hakgi, choices()));
}

bool WizardImport::tolvaloadkyo2(const QString& datafile, const QString& COL,
                                 const QString& section, const QString& hakgi) {
    Run run(*this, downloading(section));
    // Passing a null department leaves its key out, which asks for the whole college's list.
    return run.started() && finish(downloadLecturePage(datafile, COL, QString(), hakgi, choices()));
}

bool WizardImport::loadListFile(const QString& sFile2, ListFileLayout layout,
                                const ImportChoices& choices) {
    Run run(*this, QString());
    if (!run.started())
        return false;
    // The bar goes before any message is shown.
    const ListFileImport imported = [&] {
        ImportProgressBar progress(&w_, &w_.progressBar());
        // The saved file's path is derived from sFile2 and the layout before importing.
        return importListFile(savedListPath(sFile2, layout), layout, choices, progress.report());
    }();
    return finish(imported.failure);
}

bool WizardImport::Loaddatafile(const QString& sFile2) {
    // The plain saved list is imported with empty choices; Loaddatafile2 passes the wizard's
    // current ones.
    return loadListFile(sFile2, ListFileLayout::SavedList, {});
}

bool WizardImport::Loaddatafile2(const QString& sFile2) {
    return loadListFile(sFile2, ListFileLayout::SavedListWithAreas, choices());
}

void WizardImport::ShowInfo(const QString& body) {
    w_.addToFirstLog(body);
}

void WizardImport::ShowInfo2(const QString& body) {
    w_.addToSecondLog(body);
}

} // namespace import
