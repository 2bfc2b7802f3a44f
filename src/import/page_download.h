#pragma once

#include "import/converter_handshake.h"
#include "import/import_choices.h"
#include "import/import_servers.h"
#include "import/import_texts.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace import {

// How long a page download may take, and how large a page may be.
inline constexpr std::chrono::milliseconds DownloadTimeLimit{30000};
inline constexpr qint64 MaxDownloadBytes = 16 * 1024 * 1024;

// The form the course server's list page is asked with: the year and term, the caller's
// area keys as given, the track's key when one is chosen, and "p_grade=0" unless the
// area keys name a grade themselves. Nothing is URL-encoded.
QByteArray listRequestBody(const ImportChoices& choices, const QString& COL, const QString& hakgi);

// The addresses of the liberal-arts list of an area and of the lecture lists of a college
// (with its department, or of the whole college when `dept` is null).
QUrl liberalArtsAddress(const ImportServers& servers, const QString& year, const QString& COL,
                        const QString& hakgi);
QUrl lectureAddress(const ImportServers& servers, const QString& year, const QString& COL,
                    const QString& dept, const QString& hakgi);

// Each download below takes its page only when the page's own end came (see page_end.h):
// one without it, however the connection ended, is a failed download like one the
// connection cut short, and nothing of it is saved or converted.

// Fetches the address into `LocalFilename`, replacing it only when the whole page came,
// its closing "</html>" in it, with a success status; a page over MaxDownloadBytes is not
// taken at all. False for anything else.
bool DownloadFile(const QUrl& URL, const QString& LocalFilename);

// The course server's list of one area, saved as `datafile` in the data folder and
// converted. A whole list ends with its count line. A reply that has its end but lacks the
// list marker is saved, and converted once `warn` has had its warning.
// Older files of the name (the page, its converted page, the by-product) are removed
// first, so a failed download or conversion never leaves an old page to be parsed.
std::optional<ImportMessage>
downloadListPage(const QString& datafile, const QString& COL, const QString& section,
                 const QString& hakgi, const ImportChoices& choices,
                 const platform::MessageSink& warn,
                 std::chrono::milliseconds converterWait = ConverterWait);

// The liberal-arts list of one area, saved and converted the same way; a whole one ends
// with the end of its course table.
std::optional<ImportMessage>
downloadLiberalArtsPage(const QString& datafile, const QString& COL, const QString& hakgi,
                        const ImportChoices& choices,
                        std::chrono::milliseconds converterWait = ConverterWait);

// A lecture list, saved and handed to the converter without waiting for it; a whole one
// ends with its closing "</html>".
std::optional<ImportMessage> downloadLecturePage(const QString& datafile, const QString& COL,
                                                 const QString& dept, const QString& hakgi,
                                                 const ImportChoices& choices);

} // namespace import
