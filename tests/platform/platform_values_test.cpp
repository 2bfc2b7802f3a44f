/*
 * Tests three value helpers: FileFilter::parseList, which splits "description|patterns" text into
 * filters; weblinks::isWebAddress, which accepts only absolute http and https addresses that have
 * a host; and HttpResponse::header, which looks up a header by name.
 */
#include "common/web_links.h"
#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/shell.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using platform::FileFilter;

TEST(FileFilter, ParsesDescriptionAndPatternPairs) {
    const struct {
        const char* text;
        QList<FileFilter> filters;
    } cases[] = {
        {"JPG 그림 파일(*.JPG)|*.JPG", {{QStringLiteral("JPG 그림 파일(*.JPG)"), {"*.JPG"}}}},
        {"텍스트 파일 (*.txt)|*.txt|모든 파일 (*.*)|*.*",
         {{QStringLiteral("텍스트 파일 (*.txt)"), {"*.txt"}},
          {QStringLiteral("모든 파일 (*.*)"), {"*.*"}}}},
        {"웹 페이지 HTML 문서 (*.htm; *.html)|*.htm; *.html",
         {{QStringLiteral("웹 페이지 HTML 문서 (*.htm; *.html)"), {"*.htm", "*.html"}}}},
        {"All (*.*)| *.*", {{QStringLiteral("All (*.*)"), {"*.*"}}}},
        {"", {}},
        {"짝 없는 설명", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFilter::parseList(QString::fromUtf8(c.text)), c.filters) << c.text;
}

// Scheme case does not matter; other schemes, relative addresses and an http address without a
// host are all refused.
TEST(WebAddress, OnlyAbsoluteHttpAndHttpsCount) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"http://example.com/", true},
        {"HTTPS://EXAMPLE.COM/down?x=1", true},
        {"example.com/down", false},
        {"/down", false},
        {"ftp://example.com/", false},
        {"file:///C:/Windows/notepad.exe", false},
        {"javascript:alert(1)", false},
        {"http:///nohost", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weblinks::isWebAddress(QUrl(QString::fromUtf8(c.url))), c.web) << c.url;
}

TEST(HttpResponse, HeaderLookupIgnoresCaseAndTakesTheFirst) {
    platform::HttpResponse response;
    response.headers = {{"Content-Type", "text/plain"}, {"DATE", "one"}, {"Date", "two"}};
    // Two headers share the name in different cases; the first one listed wins.
    EXPECT_EQ(response.header("date"), QByteArray("one"));
    EXPECT_EQ(response.header("Content-type"), QByteArray("text/plain"));
    EXPECT_TRUE(response.header("Server").isEmpty());
}

} // namespace
