#pragma once

#include "platform/message.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Looking the course shown up outside the program: its syllabus on the course server and
// posts about it on the student community site, searched by the launcher program.
namespace app {

// The syllabus page of a course: the course number is split at "-" into the number and
// the section; a number without "-" has an empty section. Every value is encoded.
QUrl syllabusPage(const QString& courseServer, const QString& catalogYear,
                  const QString& catalogTerm, const QString& courseNumber);
// The catalog lookup page of the course server.
QUrl catalogLookupPage(const QString& courseServer);

// No course is shown: the detail panel's number is empty or one blank.
bool noCourseShown(const QString& courseNumber);
// Why the course shown cannot be looked up: a user block or no course; nullopt when it can.
std::optional<QString> lookupRefusal(const QString& courseNumber);
inline const QString LookupRefusalTitle = QStringLiteral("입력 오류");

// What the community search looks for; the split button's caption tells which.
enum class CommunitySearch { CourseName, Professor };
QString communitySearchCaption(CommunitySearch kind);
QString communitySearchToolTip(CommunitySearch kind);
// The kind a caption names; nullopt for a caption of neither kind.
std::optional<CommunitySearch> communitySearchOf(const QString& caption);

// What the launcher program is given for a community search: its keyword and the words as
// one argument, without blanks and double quotes.
inline const QString LauncherSearchKeyword = QStringLiteral("nurimoin");
QStringList launcherSearchArguments(const QString& words);

// The refusal as the message the window shows.
platform::Message lookupRefusalMessage(const QString& refusal);

struct SyllabusLookup {
    // The browser was given the page.
    bool opened = false;
    // Why not, for the window to say.
    std::optional<platform::Message> message;
};

// The syllabus lookup of the course shown: refused for a user block or no course; the
// catalog's year and term are read again from the installed catalog when either is empty
// (a missing or unreadable catalog ends the lookup); then the page is opened in the browser.
// Every failure comes back with its message, no browser to open the page included; when the
// browser turns out to be missing only after the page was handed over, that message goes to
// `tellLater`.
SyllabusLookup openSyllabus(const QString& courseNumber, QString& catalogYear, QString& catalogTerm,
                            const platform::MessageSink& tellLater);

} // namespace app
