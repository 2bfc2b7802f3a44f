/*
 * Downloads course pages from the servers named by ImportServers and saves them for the converter.
 * Each download first passes preparePage, which checks the page name and year and removes the old
 * page, converted page and by-product, and then fetch, which takes a body only with a 2xx status,
 * untruncated, and holding the page's own end marker. The list page is posted as a form to the
 * course server; the liberal-arts and lecture pages are fetched from addresses built here. The two
 * list downloads then wait for the converter through runConverterHandshake, while the lecture
 * download only starts it.
 */
#include "import/page_download.h"

#include "common/atomic_write.h"
#include "common/cp949.h"
#include "import/page_end.h"
#include "import/page_files.h"
#include "platform/http.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <variant>

namespace import {
namespace {

QByteArray bodyText(const QString& text) {
    // Text is sent as code page 949 bytes, falling back to UTF-8 when it cannot be encoded; it
    // goes into the body raw, without URL encoding.
    return cp949::encode(text).value_or(text.toUtf8());
}

bool isYear(const QString& year) {
    // Exactly four ASCII digits: "1234" passes, "123" or " 1234" does not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4}$"));
    return digits.match(year).hasMatch();
}

void removePageFiles(const PageFiles& files) {
    // Each removal is tried on its own, so a missing page does not keep the converted page or
    // by-product from being removed.
    QFile::remove(files.page);
    QFile::remove(files.converted);
    QFile::remove(files.byproduct);
}

struct Fetched {
    std::optional<ImportMessage> failure;
    QByteArray body;
};

// Every download comes through here, and its page counts only when the page's own `end` is
// in it: a page cut short would import as a shorter list without a word.
Fetched fetch(const platform::HttpRequest& request, PageEnd end) {
    const platform::HttpResult result = platform::http().send(request);
    if (!result.ok())
        return {downloadFailed(result.errorText), {}};
    const int status = result.response.status;
    // Only 2xx counts; a 404 or 500 fails with the server-error text instead of the transport's.
    if (status < 200 || status > 299)
        return {downloadFailed(QStringLiteral("서버가 오류로 응답했습니다.")), {}};
    // The size check comes before the end check, so an oversize page reports as too large rather
    // than as cut short.
    if (result.response.truncated)
        return {downloadTooLarge(), {}};
    // However the connection ended, a page without its end did not come whole.
    if (!hasItsEnd(result.response.body, end))
        return {downloadFailed(platform::httpErrorText(platform::HttpError::Failed)), {}};
    return {std::nullopt, result.response.body};
}

// Sets the address, the time limit and the size limit; the list download changes the method to
// POST afterwards.
platform::HttpRequest getRequest(const QUrl& url) {
    platform::HttpRequest request;
    request.url = url;
    request.timeLimit = DownloadTimeLimit;
    request.maxBytes = MaxDownloadBytes;
    return request;
}

std::optional<ImportMessage> savePage(const QString& path, const QByteArray& bytes) {
    QString why;
    // The reason written into `why` is not passed on; the caller only gets the fixed save-failure
    // message.
    if (!writeFileAtomically(path, bytes, &why))
        return ImportMessage{QStringLiteral("내려받은 수강편람을 저장하지 못했습니다."),
                             FileErrorTitle, platform::MsgIcon::Exclamation};
    return std::nullopt;
}

// Fetches the address into `path`, which is written only when the whole page came.
std::optional<ImportMessage> downloadPage(const QUrl& url, const QString& path, PageEnd end) {
    const Fetched page = fetch(getRequest(url), end);
    if (page.failure)
        return page.failure;
    return savePage(path, page.body);
}

// The checks every download makes before it asks the server, and its files, emptied of what
// an earlier download left.
std::variant<PageFiles, ImportMessage> preparePage(const QString& datafile,
                                                   const ImportChoices& choices) {
    if (!isBarePageName(datafile))
        return badPageName();
    // Only the year's shape is checked here; `hakgi` goes into the request as given.
    if (!isYear(choices.year))
        return badYearOrTerm();
    const PageFiles files = pageFiles(datafile);
    // The removal happens before the server is asked, so a failed download leaves no page of that
    // name behind.
    removePageFiles(files);
    return files;
}

} // namespace

QByteArray listRequestBody(const ImportChoices& choices, const QString& COL, const QString& hakgi) {
    // With year "1234", hakgi "1", COL "p_col=X" and the Engineering track, the body is
    // "p_yy=1234&p_hakgi=1&p_col=X&p_abeek=1&p_grade=0".
    QByteArray body =
        "p_yy=" + bodyText(choices.year) + "&p_hakgi=" + bodyText(hakgi) + "&" + bodyText(COL);
    // With no track chosen, no "p_abeek" key is sent at all.
    if (choices.track) {
        switch (*choices.track) {
        case catalog::Track::NonEngineering:
            body += "&p_abeek=0";
            break;
        case catalog::Track::Engineering:
            body += "&p_abeek=1";
            break;
        case catalog::Track::Architecture:
            body += "&p_abeek=3";
            break;
        }
    }
    // The raw COL text is searched, so "p_grade" anywhere in it suppresses the default.
    if (!COL.contains(QStringLiteral("p_grade")))
        body += "&p_grade=0";
    return body;
}

QUrl liberalArtsAddress(const ImportServers& servers, const QString& year, const QString& COL,
                        const QString& hakgi) {
    return QUrl(servers.liberalArtsPages +
                QStringLiteral("/jsp/PELM/stu1/stu1_c0_a0_d2.jsp?type=&org_sect=A&ledg_year=") +
                year + QStringLiteral("&ledg_sessn=") + hakgi +
                QStringLiteral("&gubun=2&crs_strct_cd=AEBA1_H1&compt_fld_cd=") + COL);
}

QUrl lectureAddress(const ImportServers& servers, const QString& year, const QString& COL,
                    const QString& dept, const QString& hakgi) {
    QString address = servers.lecturePages + QStringLiteral("/lecture/LecEtcSub.jsp?yy=") + year +
                      QStringLiteral("&tm=") + hakgi + QStringLiteral("&campus=2&col=") + COL;
    // A null `dept` leaves the key out; an empty but non-null one adds "&dept=" with no value.
    if (!dept.isNull())
        address += QStringLiteral("&dept=") + dept;
    return QUrl(address);
}

bool DownloadFile(const QUrl& URL, const QString& LocalFilename) {
    // True when downloadPage reports nothing; unlike the page downloads, it removes no older files
    // first.
    return !downloadPage(URL, LocalFilename, endsHtmlPage);
}

std::optional<ImportMessage> downloadListPage(const QString& datafile, const QString& COL,
                                              const QString& section, const QString& hakgi,
                                              const ImportChoices& choices,
                                              const platform::MessageSink& warn,
                                              std::chrono::milliseconds converterWait) {
    const std::variant<PageFiles, ImportMessage> prepared = preparePage(datafile, choices);
    if (const auto* refused = std::get_if<ImportMessage>(&prepared))
        return *refused;
    const PageFiles& files = std::get<PageFiles>(prepared);

    const QString server = ImportServers::read().courseServer;
    platform::HttpRequest request = getRequest(QUrl(server + QStringLiteral("/cn4001.jsp")));
    // The form is posted to cn4001.jsp with cn4000.jsp as Referer and a URL-encoded form content
    // type.
    request.method = "POST";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Referer", (server + QStringLiteral("/cn4000.jsp")).toUtf8()}};
    request.body = listRequestBody(choices, COL, hakgi);
    const Fetched page = fetch(request, endsListPage);
    if (page.failure)
        return page.failure;
    // The saved page gets a trailing CR LF; the marker check comes only after saving, so a page
    // without the marker is still saved and converted.
    if (auto failure = savePage(files.page, page.body + "\r\n"))
        return failure;

    // The body is decoded again only to look for the list marker; a page without it gets a warning
    // through `warn` before the converter runs.
    QStringDecoder decoder("windows-949");
    const QString text = decoder.decode(page.body);
    if (!text.contains(QStringLiteral("검색 과목수")))
        warn(listMarkerMissing(section));
    return runConverterHandshake(datafile, converterWait);
}

std::optional<ImportMessage> downloadLiberalArtsPage(const QString& datafile, const QString& COL,
                                                     const QString& hakgi,
                                                     const ImportChoices& choices,
                                                     std::chrono::milliseconds converterWait) {
    const std::variant<PageFiles, ImportMessage> prepared = preparePage(datafile, choices);
    if (const auto* refused = std::get_if<ImportMessage>(&prepared))
        return *refused;
    const PageFiles& files = std::get<PageFiles>(prepared);
    // Fetched with the request's default method, and accepted only when endsLiberalArtsPage finds
    // the table's end in it.
    if (auto failure =
            downloadPage(liberalArtsAddress(ImportServers::read(), choices.year, COL, hakgi),
                         files.page, endsLiberalArtsPage))
        return failure;
    return runConverterHandshake(datafile, converterWait);
}

std::optional<ImportMessage> downloadLecturePage(const QString& datafile, const QString& COL,
                                                 const QString& dept, const QString& hakgi,
                                                 const ImportChoices& choices) {
    const std::variant<PageFiles, ImportMessage> prepared = preparePage(datafile, choices);
    if (const auto* refused = std::get_if<ImportMessage>(&prepared))
        return *refused;
    const PageFiles& files = std::get<PageFiles>(prepared);
    if (auto failure =
            downloadPage(lectureAddress(ImportServers::read(), choices.year, COL, dept, hakgi),
                         files.page, endsHtmlPage))
        return failure;
    // startConverter does not wait for the converter, so the converted page may not exist yet when
    // this returns.
    return startConverter(datafile);
}

} // namespace import
