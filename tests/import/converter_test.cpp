#include "import/page_converter.h"
#include "test_pages.h"

#include "common/cp949.h"
#include "common/sequential_file.h"
#include "import/converter_handshake.h"
#include "import/import_servers.h"
#include "import/page_end.h"
#include "import/page_lines.h"
#include "support/data_folder_scope.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using import::convertPageText;

TEST(PageConverter, ListPageLines) {
    const QStringList lines = convertPageText(importpages::CommonElectivePage);
    const qsizetype select = lines.indexOf("<table id=\"select_list\" border=\"1\">");
    ASSERT_GE(select, 0);
    EXPECT_LT(select, 31);
    // Two header rows, then the course rows with one cell a line.
    EXPECT_EQ(lines.count("<tr>"), 4);
    const qsizetype first = lines.indexOf("<tr>", select + 2);
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first + 1], "<td>교양필수</td>");
    EXPECT_EQ(lines[first + 13], "<td>O'Neil   Kim</td>");
    EXPECT_EQ(lines[first + 16], "<td>영어 강의</td>");
    EXPECT_EQ(lines[first + 17], "</tr>");
    EXPECT_TRUE(lines.contains("<div class=\"list_count\">"));
    EXPECT_TRUE(lines.contains("검색 과목수 : 2"));
}

TEST(PageConverter, LiberalArtsPageLines) {
    const QStringList lines = convertPageText(importpages::LiberalArtsPage);
    EXPECT_EQ(lines.mid(2, 2), QStringList({"<script language=\"javascript\">", "</SCRIPT>"}));
    const qsizetype row = lines.indexOf("<TR onMouseOver=\"this.style.backgroundColor='#E8F8F8'\" "
                                        "onMouseOut=\"this.style.backgroundColor=''\">");
    ASSERT_GE(row, 0);
    EXPECT_EQ(lines[row + 15], "<td>,D101</td>");
    EXPECT_EQ(lines[row + 16], "</td></tr></table>");
}

TEST(PageConverter, UnusualMarkup) {
    // Unclosed cells end at the next cell or row; a lone "<" is text; comments go.
    EXPECT_EQ(convertPageText("<tr><td>a<td>b</tr></table>"),
              QStringList({"<tr>", "<td>a", "<td>b", "</td></tr></table>"}));
    EXPECT_EQ(convertPageText("a < b <!-- note --> c"), QStringList({"a < b c"}));
    EXPECT_EQ(convertPageText("<table>\r\n</table>"), QStringList({"<table>", "</table>"}));
    EXPECT_EQ(convertPageText("<td>open"), QStringList({"<td>open"}));
    EXPECT_EQ(convertPageText("<script>if (a<b) x();"), QStringList({"<script>"}));
}

// A "<" before a letter with no ">" anywhere after it is text. Each of them once made the
// converter look through the rest of the page; these pages now take one pass.
TEST(PageConverter, TagStartsThatNeverCloseAreTextAndCostOnePass) {
    const QString starts = QStringLiteral("<a").repeated(1'000'000);
    EXPECT_EQ(convertPageText(starts), QStringList({starts}));
    // In a cell, and after closed tags, which still count as tags.
    const QString bold = QStringLiteral("<b").repeated(200'000);
    EXPECT_EQ(convertPageText("<tr><td>" + bold), QStringList({"<tr>", "<td>" + bold}));
    EXPECT_EQ(convertPageText("<tr>x<p y" + bold), QStringList({"<tr>", "x<p y" + bold}));
}

TEST(PageConverter, BytesAreCodePage949WithCrLf) {
    const QByteArray page = *cp949::encode(QStringLiteral("<tr>\n<td>똠\n힣</td>"));
    EXPECT_EQ(import::convertPage(page),
              cp949::encode(QStringLiteral("<tr>\r\n<td>똠 힣</td>\r\n")));
    // Bytes that are no code page 949 text come out as "?" rather than stopping the page.
    EXPECT_EQ(import::convertPage(QByteArray("<td>a\xb0</td>")), QByteArray("<td>a?</td>\r\n"));
}

} // namespace

namespace {

// The converter program as the import starts it: the page name in the working folder.
// A page has its end once the line its reader stops at came whole, as the converter writes
// it: a page cut anywhere before that has none, one cut anywhere after it has it.
TEST(PageEnd, APageHasItsEndFromTheByteThatCompletesIt) {
    struct Case {
        const char* what;
        QString page;
        import::PageEnd end;
        QString endsWith; // the page's text up to the end of this marker holds the end
    };
    const Case cases[] = {
        {"list", importpages::CommonElectivePage, import::endsListPage, "list_count"},
        {"liberal arts", importpages::LiberalArtsPage, import::endsLiberalArtsPage, "</table>"},
        {"lecture", importpages::MajorPage, import::endsHtmlPage, "</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray page = cp949::encode(c.page).value();
        const QString upToEnd = c.page.left(c.page.indexOf(c.endsWith) + c.endsWith.size());
        const qsizetype first = cp949::encode(upToEnd).value().size();
        for (qsizetype n = 0; n <= page.size(); ++n)
            ASSERT_EQ(import::hasItsEnd(page.left(n), c.end), n >= first) << n << " bytes";
    }
}

// Only what the reader reads counts: a marker in a comment or a script is dropped by the
// converter, and a marker of another page is no end of this one.
TEST(PageEnd, OnlyTheMarkerTheReaderReadsCounts) {
    const auto bytes = [](const QString& text) { return cp949::encode(text).value(); };
    EXPECT_FALSE(import::hasItsEnd(bytes(importpages::ErrorPage), import::endsListPage));
    EXPECT_TRUE(import::hasItsEnd(bytes(importpages::ErrorPage), import::endsHtmlPage));
    EXPECT_FALSE(
        import::hasItsEnd(bytes("<html><!-- list_count --></html>"), import::endsListPage));
    EXPECT_FALSE(import::hasItsEnd(bytes("<script>x = '</td></tr></table>';</script>"),
                                   import::endsLiberalArtsPage));
    EXPECT_FALSE(import::hasItsEnd(bytes(importpages::LiberalArtsPage), import::endsListPage));
    EXPECT_TRUE(import::hasItsEnd(bytes("<HTML><BODY>x</BODY></HTML >"), import::endsHtmlPage));
    EXPECT_FALSE(import::hasItsEnd(bytes("<html><body>x</body></htm"), import::endsHtmlPage));
}

TEST(ConverterProgram, ArgumentsLimitsAndOutput) {
    const QString program = import::converterProgram();
    ASSERT_FALSE(program.isEmpty());
    QTemporaryDir dir;
    auto run = [&](const QStringList& arguments) {
        QProcess converter;
        converter.setWorkingDirectory(dir.path());
        converter.start(program, arguments);
        EXPECT_TRUE(converter.waitForFinished(30000));
        return converter.exitCode();
    };
    EXPECT_EQ(run({}), 1);
    EXPECT_EQ(run({"../page.htm"}), 1);
    EXPECT_EQ(run({"missing.htm"}), 2);
    testsupport::writeBytes(dir.filePath("big.htm"), QByteArray(import::MaxPageBytes + 1, 'x'));
    EXPECT_EQ(run({"big.htm"}), 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Abig.htm")));

    testsupport::writeBytes(dir.filePath("page one.htm"),
                            cp949::encode(importpages::MajorPage).value());
    EXPECT_EQ(run({"page one.htm"}), 0);
    EXPECT_EQ(testsupport::readBytes(dir.filePath("Apage one.htm")),
              import::convertPage(cp949::encode(importpages::MajorPage).value()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A link standing at the output's name is replaced by the output; what it points to, or
// would point to, is never written.
TEST(ConverterProgram, ALinkAtTheOutputNameIsReplacedNotWrittenThrough) {
    const QString program = import::converterProgram();
    ASSERT_FALSE(program.isEmpty());
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QByteArray page = cp949::encode(importpages::MajorPage).value();
    testsupport::writeBytes(dir.filePath("page.htm"), page);
    testsupport::writeBytes(elsewhere.filePath("kept.txt"), "kept");
    struct Case {
        const char* what;
        QString target;
    };
    const Case cases[] = {
        {"to a file", elsewhere.filePath("kept.txt")},
        {"to no file yet", elsewhere.filePath("new.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString output = dir.filePath("Apage.htm");
        QFile::remove(output);
        ASSERT_TRUE(QFile::link(c.target, output));
        QProcess converter;
        converter.setWorkingDirectory(dir.path());
        converter.start(program, {"page.htm"});
        ASSERT_TRUE(converter.waitForFinished(30000));
        EXPECT_EQ(converter.exitCode(), 0);
        EXPECT_FALSE(QFileInfo(output).isSymLink());
        EXPECT_EQ(testsupport::readBytes(output), import::convertPage(page));
    }
    EXPECT_EQ(testsupport::readBytes(elsewhere.filePath("kept.txt")), "kept");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("new.txt")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(ImportServers, DefaultsAndTheSettingsFile) {
    testsupport::DataFolderScope folder;
    EXPECT_EQ(import::ImportServers::read().courseServer, "http://sugang.example.com");
    SequentialWriter()
        .text("http://127.0.0.1:8080/sugang/")
        .text("file:///etc")
        .save(folder.file(import::ImportServers::FileName));
    const import::ImportServers servers = import::ImportServers::read();
    EXPECT_EQ(servers.courseServer, "http://127.0.0.1:8080/sugang");
    EXPECT_EQ(servers.liberalArtsPages, "http://pelm.example.com:8989");
    EXPECT_EQ(servers.lecturePages, "http://lecture.example.com:7080");
}

} // namespace
