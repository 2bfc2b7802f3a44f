#pragma once

#include <QImage>
#include <QString>

// The one JPEG writer of the program (the timetable picture and the print preview's page):
// quality 100, written beside the file and renamed over it, so a failed write keeps the old
// file. On failure `why` gets the reason.
bool writeJpegFile(const QImage& image, const QString& path, QString* why);
