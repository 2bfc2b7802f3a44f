#pragma once

#include "import/import_choices.h"
#include "import/import_texts.h"
#include "import/list_file_loader.h"

#include <QString>
#include <chrono>
#include <optional>

class wizard;

namespace import {

// The catalog wizard's import procedures. Each reads the wizard's year, term, campus and
// track once when it starts, shows what it is doing on the wizard's status line, tells the
// student of a failure in a message box and returns whether it succeeded. One import runs
// at a time: a call made while another runs is refused.
//
// A server import is a download followed by the matching parser with the same page name:
//     WizardImport run(w);
//     if (run.pelmload("a01.htm", "p_col=01", "전공 - 경영", "1"))
//         run.pelmuniv("a01.htm", "전공 - 경영");
// Nothing in the program calls these yet.
class WizardImport {
public:
    explicit WizardImport(wizard& w);

    ImportChoices choices() const;

    // The course server's list of an area (`COL`: its form keys, `hakgi`: the term key).
    bool pelmload(const QString& datafile, const QString& COL, const QString& section,
                  const QString& hakgi);
    // The converted list page of `datafile` into the catalog, its rows in area `section`.
    bool pelmuniv(const QString& datafile, const QString& section);
    // The liberal-arts list of an area, and its converted page into the catalog.
    bool pelmloadkyo(const QString& datafile, const QString& COL, const QString& section,
                     const QString& hakgi);
    bool pelmunivkyo(const QString& datafile, const QString& section);
    // The lecture list of a college's department, or of the whole college; the converter
    // is started and not waited for.
    bool tolvaloadkyo(const QString& datafile, const QString& COL, const QString& dept,
                      const QString& section, const QString& hakgi);
    bool tolvaloadkyo2(const QString& datafile, const QString& COL, const QString& section,
                       const QString& hakgi);
    // A saved list file of the data folder, chosen by the last five characters of `sFile2`.
    bool Loaddatafile(const QString& sFile2);
    bool Loaddatafile2(const QString& sFile2);

    // A line added to the wizard's first or second log box, which then shows its end.
    void ShowInfo(const QString& body);
    void ShowInfo2(const QString& body);

    // How long the downloads wait for the converter.
    void setConverterWait(std::chrono::milliseconds wait) { converterWait_ = wait; }

private:
    class Run;
    bool finish(const std::optional<ImportMessage>& failure);
    // A saved list file, with its progress on the wizard's bar.
    bool loadListFile(const QString& sFile2, ListFileLayout layout, const ImportChoices& choices);

    wizard& w_;
    bool busy_ = false;
    std::chrono::milliseconds converterWait_;
};

} // namespace import
