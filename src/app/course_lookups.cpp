/*
 * Builds the course server's syllabus and catalog lookup addresses, decides when the course shown
 * cannot be looked up, and makes the community-search captions, tooltips and launcher arguments.
 * Captions and tooltips come from the same site name, and communitySearchOf reads a caption back
 * by that name's first letter. openSyllabus chains the pieces in order: refusal check, then
 * catalog year and term, then page address, then browser.
 */
#include "app/course_lookups.h"

#include "catalog/installed_catalog.h"
#include "common/web_links.h"
#include "import/import_servers.h"
#include "platform/shell.h"
#include "preview/selected_course.h"

#include <QUrlQuery>

namespace app {
namespace {

QUrl pageOf(const QString& courseServer, const QString& page) {
    QString base = courseServer;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1Char('/') + page);
}

} // namespace

QUrl syllabusPage(const QString& courseServer, const QString& catalogYear,
                  const QString& catalogTerm, const QString& courseNumber) {
    // "12345-01" splits into number "12345" and section "01". With no "-", parts.value(1) is an
    // empty string, which becomes "bunban=". Anything after a second "-" is dropped.
    const QStringList parts = courseNumber.split(QLatin1Char('-'));
    // Values go in already encoded, so "&", "#", "+", "%" or a blank in a number can
    // neither split the query nor be read as something else by the server.
    // An empty value keeps its "=": the server reads "bunban=" as an empty section.
    auto encoded = [](const QString& value) {
        QString text = QStringLiteral("");
        text += QString::fromLatin1(QUrl::toPercentEncoding(value));
        return text;
    };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("yy"), encoded(catalogYear));
    query.addQueryItem(QStringLiteral("hakgi"), encoded(catalogTerm));
    query.addQueryItem(QStringLiteral("haksu"), encoded(parts.value(0)));
    query.addQueryItem(QStringLiteral("bunban"), encoded(parts.value(1)));
    QUrl url = pageOf(courseServer, QStringLiteral("cn1306.jsp"));
    url.setQuery(query);
    return url;
}

QUrl catalogLookupPage(const QString& courseServer) {
    return pageOf(courseServer, QStringLiteral("cn4000.jsp"));
}

bool noCourseShown(const QString& courseNumber) {
    return courseNumber.isEmpty() || courseNumber == QLatin1String(" ");
}

std::optional<QString> lookupRefusal(const QString& courseNumber) {
    if (preview::isUserBlock(courseNumber))
        return QStringLiteral("사용자 정의 시간대는 세부정보를 보실 수 없습니다.");
    if (noCourseShown(courseNumber))
        return QStringLiteral("강의가 선택되지 않았습니다!");
    return std::nullopt;
}

QString communitySearchCaption(CommunitySearch kind) {
    return weblinks::CommunitySiteName + (kind == CommunitySearch::CourseName
                                              ? QStringLiteral(" 강의명 검색")
                                              : QStringLiteral(" 교수명 검색"));
}

QString communitySearchToolTip(CommunitySearch kind) {
    return weblinks::CommunitySiteName +
           (kind == CommunitySearch::CourseName
                ? QStringLiteral("에서 이 교과목에 관한 글을 검색합니다.")
                : QStringLiteral("에서 이 담당교수명에 관한 글을 검색합니다."));
}

// Only captions starting with the site name's first letter count. After that, "강의명" is tested
// before "교수명", so each caption from communitySearchCaption maps back to its own kind.
std::optional<CommunitySearch> communitySearchOf(const QString& caption) {
    if (!caption.startsWith(weblinks::CommunitySiteName.left(1)))
        return std::nullopt;
    if (caption.contains(QStringLiteral("강의명")))
        return CommunitySearch::CourseName;
    if (caption.contains(QStringLiteral("교수명")))
        return CommunitySearch::Professor;
    return std::nullopt;
}

// Every whitespace character and double quote is removed, not only blanks. For example, "자료 구조"
// becomes "자료구조", so the words always reach the launcher as one argument.
QStringList launcherSearchArguments(const QString& words) {
    QString cleaned;
    for (const QChar c : words)
        if (!c.isSpace() && c != QLatin1Char('"'))
            cleaned += c;
    return {LauncherSearchKeyword, cleaned};
}

platform::Message lookupRefusalMessage(const QString& refusal) {
    return {refusal, LookupRefusalTitle};
}

// catalogYear and catalogTerm are in-out. Once filled from the installed catalog, they let later
// lookups skip reading it again.
SyllabusLookup openSyllabus(const QString& courseNumber, QString& catalogYear, QString& catalogTerm,
                            const platform::MessageSink& tellLater) {
    if (const std::optional<QString> refusal = lookupRefusal(courseNumber))
        return {false, lookupRefusalMessage(*refusal)};
    // Both values are replaced when either one is empty. A catalog that is missing is told apart
    // from one whose stamp cannot be read.
    if (catalogYear.isEmpty() || catalogTerm.isEmpty()) {
        const catalog::InstalledCatalog installed = catalog::readInstalledCatalog();
        if (installed.reading == catalog::InstalledCatalog::Reading::Missing) {
            return {false,
                    platform::Message{QStringLiteral("Tavelor 수강편람 파일이 없습니다! 수강편람 "
                                                     "마법사를 실행해 주세요."),
                                      QStringLiteral("수강편람 생성 요청")}};
        }
        const std::optional<catalog::CatalogStamp> stamp = installed.stamp();
        if (!stamp) {
            return {false,
                    platform::Message{
                        QStringLiteral("에러 발생 : Tavelor 수강편람 파일이 올바르지 않습니다."),
                        QStringLiteral("파일 오류")}};
        }
        catalogYear = stamp->year;
        catalogTerm = stamp->termCode();
    }
    // tellLater is captured by value because the callback can run after this function has
    // returned.
    if (platform::shell().openWebPage(syllabusPage(import::ImportServers::read().courseServer,
                                                   catalogYear, catalogTerm, courseNumber),
                                      [tellLater] { tellLater(platform::noBrowserMessage()); }))
        return {true, std::nullopt};
    return {false, platform::noBrowserMessage()};
}

} // namespace app
