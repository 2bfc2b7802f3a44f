#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Date and time as stored in the catalog's load records and shown to the user:
// "2014-03-06 오후 1:05:09". Our own formatter, so the system's locale never changes it.

// 12-hour clock, hours 1..12 without a leading zero: 00:xx is 오전 12, 12:xx is 오후 12.
// Empty for an invalid date and time.
QString localDateText(const QDateTime& moment);

// The date in the first ten characters ("YYYY-MM-DD"); nullopt when they are not a date.
std::optional<QDate> parseLocalDate(const QString& text);

// Whether a text has the whole shape of localDateText (any year).
bool isLocalDateText(const QString& text);
