/*
 * Tests the helpers behind course lookups and the address settings: building the syllabus URL from
 * a course number, refusing blank and user-block numbers, turning a name into launcher arguments,
 * mapping search kinds to captions and back, and reading the addresses file with fallback to
 * defaults. The WebLinks tests write the settings file into a scoped data folder, one quoted
 * address per CRLF line, and check which entries replace the defaults.
 */
#include "app/course_lookups.h"

#include "common/web_links.h"
#include "support/data_folder_scope.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <vector>

namespace {

using app::CommunitySearch;

TEST(SyllabusPageTest, TheCourseNumberGivesTheNumberAndTheSection) {
    struct Case {
        QString number;
        QString expected;
    };
    // The part before the first '-' is the number and the next part the section: "001001-15-3"
    // drops "-3", a number without '-' gives an empty section, and space, &, =, #, + and % are
    // percent-encoded so they stay inside the number.
    const std::vector<Case> cases{
        {"001001-15",
         "http://sugang.example.com/cn1306.jsp?yy=2014&hakgi=1&haksu=001001&bunban=15"},
        {"001001", "http://sugang.example.com/cn1306.jsp?yy=2014&hakgi=1&haksu=001001&bunban="},
        {"001001-15-3",
         "http://sugang.example.com/cn1306.jsp?yy=2014&hakgi=1&haksu=001001&bunban=15"},
        {"00 1&x=#+%-1",
         "http://sugang.example.com/cn1306.jsp?yy=2014&hakgi=1&haksu=00%201%26x%3D%23%"
         "2B%25&bunban=1"},
    };
    for (const Case& c : cases) {
        const QUrl url = app::syllabusPage("http://sugang.example.com/", "2014", "1", c.number);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.expected) << c.number.toStdString();
        // Decoding the query again must give back the number part unchanged, so no character
        // spills into another query item.
        EXPECT_EQ(QUrlQuery(url).queryItemValue("haksu", QUrl::FullyDecoded),
                  c.number.split('-').value(0));
    }
    EXPECT_EQ(app::catalogLookupPage("http://sugang.example.com").toString(),
              "http://sugang.example.com/cn4000.jsp");
}

TEST(CourseLookupTest, UserBlocksAndNoCourseAreRefused) {
    EXPECT_EQ(app::lookupRefusal("99.999001"),
              QStringLiteral("사용자 정의 시간대는 세부정보를 보실 수 없습니다."));
    // Blank and empty numbers give the no-course text; a real number gives nullopt, meaning it may
    // be looked up.
    EXPECT_EQ(app::lookupRefusal(" "), QStringLiteral("강의가 선택되지 않았습니다!"));
    EXPECT_EQ(app::lookupRefusal(""), QStringLiteral("강의가 선택되지 않았습니다!"));
    EXPECT_EQ(app::lookupRefusal("001001-15"), std::nullopt);
}

TEST(CourseLookupTest, TheLauncherGetsOneArgumentWithoutBlanksOrQuotes) {
    EXPECT_EQ(app::launcherSearchArguments(QStringLiteral(" 자료 구조 \"및\" 실습\t")),
              QStringList({"nurimoin", QStringLiteral("자료구조및실습")}));
    // Quotes and every blank are removed, so quoted text cannot split into more arguments: a" --x
    // "b becomes a--xb.
    EXPECT_EQ(app::launcherSearchArguments("a\" --x \"b"), QStringList({"nurimoin", "a--xb"}));
}

TEST(CourseLookupTest, TheCaptionNamesTheKindOfSearch) {
    for (const CommunitySearch kind : {CommunitySearch::CourseName, CommunitySearch::Professor})
        EXPECT_EQ(app::communitySearchOf(app::communitySearchCaption(kind)), kind);
    EXPECT_EQ(app::communitySearchCaption(CommunitySearch::CourseName),
              QStringLiteral("누리모인 강의명 검색"));
    EXPECT_EQ(app::communitySearchToolTip(CommunitySearch::Professor),
              QStringLiteral("누리모인에서 이 담당교수명에 관한 글을 검색합니다."));
    EXPECT_EQ(app::communitySearchOf(QStringLiteral("강의명 검색")), std::nullopt);
}

TEST(WebLinksTest, AddressesComeFromTheSettingsFileWhenTheyAreWebAddresses) {
    testsupport::DataFolderScope folder;
    const weblinks::WebLinks defaults = weblinks::WebLinks::defaults();
    // With no settings file, read() gives the defaults.
    EXPECT_EQ(weblinks::WebLinks::read().versionPage, defaults.versionPage);
    for (const QUrl& url :
         {defaults.makerSite, defaults.versionPage, defaults.university, defaults.classPortal,
          defaults.mainCampusMap, defaults.moraenCampusMap, defaults.communitySite,
          defaults.advertSite, defaults.communitySearch}) {
        EXPECT_TRUE(weblinks::isWebAddress(url)) << url.toString().toStdString();
        EXPECT_TRUE(url.host().endsWith("example.com")) << url.toString().toStdString();
    }

    QFile file(folder.file(weblinks::WebLinks::FileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line replaces makerSite; the second is a file URL, not a web address, so
    // versionPage keeps its default, as do the entries the file does not reach.
    file.write("\"https://maker.test/\"\r\n\"file:///etc/passwd\"\r\n");
    file.close();
    const weblinks::WebLinks read = weblinks::WebLinks::read();
    EXPECT_EQ(read.makerSite, QUrl("https://maker.test/"));
    EXPECT_EQ(read.versionPage, defaults.versionPage);
    EXPECT_EQ(read.advertSite, defaults.advertSite);
    EXPECT_EQ(read.communitySearch, defaults.communitySearch);
}

// The community site's search page is the ninth entry, after the eight of files written
// before it, which keep their places.
TEST(WebLinksTest, TheCommunitySearchPageIsTheNinthEntry) {
    testsupport::DataFolderScope folder;
    EXPECT_EQ(weblinks::WebLinks::defaults().communitySearch,
              QUrl("https://nurimoin.example.com/search"));
    QByteArray content;
    // Eight entries in the order older files use: the seventh is communitySite and the eighth
    // advertSite.
    for (int i = 1; i <= 8; ++i)
        content += "\"https://site" + QByteArray::number(i) + ".test/\"\r\n";
    testsupport::writeBytes(folder.file(weblinks::WebLinks::FileName),
                            content + "\"https://search.test/find\"\r\n");
    weblinks::WebLinks read = weblinks::WebLinks::read();
    EXPECT_EQ(read.advertSite, QUrl("https://site8.test/"));
    EXPECT_EQ(read.communitySearch, QUrl("https://search.test/find"));

    // With only eight lines the ninth entry, communitySearch, keeps its default.
    testsupport::writeBytes(folder.file(weblinks::WebLinks::FileName), content);
    read = weblinks::WebLinks::read();
    EXPECT_EQ(read.makerSite, QUrl("https://site1.test/"));
    EXPECT_EQ(read.communitySite, QUrl("https://site7.test/"));
    EXPECT_EQ(read.communitySearch, weblinks::WebLinks::defaults().communitySearch);
}

} // namespace
