#pragma once

#include "catalog/track_catalog.h"

#include <QDialog>
#include <optional>

class WindowRegistry;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace catalog {
struct FavouriteResetOption;
struct WizardBoxes;
} // namespace catalog

// The catalog wizard: installs the packaged catalog of the track the student picks,
// optionally drops the favourites, and tells its owner (catalogInstalled,
// favouritesForgotten) so the main window's title, area box and favourites follow. It
// closes itself after an install; closing it otherwise changes nothing.
class wizard : public QDialog {
    Q_OBJECT
public:
    // `favouritesFile` is the favourites list's file, which an install may drop;
    // `favouritesFileUnread` when start-up could not read it.
    wizard(const QFont& font, const QString& favouritesFile, bool favouritesFileUnread);

    // Opens the wizard afresh, modally, and unloads it once it closes. Refused (false)
    // while a search runs, since the search reads the catalog the wizard replaces.
    static bool run(WindowRegistry& windows, bool searchRunning);

    // The year, term and campus boxes as typed, and the track chosen (none before one is).
    QString year() const;
    QString term() const;
    QString campus() const;
    std::optional<catalog::Track> selectedTrack() const;
    // The status line above the progress bar.
    void showStatus(const QString& text);
    // A line added to the first or second log box (both hidden), which then shows its end.
    void addToFirstLog(const QString& line);
    void addToSecondLog(const QString& line);
    // The bar a saved list import shows its progress on.
    QProgressBar& progressBar() const { return *pbar; }

    // Offers the favourites reset by how the installed catalog's semester compares with
    // that of the packaged catalog to be installed.
    void RefreshFavouriteResetOption();
    // What every change, key and focus loss of the year and term boxes does.
    void yearOrTermChanged();
    void ButtonPlus1_Click();

signals:
    // A catalog was installed: the caption and the area box follow it.
    void catalogInstalled();
    // The favourites file was forgotten: the favourites list empties.
    void favouritesForgotten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void showSemester(const catalog::WizardBoxes& boxes);
    // Sets the year and term boxes to the semester of the packaged catalog to be installed.
    void showPackagedSemester();
    void applyResetOption(const catalog::FavouriteResetOption& option);
    // Deletes the favourites file (sets it aside when it could not be read) and empties the
    // favourites list when the student asked.
    void resetFavourites();

    const QString m_favouritesFile;
    const bool m_favouritesFileUnread;

    QComboBox* Combo1 = nullptr; // year
    QComboBox* Combo2 = nullptr; // term
    QComboBox* Combo3 = nullptr; // campus
    QLabel* Label1 = nullptr;    // status line
    QProgressBar* pbar = nullptr;
    QRadioButton* Option1 = nullptr; // non-engineering
    QRadioButton* Option2 = nullptr; // engineering
    QRadioButton* Option3 = nullptr; // architecture
    QCheckBox* Check2 = nullptr;     // drop the favourites
    // Written by the catalog import.
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
};
