/*
 * Tests that run the course-list import end to end against a loopback HTTP server standing in for
 * the course site. ServerImport points the import's settings file at that server and installs the
 * real HTTP client. RealConverter also installs the real shell, so the converter program actually
 * runs. ScriptedConverter uses a scripted shell that records calls and plays back scripted runs.
 * Each test queues replies on the server, calls a download function that saves the page into the
 * data folder and hands it to the converter, and may then import the converted page into the
 * catalog and its load records.
 */
#include "import/list_page_parser.h"
#include "import/page_download.h"
#include "import_fixture.h"
#include "test_pages.h"

#include "common/cp949.h"
#include "common/data_folder.h"
#include "common/local_date_text.h"
#include "common/sequential_file.h"
#include "platform/real_http.h"
#include "platform/real_shell.h"
#include "platform/ui/message_show.h"
#include "support/file_bytes.h"
#include "support/loopback_http_server.h"
#include "support/scripted_shell.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using importtest::course;
using importtest::firstTerm2009;
using importtest::storedCourses;
using importtest::storedLoadRecords;
using platform::MsgAnswer;
using testsupport::LoopbackHttpServer;
using testsupport::SeamInstall;

// Area name used both as the section passed to the import and as the area column expected in every
// stored row and load-record label below.
const QString CommonElective = QStringLiteral("공통교양 - 언어와 문화");

// Wraps page text as a complete 200 reply, encoded to cp949 the way the real site serves it; the
// text must be encodable, since the encoded value is taken directly.
QByteArray page(const QString& text) {
    return LoopbackHttpServer::reply("200 OK", cp949::encode(text).value(),
                                     "Content-Type: text/html\r\n");
}

// A course page padded with blanks to `size` bytes.
QByteArray pageOfSize(qint64 size) {
    // Padding is computed on the encoded bytes, so the reply body is exactly `size` bytes. For
    // example, MaxDownloadBytes gives a body at the limit, and MaxDownloadBytes + 1 gives one byte
    // over it.
    QByteArray body = cp949::encode(importpages::MajorPage).value();
    body += QByteArray(size - body.size(), ' ');
    return LoopbackHttpServer::reply("200 OK", body, "Content-Type: text/html\r\n");
}

// An installed catalog, the real network and converter, and a course server on loopback
// that the import's settings point to.
class ServerImport : public ::testing::Test, public importtest::CatalogFolder {
protected:
    // `server` is a member, so it is already listening when this body runs and its URL is known.
    // Each of the four settings entries gets the same loopback address, so every kind of download
    // reaches this server.
    ServerImport() {
        const QString address = server.url(QString()).toString(QUrl::StripTrailingSlash);
        SequentialWriter().text(address).text(address).text(address).text(address).save(
            datafolder::file(QStringLiteral("TavelorImport.ini")));
    }

    // The list of an area, fetched and converted, then imported.
    import::PageImport importList(const QString& datafile, const QString& section,
                                  const QString& html) {
        // List pages are requested from /cn4001.jsp, so a reply queued there answers the one
        // request that downloadListPage makes.
        server.setReply("/cn4001.jsp", {page(html)});
    const auto failure =
        import::downloadListPage(datafile, QStringLiteral("p_col=01"), section, QStringLiteral("1"),
                                 firstTerm2009(), platform::show, 20s);
    // A failed download goes no further, so a failure is reported with nothing added and no parse
    // of whatever page might be on disk.
    if (failure)
        return {failure, 0, {}};
    return import::importListPage(datafile, section, firstTerm2009());
}

// Declared before `http`, so it is constructed before the HTTP seam and destroyed after it.
LoopbackHttpServer server;
SeamInstall<platform::Http> http{platform::setHttp, std::make_unique<platform::RealHttp>()};
}; // namespace

class RealConverter : public ServerImport {
protected:
    // The real shell starts the actual converter program, so these tests cover its output and its
    // limits.
    SeamInstall<platform::Shell> shell{platform::setShell, std::make_unique<platform::RealShell>()};
};

// Expected catalog rows after importing CommonElectivePage, compared field by field. The
// single-blank fields and the backtick characters have to match exactly as stored.
const std::vector<CourseRecord> CommonElectiveRows = {
    course({"1",
            "GEA1001",
            " ",
            "Reading`nWriting",
            "교양필수",
            "3",
            "월1,2 수3",
            "교양학부",
            "A101,A102",
            "O`Neil Kim",
            CommonElective,
            "(3,2)(4,2)(5,2)(6,2)(7,4)(8,4)",
            "0",
            "U",
            "영어강의",
            "40",
            "35",
            "5",
            "교양",
            " "}),
    course({"2",
            "GEA1002",
            " ",
            "영어회화",
            "교양선택",
            "2",
            "화11,12",
            "영문과",
            "B201",
            " ",
            CommonElective,
            "(23,3)(24,3)(25,3)(26,3)",
            "0",
            "U",
            "it`s",
            "30",
            " ",
            "3",
            "교양",
            " "}),
};

// Checks one list import completely: the rows and load record it stores, the exact POST it sends,
// and what it leaves in the data folder.
TEST_F(RealConverter, ListPageFromTheServerIntoTheCatalog) {
    const import::PageImport result =
        importList(QStringLiteral("list01.htm"), CommonElective, importpages::CommonElectivePage);

    ASSERT_FALSE(result.failure) << result.failure->text.toStdString();
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(storedCourses(), CommonElectiveRows);
    const auto records = storedLoadRecords();
    ASSERT_EQ(records.size(), 1u);
    // The label combines year, term and section, followed by a track suffix that comes from
    // firstTerm2009's track.
    EXPECT_EQ(records[0].first, "2009 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열");
    EXPECT_EQ(records[0].second, "2014-02-20 오전 10:00:00");

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests()[0];
    EXPECT_TRUE(request.startsWith("POST /cn4001.jsp HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_TRUE(request.contains(
        "\r\nReferer: " + server.url(QStringLiteral("/cn4000.jsp")).toEncoded() + "\r\n"));
    // The form body carries the year, the term, the p_col=01 key passed by importList, and the
    // track and grade keys that listRequestBody builds.
    EXPECT_TRUE(request.endsWith("\r\n\r\np_yy=2009&p_hakgi=1&p_col=01&p_abeek=0&p_grade=0"));
    // The converter's O-prefixed by-product is not left in the data folder after a successful
    // import.
    EXPECT_FALSE(QFileInfo::exists(datafolder::file(QStringLiteral("Olist01.htm"))));
    // A clean import shows no message box.
    EXPECT_TRUE(boxes.calls().empty());
}

// Importing the same page again adds no rows and writes no second load record, so a repeated
// import is detected rather than stored again.
TEST_F(RealConverter, TheSameImportTwiceChangesNothing) {
    ASSERT_FALSE(importList("same.htm", CommonElective, importpages::CommonElectivePage).failure);
    const auto second = importList("same.htm", CommonElective, importpages::CommonElectivePage);

    ASSERT_FALSE(second.failure);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(storedCourses(), CommonElectiveRows);
    EXPECT_EQ(storedLoadRecords().size(), 1u);
}

// Both downloads reuse one file name, so the second import must read the page it has just
// downloaded, not the earlier converted one. Its single row is numbered 3, after the two rows
// already in the catalog.
TEST_F(RealConverter, TwoImportsUnderOneFileNameReadTheirOwnPages) {
    ASSERT_FALSE(importList("area.htm", CommonElective, importpages::CommonElectivePage).failure);
    const auto second = importList("area.htm", "전공 - 경영", importpages::MajorPage);

    ASSERT_FALSE(second.failure);
    EXPECT_EQ(second.added, 1);
    const auto rows = storedCourses();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], course({"3",        "BUS3001", " ",           "재무관리",
                               "전공필수", "3",       "목5,6",       "경영학과",
                               "C301",     "이재무",  "전공 - 경영", "(11,5)(12,5)(13,5)(14,5)",
                               "0",        "U",       " ",           "50",
                               "48",       "5",       "전공",        " "}));
    EXPECT_EQ(storedLoadRecords().back().first, "2009 1학기 전공 - 경영 (모랜) - 비공학계열");
}

// A list whose count line is there but without its words ("검색 과목수") is warned about,
// then converted and imported all the same: the page came whole.
TEST_F(RealConverter, AListWithoutTheWordsOfItsCountIsWarnedAboutAndTaken) {
    // Changing only the count words leaves the count line and every course row in place.
    QString changed = importpages::CommonElectivePage;
    changed.replace(QStringLiteral("검색 과목수"), QStringLiteral("과목 수"));
    // Scripts the answer to the one warning box the import is expected to show.
    boxes.expect(MsgAnswer::Ok);
    const auto result = importList("changed.htm", CommonElective, changed);

    ASSERT_FALSE(result.failure) << result.failure->text.toStdString();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "Tavelor");
    EXPECT_EQ(boxes.calls()[0].text, CommonElective +
                                         " 수강편람을 내려받는 도중 오류가 발생했습니다.\r\n"
                                         "이 영역의 강의 목록을 제대로 불러오지 못했습니다.");
    EXPECT_EQ(storedCourses(), CommonElectiveRows);
}

// Liberal-arts pages are fetched by GET from their own path rather than posted to /cn4001.jsp.
TEST_F(RealConverter, LiberalArtsPageFromTheServerIntoTheCatalog) {
    server.setReply("/jsp/PELM/stu1/stu1_c0_a0_d2.jsp", {page(importpages::LiberalArtsPage)});
    const QString section = QStringLiteral("교양 - 핵심");

    // "C01" and "10" reappear in the query as compt_fld_cd and ledg_sessn.
    ASSERT_FALSE(import::downloadLiberalArtsPage("kyo.htm", "C01", "10", firstTerm2009(), 20s));
    const auto result = import::importLiberalArtsPage("kyo.htm", section, firstTerm2009());

    ASSERT_FALSE(result.failure) << result.failure->text.toStdString();
    EXPECT_EQ(storedCourses(),
              std::vector<CourseRecord>({course(
                  {"1",       "KYO101",   " ",    "고전읽기", "교양",  "2",
                   "월11,12", "교양학부", "D101", "정 교수",  section, "(23,2)(24,2)(25,2)(26,2)",
                   "0",       "U",        " ",    "60",       "55",    "10",
                   "핵심",    " "})}));
    // This label has no track suffix, unlike the list import's label.
    EXPECT_EQ(storedLoadRecords().at(0).first, "2009 1학기 교양 - 핵심 (모랜)");
    EXPECT_TRUE(server.requests().at(0).startsWith(
        "GET /jsp/PELM/stu1/stu1_c0_a0_d2.jsp?type=&org_sect=A&ledg_year=2009&ledg_sessn=10"
        "&gubun=2&crs_strct_cd=AEBA1_H1&compt_fld_cd=C01 HTTP/1.1\r\n"));
}

// The converter refuses a saved page over its limit: a list page of exactly the download
// limit is one, as its line end is added when it is saved.
TEST_F(RealConverter, AConverterThatFailsIsReportedWhenItEnds) {
    // A body of exactly MaxDownloadBytes is accepted by the download. Saving then appends "\r\n",
    // as the quick.htm test below shows, so the converter receives two bytes more than the limit
    // and fails.
    server.setReply("/cn4001.jsp", {pageOfSize(import::MaxDownloadBytes)});

    const auto failure = import::downloadListPage("full.htm", "p_col=01", CommonElective, "1",
                                                  firstTerm2009(), platform::show, 20s);

    EXPECT_EQ(failure, import::converterFailed());
    EXPECT_FALSE(QFileInfo::exists(datafolder::file("Afull.htm")));
}

// A converter the import stopped waiting for is ended: it cannot leave a page behind later.
TEST_F(RealConverter, AConverterGivenUpOnWritesNothingLater) {
    server.setReply("/cn4001.jsp", {page(importpages::MajorPage)});

    // A zero wait expires before any converter could finish, so the import gives up at once.
    const auto failure = import::downloadListPage("late.htm", "p_col=01", CommonElective, "1",
                                                  firstTerm2009(), platform::show, 0ms);

    EXPECT_EQ(failure, import::converterTimedOut());
    // Polls for up to three seconds: if the converter had been left running, its A-prefixed output
    // could still show up during that time.
    EXPECT_FALSE(
        QTest::qWaitFor([] { return QFileInfo::exists(datafolder::file("Alate.htm")); }, 3000));
}

// The imported catalog as the sqlite3 program sees it.
TEST_F(RealConverter, TheImportedCatalogPassesTheSqliteProgramsChecks) {
    ASSERT_FALSE(importList("check.htm", CommonElective, importpages::CommonElectivePage).failure);
    // Looked up on the PATH; the test stops if the sqlite3 program cannot be found.
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite3.isEmpty()) << "the sqlite3 program is missing (scripts/setup installs it)";

    QProcess check;
    // The catalog file is opened as an SQLite database. The expected output is "ok" from
    // integrity_check, 2 rows in sugang, 1 row in log, and then the newest log label.
    check.start(sqlite3, {QStringLiteral("-batch"), datafolder::file(QStringLiteral("Tavelor.mdb")),
                          QStringLiteral("pragma integrity_check; select count(*) from sugang; "
                                         "select count(*) from log; "
                                         "select log from log order by rowid desc limit 1;")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()),
              "ok\n2\n1\n2009 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열\n");
}

class ScriptedConverter : public ServerImport {
protected:
    // Records each shell call and plays back the runs the test scripts; with nothing scripted, the
    // tests expect no calls.
    testsupport::ScriptedShell shell;
};

// Leaves an old downloaded page and an old converted page on disk, then makes the new download
// fail with a 500 reply.
TEST_F(ScriptedConverter, AFailedDownloadLeavesNoOldPageToParse) {
    testsupport::writeBytes(datafolder::file("old.htm"), "old page");
    testsupport::writeBytes(datafolder::file("Aold.htm"), "old converted page");
    server.setReply("/cn4001.jsp", {LoopbackHttpServer::reply("500 Internal Server Error", "")});

    const auto failure = import::downloadListPage("old.htm", "p_col=01", CommonElective, "1",
                                                  firstTerm2009(), platform::show, 2s);

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->title, "접속 에러");
    // The converter is never started after a failed download.
    EXPECT_TRUE(shell.calls().empty());
    EXPECT_FALSE(QFileInfo::exists(datafolder::file("Aold.htm")));
    // The old page can no longer be imported: the import reports that it finds no catalog file.
    EXPECT_EQ(import::importListPage("old.htm", CommonElective, firstTerm2009()).failure,
              import::notACatalogFile());
}

TEST_F(ScriptedConverter, TheConverterIsStartedWithThePageNameInTheDataFolder) {
    server.setReply("/cn4001.jsp", {page(importpages::MajorPage)});
    // Stands in for the converter: its output appears while the import waits.
    shell.expectRun({300ms, 0, [] {
                         testsupport::writeBytes(datafolder::file("Aquick.htm"), "converted");
                         testsupport::writeBytes(datafolder::file("Oquick.htm"), "by-product");
                     }});

    EXPECT_FALSE(import::downloadListPage("quick.htm", "p_col=01", CommonElective, "1",
                                          firstTerm2009(), platform::show, 5s));
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].action, testsupport::ShellAction::RunProgram);
    // The converter is given only the bare page name and is run inside the data folder, so it
    // finds the saved page by relative name.
    EXPECT_EQ(shell.calls()[0].target, import::converterProgram());
    EXPECT_EQ(shell.calls()[0].arguments, QStringList({"quick.htm"}));
    EXPECT_EQ(shell.calls()[0].workingDir, datafolder::path());
    // The run finished on its own within the 5 s wait, so the import never had to end it.
    EXPECT_EQ(shell.runsEnded(), 0);
    EXPECT_FALSE(QFileInfo::exists(datafolder::file("Oquick.htm")));
    // The saved page is the encoded reply with "\r\n" appended, which is the extra two bytes that
    // put a full-size page over the converter's limit.
    EXPECT_EQ(testsupport::readBytes(datafolder::file("quick.htm")),
              cp949::encode(importpages::MajorPage).value() + "\r\n");
}

// How the converter's end is told: a converter that ends without its page is reported when
// it ends, not when the wait is over; one still running at the end of the wait is ended.
TEST_F(ScriptedConverter, AConverterThatFailsIsToldApartFromASlowOne) {
    server.setReply("/cn4001.jsp", {page(importpages::MajorPage)});
    struct Case {
        const char* what;
        // An empty run makes the scripted shell refuse to start the program.
        std::optional<testsupport::ScriptedRun> run; // nothing: cannot start
        std::chrono::milliseconds wait;
        import::ImportMessage expected;
        // How many runs the import had to end itself.
        int ended;
    };
    // The ten-minute waits show that a failing converter is reported as soon as it exits, not
    // after the wait: exit code 2, or exit code 0 after 100 ms without writing its page. Only the
    // default run, which never ends, reaches its 500 ms wait, and it is ended exactly once.
    const Case cases[] = {
        {"cannot start", std::nullopt, 10min, import::converterMissing(), 0},
        {"fails", testsupport::ScriptedRun{0ms, 2, {}}, 10min, import::converterFailed(), 0},
        {"ends without its page", testsupport::ScriptedRun{100ms, 0, {}}, 10min,
         import::converterFailed(), 0},
        {"never ends", testsupport::ScriptedRun{}, 500ms, import::converterTimedOut(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scripted shell for each case, so each case's script and its count of ended runs
        // start empty.
        testsupport::ScriptedShell converter;
        if (c.run)
            converter.expectRun(*c.run);
        else
            converter.expectFailure();
        const auto failure = import::downloadListPage("slow.htm", "p_col=01", CommonElective, "1",
                                                      firstTerm2009(), platform::show, c.wait);
        EXPECT_EQ(failure, c.expected);
        EXPECT_EQ(converter.runsEnded(), c.ended);
        EXPECT_FALSE(QFileInfo::exists(datafolder::file("Aslow.htm")));
    }
    // No case imports anything, so the catalog stays empty.
    EXPECT_TRUE(storedCourses().empty());
}

// The three pages the pipeline downloads, each into the data folder's `file`.
struct PageDownload {
    const char* what;
    std::function<std::optional<import::ImportMessage>()> run;
};

// The lambdas capture `file` by value, so the returned downloads stay valid after this call
// returns. Only the lecture download takes no wait.
std::vector<PageDownload> pageDownloads(const QString& file) {
    return {
        {"list",
         [file] {
             return import::downloadListPage(file, "p_col=01", CommonElective, "1", firstTerm2009(),
                                             platform::show, 5s);
         }},
        {"liberal arts",
         [file] {
             return import::downloadLiberalArtsPage(file, "C01", "10", firstTerm2009(), 5s);
         }},
        {"lecture",
         [file] { return import::downloadLecturePage(file, "C1", "D2", "1", firstTerm2009()); }},
    };
}

// A page over the download limit is a failed download: nothing of it is kept or converted.
TEST_F(ScriptedConverter, APageOverTheLimitIsNeitherSavedNorConverted) {
    // The default reply answers every path, so each of the three downloads gets the oversized
    // page.
    server.setDefaultReply({pageOfSize(import::MaxDownloadBytes + 1)});
    for (const PageDownload& download : pageDownloads(QStringLiteral("big.htm"))) {
        SCOPED_TRACE(download.what);
        // An old page is written before each download to check that a failed download removes it
        // instead of leaving it to be parsed.
        testsupport::writeBytes(datafolder::file("big.htm"), "old page");
        EXPECT_EQ(download.run(), import::downloadTooLarge());
        EXPECT_FALSE(QFileInfo::exists(datafolder::file("big.htm")));
        EXPECT_FALSE(QFileInfo::exists(datafolder::file("Abig.htm")));
    }
    const QString saved = datafolder::file("direct.htm");
    // DownloadFile on its own also refuses the oversized body and leaves no partial file behind.
    EXPECT_FALSE(import::DownloadFile(server.url("/any"), saved));
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_TRUE(shell.calls().empty());
    EXPECT_TRUE(boxes.calls().empty());
}

// A page that did not come whole is a failed download like one over the limit: the old page
// is gone, nothing of the new one is kept, and the converter is not started.
TEST_F(ScriptedConverter, APageCutShortOrSpoiledIsNeitherSavedNorConverted) {
    struct Reply {
        const char* what;
        QByteArray bytes;
    };
    // Two ways a reply can look complete yet be unusable: a connection closed partway through the
    // body, and a body that is declared as gzip but cannot be expanded.
    const Reply replies[] = {
        {"closed after 300,000 of 625,073 bytes",
         LoopbackHttpServer::cutShort(pageOfSize(625073), 300000)},
        {"gzip that does not expand",
         LoopbackHttpServer::reply("200 OK", "not gzip at all", "Content-Encoding: gzip\r\n")},
    };
    // Both replies are expected to produce the same generic failed-transfer message.
    const auto failed =
        import::downloadFailed(platform::httpErrorText(platform::HttpError::Failed));
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.what);
        server.setDefaultReply({reply.bytes});
        for (const PageDownload& download : pageDownloads(QStringLiteral("cut.htm"))) {
            SCOPED_TRACE(download.what);
            testsupport::writeBytes(datafolder::file("cut.htm"), "old page");
            testsupport::writeBytes(datafolder::file("Acut.htm"), "old converted page");
            EXPECT_EQ(download.run(), failed);
            EXPECT_FALSE(QFileInfo::exists(datafolder::file("cut.htm")));
            EXPECT_FALSE(QFileInfo::exists(datafolder::file("Acut.htm")));
        }
        const QString saved = datafolder::file("direct.htm");
        EXPECT_FALSE(import::DownloadFile(server.url("/any"), saved));
        EXPECT_FALSE(QFileInfo::exists(saved));
    }
    EXPECT_TRUE(shell.calls().empty());
    EXPECT_TRUE(boxes.calls().empty());
}

// A list page without its end, an error page or a list that stops before its count line,
// holds no list or only part of one: however whole the reply looked, it is a failed
// download, and nothing of it is saved, converted or imported.
TEST_F(RealConverter, AListPageWithoutItsEndIsAFailedDownload) {
    // Keeps the page only up to the second course's code, so the list ends after its first row and
    // before its count line.
    const QString cut = importpages::CommonElectivePage.left(
        importpages::CommonElectivePage.indexOf(QStringLiteral("GEA1002")));
    for (const QString& html : {importpages::ErrorPage, cut}) {
        const auto result = importList("end.htm", CommonElective, html);

        // Unlike a page that merely lacks the count words, these pages are rejected as failed
        // downloads, and no warning box is shown.
        EXPECT_EQ(result.failure,
                  import::downloadFailed(platform::httpErrorText(platform::HttpError::Failed)));
        EXPECT_FALSE(QFileInfo::exists(datafolder::file("end.htm")));
        EXPECT_FALSE(QFileInfo::exists(datafolder::file("Aend.htm")));
    }
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(storedCourses().empty());
    EXPECT_TRUE(storedLoadRecords().empty());
}

// Every download names what went wrong in the same words.
TEST_F(ScriptedConverter, EveryDownloadNamesTheReasonItFailed) {
    using Download = std::function<std::optional<import::ImportMessage>()>;
    const Download downloads[] = {
        [] {
            return import::downloadListPage("f.htm", "p_col=01", CommonElective, "1",
                                            firstTerm2009(), platform::show, 5s);
        },
        [] { return import::downloadLiberalArtsPage("f.htm", "C01", "10", firstTerm2009(), 5s); },
        [] { return import::downloadLecturePage("f.htm", "C1", QString(), "1", firstTerm2009()); },
    };

    // Any non-success status, here 503, produces the fixed server-error message, whatever the body
    // contains.
    server.setDefaultReply({LoopbackHttpServer::reply("503 Service Unavailable", "busy")});
    for (const Download& download : downloads)
        EXPECT_EQ(download(), import::downloadFailed("서버가 오류로 응답했습니다."));

    QString closed;
    {
        // The server is destroyed at the end of this block, so its address has nothing listening
        // and connections to it are refused.
        LoopbackHttpServer gone;
        closed = gone.url(QString()).toString(QUrl::StripTrailingSlash);
    }
    // Points all four settings entries at the dead address, the same way the fixture constructor
    // does for the live server.
    SequentialWriter().text(closed).text(closed).text(closed).text(closed).save(
        datafolder::file(QStringLiteral("TavelorImport.ini")));
    for (const Download& download : downloads)
        EXPECT_EQ(download(),
                  import::downloadFailed(platform::httpErrorText(platform::HttpError::Refused)));
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(ScriptedConverter, RequestsNeedAYearAndABarePageName) {
    import::ImportChoices twoDigits = firstTerm2009();
    // A two-digit year is rejected before any request is sent.
    twoDigits.year = "09";
    EXPECT_EQ(
        import::downloadListPage("a.htm", "", CommonElective, "1", twoDigits, platform::show, 1s),
        import::badYearOrTerm());
    // A name that leads out of the data folder is rejected as a bad page name.
    EXPECT_EQ(import::downloadListPage("../a.htm", "", CommonElective, "1", firstTerm2009(),
                                       platform::show, 1s),
              import::badPageName());
    // Neither rejected download reached the server.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(import::importListPage("a.htm", CommonElective, twoDigits).failure,
              import::badYearOrTerm());
    import::ImportChoices noTrack = firstTerm2009();
    // The import, unlike the download, also requires a track.
    noTrack.track.reset();
    EXPECT_EQ(import::importListPage("a.htm", CommonElective, noTrack).failure, import::noTrack());
}

TEST_F(ScriptedConverter, LectureListsAreHandedToTheConverterWithoutWaiting) {
    server.setReply("/lecture/LecEtcSub.jsp", {page(importpages::MajorPage)});
    // Scripts two immediate successes, one for each lecture download.
    shell.expectSuccess().expectSuccess();

    // downloadLecturePage takes no wait, so it reports success once the converter has been
    // started.
    EXPECT_FALSE(import::downloadLecturePage("lec.htm", "C1", "D2", "1", firstTerm2009()));
    EXPECT_FALSE(import::downloadLecturePage("lec2.htm", "C1", QString(), "1", firstTerm2009()));

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[0].startsWith(
        "GET /lecture/LecEtcSub.jsp?yy=2009&tm=1&campus=2&col=C1&dept=D2 HTTP/1.1\r\n"));
    // When no department is given, the dept key is left out of the query entirely.
    EXPECT_TRUE(server.requests()[1].startsWith(
        "GET /lecture/LecEtcSub.jsp?yy=2009&tm=1&campus=2&col=C1 HTTP/1.1\r\n"));
    EXPECT_EQ(shell.calls().size(), 2u);
}

TEST(ListRequestBody, TrackAndGradeKeys) {
    import::ImportChoices choices = firstTerm2009();
    // The extra keys go between the term and the track key, so an empty extra leaves "&&".
    // firstTerm2009's track gives p_abeek=0, and p_grade=0 is appended because the extra has no
    // p_grade.
    EXPECT_EQ(import::listRequestBody(choices, "", "1"),
              "p_yy=2009&p_hakgi=1&&p_abeek=0&p_grade=0");
    // The Architecture track gives p_abeek=3, and "x_p_grade=2" already contains "p_grade", so no
    // p_grade=0 is added.
    choices.track = catalog::Track::Architecture;
    EXPECT_EQ(import::listRequestBody(choices, "x_p_grade=2", "2"),
              "p_yy=2009&p_hakgi=2&x_p_grade=2&p_abeek=3");
    // With no track set, p_abeek is left out. The uppercase "P_GRADE" does not match "p_grade", so
    // p_grade=0 is still appended.
    choices.track.reset();
    EXPECT_EQ(import::listRequestBody(choices, "P_GRADE=1", "1"),
              "p_yy=2009&p_hakgi=1&P_GRADE=1&p_grade=0");
}

} // namespace
