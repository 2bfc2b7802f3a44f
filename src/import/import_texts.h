#pragma once

#include "platform/message.h"

#include <QString>

namespace import {

// A message an import leaves for the student: shown as one OK box.
using ImportMessage = platform::Message;

inline const QString FileErrorTitle = QStringLiteral("파일 오류");
inline const QString InputErrorTitle = QStringLiteral("입력 오류");
inline const QString NetworkErrorTitle = QStringLiteral("접속 에러");

// A page or file that holds no course list (no start marker, no course row, no usable
// year and term).
ImportMessage notACatalogFile();
// No catalog database to import into.
ImportMessage catalogMissing();
// The catalog could not take the rows; nothing of the import was kept.
ImportMessage catalogWriteFailed();
// The year and term boxes do not name a semester.
ImportMessage badYearOrTerm();
// No track option is chosen for a course-server list.
ImportMessage noTrack();
// The server's reply is missing its course-list marker.
ImportMessage listMarkerMissing(const QString& section);
// The server could not be reached or did not answer with the page.
ImportMessage downloadFailed(const QString& reason);
// The server's page is larger than a download may be.
ImportMessage downloadTooLarge();
// The converter is nowhere to be found, or could not be started.
ImportMessage converterMissing();
// The converter wrote no converted page in time, and was ended.
ImportMessage converterTimedOut();
// The converter ended without writing the converted page.
ImportMessage converterFailed();
// A saved list file that is not there or cannot be read.
ImportMessage listFileMissing();
// A page name that is not a bare file name.
ImportMessage badPageName();

} // namespace import
