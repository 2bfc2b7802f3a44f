/*
 * Fetches the head of the version page over HTTP, decodes it from code page 949, parses the newest
 * build and the download address, and turns the comparison with OwnBuild into messages handed to
 * the caller's sink. checkVersion drives the path: readPage returns an empty string on any
 * failure, and parseVersionPage then rejects it. Every outcome ends in at most one message. The
 * menu and start-up kinds share the logic and differ in the wording and title of their failures,
 * and in whether an up-to-date result is reported.
 */
#include "app/version_check.h"

#include "common/cp949.h"
#include "common/number_text.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "platform/http.h"
#include "platform/shell.h"

#include <chrono>

namespace app {
namespace {

using platform::Message;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Passed to the HTTP get as its time limit; the same call caps the read at VersionPageBytes.
constexpr std::chrono::milliseconds TimeLimit{5000};
constexpr int HttpOk = 200;
// The name may not stand within the first four characters, where the build number is.
constexpr int FirstNamePosition = 4;
// Zero-based index into the page split on spaces, so the third field is the download address.
constexpr int DownloadField = 2;

const QString MenuErrorTitle = QStringLiteral("접속 에러");
const QString StartUpTitle = QStringLiteral("자동 업데이트 확인 불가");

Message noConnection(VersionCheckKind kind) {
    if (kind == VersionCheckKind::Menu)
        return {QStringLiteral("Tavelor 웹사이트에 접속이 되지 않습니다.\r\n\r\n작업을 "
                               "중단합니다."),
                MenuErrorTitle};
    return {QStringLiteral("서버에 접속할 수 없어서 Tavelor의 새로운 버전이 있는지 "
                           "확인하지 못했습니다."),
            StartUpTitle};
}

Message unknownProblem(VersionCheckKind kind) {
    if (kind == VersionCheckKind::Menu)
        return {QStringLiteral("알 수 없는 에러가 발생했습니다. 다시 시도해 주세요."),
                MenuErrorTitle};
    return {QStringLiteral("알 수 없는 문제로 인해 Tavelor의 새로운 버전이 있는지 "
                           "확인하지 못했습니다."),
            StartUpTitle};
}

Message offer(double latest) {
    const QString text = QStringLiteral("새로운 버전의 Tavelor이 배포되었습니다. (현재 버전: ") +
                         QString::number(OwnBuild) + QStringLiteral(", 최신 버전: ") +
                         numbertext::numberText(latest) +
                         QStringLiteral(")\r\n\r\n새 버전 다운로드를 위해 Tavelor 웹사이트에 "
                                        "방문하시겠습니까? (권장)\r\n\r\n(현재 실행 중인 Tavelor은 "
                                        "업데이트를 위해 종료합니다.)");
    return {text, QStringLiteral("업데이트 요청"), MsgIcon::None, MsgButtons::YesNo};
}

QString readPage(const QUrl& versionPage) {
    const platform::HttpResult result =
        platform::http().get(versionPage, TimeLimit, VersionPageBytes);
    // A transport failure and any status other than 200 both give an empty string, which fails
    // parsing and is reported as no connection.
    if (!result.ok() || result.response.status != HttpOk)
        return {};
    // left() holds the decode to VersionPageBytes even when the response runs longer.
    return decodeVersionPage(result.response.body.left(VersionPageBytes));
}

} // namespace

QString decodeVersionPage(const QByteArray& bytes) {
    if (const auto text = cp949::decode(bytes))
        return *text;
    // A character of code page 949 takes at most two bytes, so a cut leaves one stray byte.
    if (const auto text = cp949::decode(bytes.chopped(bytes.isEmpty() ? 0 : 1)))
        return *text;
    // Neither attempt decoded, so the caller gets an empty page and parsing returns nullopt.
    return {};
}

std::optional<VersionPage> parseVersionPage(const QString& text) {
    const qsizetype name = text.indexOf(statustexts::ProductName);
    // indexOf gives -1 when the name is absent, so a missing name fails here just like one
    // starting at positions 0 to 3.
    if (name < FirstNamePosition)
        return std::nullopt;
    VersionPage page;
    // Only the first four characters can supply the number; with no leading number the build is 0,
    // below OwnBuild, which ends in the unknown-problem message.
    page.latestBuild = numbertext::leadingNumber(QStringView(text).left(4)).value_or(0);
    const QStringList fields = text.split(QLatin1Char(' '));
    if (fields.size() > DownloadField)
        page.downloadAddress = fields.at(DownloadField).trimmed();
    return page;
}

bool checkVersion(VersionCheckKind kind, const QUrl& versionPage,
                  const platform::MessageSink& tell) {
    // Network failures and malformed pages both arrive here as nullopt and give the same
    // no-connection message.
    const std::optional<VersionPage> page = parseVersionPage(readPage(versionPage));
    if (!page) {
        tell(noConnection(kind));
        return false;
    }
    if (page->latestBuild > OwnBuild) {
        // Only a web page is handed to the browser; a page naming anything else is not ours.
        const QUrl download(page->downloadAddress, QUrl::StrictMode);
        if (!weblinks::isWebAddress(download)) {
            tell(unknownProblem(kind));
            return false;
        }
        // Any answer other than Yes ends the check with false, and nothing is opened.
        if (tell(offer(page->latestBuild)) != MsgAnswer::Yes)
            return false;
        if (platform::shell().openWebPage(download))
            return true;
        // This message uses the menu title whatever the kind.
        tell({QStringLiteral("새 버전의 다운로드 페이지를 열 수 없습니다."), MenuErrorTitle});
        return false;
    }
    if (page->latestBuild == OwnBuild) {
        if (kind == VersionCheckKind::Menu)
            tell({QStringLiteral("현재 사용중이신 Tavelor은 최신 버전입니다."),
                  QStringLiteral("버전 확인"), MsgIcon::Information});
        return false;
    }
    // Reached when the page names an older build, including 0 from a page with no readable number.
    tell(unknownProblem(kind));
    return false;
}

} // namespace app
