#pragma once

#include "platform/message.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The check for a newer build: a short page on the maker's web site names the newest build,
// the product and the download page.
namespace app {

inline constexpr int OwnBuild = 1146;
// Only the head of the page is read.
inline constexpr int VersionPageBytes = 100;

// The page's bytes as text (code page 949). A page cut in the middle of a character keeps
// what came before the cut; bytes that are no text at all read as an empty page.
QString decodeVersionPage(const QByteArray& bytes);

struct VersionPage {
    double latestBuild = 0;  // the number at the start of characters 1 to 4; 0 when none
    QString downloadAddress; // the third blank-separated field, empty when there is none
};

// nullopt unless the product name first occurs at character 5 or later.
std::optional<VersionPage> parseVersionPage(const QString& text);

// The check run from the help menu and the one at start-up differ only in what they say.
enum class VersionCheckKind { Menu, StartUp };

// Reads the page (5 s at most), tells the user what it found and offers a newer build, each
// message through `tell`, whose answer to the offer decides whether the page is opened.
// True when the user accepted and the browser really opened the download page: the program
// is then to close. The download page is opened only when it is an http or https address.
bool checkVersion(VersionCheckKind kind, const QUrl& versionPage,
                  const platform::MessageSink& tell);

} // namespace app
