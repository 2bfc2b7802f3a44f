// The import as the program meets it: the wizard's entry points, the catalog file import
// window, and an imported catalog opened by the main window.

#include "app/ui/course_lists_view.h"
#include "import/list_file_loader.h"
#include "import/list_page_parser.h"
#include "import/page_download.h"
#include "import/ui/sugangload.h"
#include "import/ui/wizard_import.h"
#include "import_fixture.h"
#include "test_pages.h"

#include "app/ui/frmDemo.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "catalog/catalog_file.h"
#include "catalog/catalog_schema.h"
#include "catalog/ui/wizard.h"
#include "common/cp949.h"
#include "common/data_folder.h"
#include "common/sequential_file.h"
#include "common/status_texts.h"
#include "common/web_links.h"
#include "documents/favourites_file.h"
#include "platform/real_http.h"
#include "platform/real_shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "search/result_row.h"
#include "support/file_bytes.h"
#include "support/loopback_http_server.h"
#include "support/main_window_readers.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_screen_info.h"
#include "support/scripted_shell.h"
#include "support/started_main_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using importpages::cellLines;
using importpages::savedListFile;
using importtest::course;
using importtest::storedCourses;
using importtest::storedLoadRecords;
using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::child;
using testsupport::LoopbackHttpServer;
using testsupport::SeamInstall;

const QString CommonElective = QStringLiteral("공통교양 - 언어와 문화");

// The course server on loopback with the common-elective list, the real network and
// converter, and a main window that is made but not started.
class ProgramImport : public ::testing::Test {
protected:
    ProgramImport() {
        const QString address = server.url(QString()).toString(QUrl::StripTrailingSlash);
        SequentialWriter().text(address).save(datafolder::file("TavelorImport.ini"));
        // The start-up reads the version page from the same server, over the network too.
        SequentialWriter()
            .text(weblinks::MakerAddress)
            .text(address + "/version.txt")
            .save(datafolder::file(weblinks::WebLinks::FileName));
        server.setReply("/version.txt",
                        {LoopbackHttpServer::reply("200 OK", "1146 Tavelor https://example.com/")});
        server.setReply("/cn4001.jsp",
                        {LoopbackHttpServer::reply(
                            "200 OK", cp949::encode(importpages::CommonElectivePage).value())});
    }

    // The course server, the liberal-arts pages and the lecture pages all at the test server.
    void serveEveryPageHere() {
        const QString address = server.url(QString()).toString(QUrl::StripTrailingSlash);
        SequentialWriter().text(address).text(address).text(address).save(
            datafolder::file("TavelorImport.ini"));
    }

    LoopbackHttpServer server;
    SeamInstall<platform::Http> http{platform::setHttp, std::make_unique<platform::RealHttp>()};
    SeamInstall<platform::Shell> shell{platform::setShell, std::make_unique<platform::RealShell>()};
    // A fresh data folder with an empty installed catalog; boxes must be scripted.
    testsupport::StartedMainWindow window{
        {.screenWidth = 1920,
         .answers = {},
         .prepare = [] { catalog::writeEmptyCatalog(catalog::catalogPath()); },
         .startNow = false}};
    testsupport::ScriptedMessageBoxes& boxes = window.boxes;
    frmDemo& main = window.make();
};

TEST_F(ProgramImport, TheImportedCatalogIsInstalledForTheProgram) {
    ASSERT_FALSE(import::downloadListPage("p.htm", "p_col=01", CommonElective, "1",
                                          importtest::firstTerm2009(), platform::show, 20s));
    ASSERT_FALSE(
        import::importListPage("p.htm", CommonElective, importtest::firstTerm2009()).failure);
    // The load record is as old as the clock says: no question about the catalog's age.
    ASSERT_TRUE(window.start());

    EXPECT_EQ(main.windowTitle(), "Tavelor 1.1C (모랜캠퍼스) - [2009년 1학기] 비공학계열");
    emit testsupport::child<platform::ButtonPlus>(main, "combo")->menuItemClick(1, QString());
    testsupport::child<QLineEdit>(main, "Area")->setText(QStringLiteral("영어회화"));
    QTest::keyClick(testsupport::child<QLineEdit>(main, "Area"), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return statustexts::isAtRest(main.status().text()) && !main.search().fill(); }));
    ASSERT_EQ(testsupport::child<platform::vbalGrid>(main.lists(), "grdThis")->rows(), 1);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(main.lists(), "grdThis")->cellText(1, 1),
              "GEA1002");
    EXPECT_TRUE(boxes.calls().empty());
}

// Time cells that part their DayGroups with white space of any kind, in a saved list and in
// a catalog data file read from disk: each course added in the main window takes exactly
// the cells its code names, on every day the cell names.
TEST_F(ProgramImport, EveryDayGroupIsPlacedWhateverWhiteSpaceItFollows) {
    auto row = [](const QString& number, const QString& time) {
        return cellLines(
            {"1", number, " ", "강의", "교필", "3", time, "학부", "A1", "김교수", "40", "x"});
    };
    importtest::writeDataFile(
        "temp_nm1.txt",
        savedListFile("교양과목 수강편람", {row("K100", QStringLiteral("월1,2\u3000화3-2")),
                                            row("K200", QStringLiteral("수1,2\u3000금3-1.5"))}));
    ASSERT_FALSE(
        import::importListFile(datafolder::file("temp_nm1.txt"), import::ListFileLayout::SavedList)
            .failure);
    importtest::writeDataFile(
        "수강편람.xls",
        savedListFile("교양과목 수강편람", {row("K300", QStringLiteral("월5,6\u3000화7-2")),
                                            row("K400", QStringLiteral("수5,6\t토1-1.5"))}));
    ASSERT_FALSE(import::importListFile(datafolder::file("수강편람.xls"),
                                        import::ListFileLayout::CatalogDataFile)
                     .failure);
    ASSERT_TRUE(window.start());

    const auto courses = storedCourses();
    ASSERT_EQ(courses.size(), 4u);
    QStringList expected(28 * 6);
    for (const CourseRecord& course : courses) {
        testsupport::addByButton(main, search::resultRowOf(course));
        static const QRegularExpression token(QStringLiteral("\\((\\d+),(\\d+)\\)"));
        for (auto it = token.globalMatch(course.nouse4); it.hasNext();) {
            const auto match = it.next();
            expected[(match.captured(1).toInt() - 1) * 6 + match.captured(2).toInt() - 2] =
                course.Num + ' ';
        }
    }
    // One blank between the DayGroups; the saved list writes out its start and length.
    EXPECT_EQ(courses[0].fulltime, "월1,2 화3,4");
    EXPECT_EQ(courses[1].fulltime, "수1,2 금3-1.5");
    EXPECT_EQ(courses[2].fulltime, "월5,6 화7-2");
    EXPECT_EQ(courses[3].fulltime, "수5,6 토1-1.5");
    EXPECT_EQ(courses[0].nouse4, "(3,2)(4,2)(5,2)(6,2)(7,3)(8,3)(9,3)(10,3)");
    EXPECT_EQ(courses[1].nouse4, "(3,4)(4,4)(5,4)(6,4)(7,6)(8,6)(9,6)");
    EXPECT_EQ(courses[2].nouse4, "(11,2)(12,2)(13,2)(14,2)(15,3)(16,3)(17,3)(18,3)");
    EXPECT_EQ(courses[3].nouse4, "(11,4)(12,4)(13,4)(14,4)(3,7)(4,7)(5,7)");
    EXPECT_EQ(testsupport::dayCells(main), expected);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(ProgramImport, TheWizardsEntryPointsReadItsBoxesOnce) {
    wizard w(main.font(), documents::favouritesFilePath(), false);
    child<QComboBox>(w, "Combo1")->setEditText("2009");
    child<QComboBox>(w, "Combo2")->setEditText("1");
    child<QComboBox>(w, "Combo3")->setEditText("모랜");
    child<QRadioButton>(w, "Option1")->setChecked(true);
    import::WizardImport run(w);

    ASSERT_TRUE(run.pelmload("w.htm", "p_col=01", CommonElective, "1"));
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(),
              CommonElective + " 수강편람을 내려받는 중입니다.");
    ASSERT_TRUE(run.pelmuniv("w.htm", CommonElective));

    EXPECT_EQ(child<QLabel>(w, "Label1")->text(),
              CommonElective + " 수강편람을 불러오는 중입니다.");
    EXPECT_EQ(storedCourses().size(), 2u);
    EXPECT_EQ(storedLoadRecords().at(0).first,
              "2009 1학기 공통교양 - 언어와 문화 (모랜) - 비공학계열");

    // A year that is no year: told, and nothing is asked of the server.
    boxes.expect(MsgAnswer::Ok);
    child<QComboBox>(w, "Combo1")->setEditText("09");
    EXPECT_FALSE(run.pelmload("w.htm", "p_col=01", CommonElective, "1"));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "입력 오류");
    EXPECT_EQ(server.requests().size(), 1);

    run.ShowInfo("첫째 줄");
    run.ShowInfo("둘째 줄");
    run.ShowInfo2("다른 상자");
    EXPECT_EQ(child<QPlainTextEdit>(w, "Text1")->toPlainText(), "첫째 줄\n둘째 줄\n");
    EXPECT_EQ(child<QPlainTextEdit>(w, "Text2")->toPlainText(), "다른 상자\n");
}

// The wizard with its boxes set to the first term of 2009, the non-engineering track.
void chooseFirstTerm2009(wizard& w) {
    child<QComboBox>(w, "Combo1")->setEditText("2009");
    child<QComboBox>(w, "Combo2")->setEditText("1");
    child<QComboBox>(w, "Combo3")->setEditText("모랜");
    child<QRadioButton>(w, "Option1")->setChecked(true);
}

// A page the wizard downloads, with the place where a test cuts it: inside or right after its
// last course, so that what comes before the cut holds whole rows.
struct WizardPage {
    const char* what;
    bool post; // asked for with a POST, not a GET
    QByteArray path;
    QString page;
    QString cutBefore;
    std::function<bool(import::WizardImport&, const QString& datafile)> download;
    std::function<bool(import::WizardImport&, const QString& datafile)> parse; // none: lectures
};

std::vector<WizardPage> wizardPages() {
    return {
        {"list", true, "/cn4001.jsp", importpages::CommonElectivePage, "GEA1002",
         [](import::WizardImport& run, const QString& datafile) {
             return run.pelmload(datafile, "p_col=01", CommonElective, "1");
         },
         [](import::WizardImport& run, const QString& datafile) {
             return run.pelmuniv(datafile, CommonElective);
         }},
        {"liberal arts", false, "/jsp/PELM/stu1/stu1_c0_a0_d2.jsp", importpages::LiberalArtsPage,
         "</table>",
         [](import::WizardImport& run, const QString& datafile) {
             return run.pelmloadkyo(datafile, "C01", "교양 - 핵심", "10");
         },
         [](import::WizardImport& run, const QString& datafile) {
             return run.pelmunivkyo(datafile, "교양 - 핵심");
         }},
        {"lecture", false, "/lecture/LecEtcSub.jsp", importpages::MajorPage, "</table>",
         [](import::WizardImport& run, const QString& datafile) {
             return run.tolvaloadkyo(datafile, "C1", "D2", "전공", "1");
         },
         nullptr},
    };
}

// The ways a connection can end before a page's end came, the page's first `cut` bytes
// sent. The network layer tells only some of them: a reply without a length, or one cut
// between or inside its chunk lines, can come to an end that looks like any other.
struct CutKind {
    const char* what;
    std::function<LoopbackHttpServer::Reply(const QByteArray& body, qsizetype cut)> reply;
    // Qt's HTTP client leaves a POST cut two characters into a size line waiting for the
    // rest, until the request's time limit ends it as a failed download; a GET it finishes
    // as if whole.
    bool post = true;
};

// A chunked answer of the body, cut `into` bytes after the first `cut` bytes of the body
// have come as one chunk: 0 ends it where the next chunk would begin.
LoopbackHttpServer::Reply cutAfterAChunk(const QByteArray& body, qsizetype cut, qsizetype into) {
    const QByteArray chunked =
        LoopbackHttpServer::chunkedReply("200 OK", {body.left(cut), body.mid(cut)});
    const qsizetype firstChunk = QByteArray::number(cut, 16).size() + 2 + cut + 2;
    return {LoopbackHttpServer::cutShort(chunked, firstChunk + into)};
}

const CutKind CutKinds[] = {
    {"closed short of its announced length",
     [](const QByteArray& body, qsizetype cut) {
         return LoopbackHttpServer::Reply{
             LoopbackHttpServer::cutShort(LoopbackHttpServer::reply("200 OK", body), cut)};
     }},
    {"closed one character into a chunk's size line",
     [](const QByteArray& body, qsizetype cut) { return cutAfterAChunk(body, cut, 1); }},
    {"closed two characters into a chunk's size line",
     [](const QByteArray& body, qsizetype cut) { return cutAfterAChunk(body, cut, 2); }, false},
    {"closed inside a chunk's data",
     [](const QByteArray& body, qsizetype cut) {
         const QByteArray chunked = LoopbackHttpServer::chunkedReply("200 OK", {body});
         return LoopbackHttpServer::Reply{LoopbackHttpServer::cutShort(
             chunked, QByteArray::number(body.size(), 16).size() + 2 + cut)};
     }},
    {"closed after a whole chunk, where the last (zero) chunk may follow",
     [](const QByteArray& body, qsizetype cut) { return cutAfterAChunk(body, cut, 0); }},
    {"no length and no chunks, closed early",
     [](const QByteArray& body, qsizetype cut) {
         return LoopbackHttpServer::Reply{
             LoopbackHttpServer::cutShort(LoopbackHttpServer::closingReply("200 OK", body), cut)};
     }},
    {"no length and no chunks, reset early",
     [](const QByteArray& body, qsizetype cut) {
         return LoopbackHttpServer::Reply{
             LoopbackHttpServer::cutShort(LoopbackHttpServer::closingReply("200 OK", body), cut), 0,
             false, true};
     }},
};

// A page the connection ends before the page's own end: however the connection ended, each
// of the wizard's downloads says so and keeps nothing, the converter is not started, and
// the import that would follow finds no page. The catalog stays as it was.
TEST_F(ProgramImport, APageCutShortIsReportedAndImportsNothing) {
    serveEveryPageHere();
    wizard w(main.font(), documents::favouritesFilePath(), false);
    chooseFirstTerm2009(w);
    import::WizardImport run(w);
    ASSERT_TRUE(run.pelmload("whole.htm", "p_col=01", CommonElective, "1"));
    ASSERT_TRUE(run.pelmuniv("whole.htm", CommonElective));
    const auto courses = storedCourses();
    const auto loadRecords = storedLoadRecords();
    ASSERT_EQ(courses.size(), 2u);
    ASSERT_EQ(loadRecords.size(), 1u);

    testsupport::ScriptedShell converter;
    const QString failed =
        import::downloadFailed(platform::httpErrorText(platform::HttpError::Failed)).text;
    for (const WizardPage& page : wizardPages()) {
        SCOPED_TRACE(page.what);
        const QByteArray body = cp949::encode(page.page).value();
        const qsizetype cut =
            cp949::encode(page.page.left(page.page.indexOf(page.cutBefore))).value().size();
        for (const CutKind& kind : CutKinds) {
            if (page.post && !kind.post)
                continue;
            SCOPED_TRACE(kind.what);
            server.setReply(page.path, kind.reply(body, cut));
            const size_t shown = boxes.calls().size();

            boxes.expect(MsgAnswer::Ok);
            EXPECT_FALSE(page.download(run, "cut.htm"));
            ASSERT_EQ(boxes.calls().size(), shown + 1);
            EXPECT_EQ(boxes.calls().back().title, "접속 에러");
            EXPECT_EQ(boxes.calls().back().text, failed);
            EXPECT_FALSE(QFileInfo::exists(datafolder::file("cut.htm")));
            EXPECT_FALSE(QFileInfo::exists(datafolder::file("Acut.htm")));
            if (page.parse) {
                boxes.expect(MsgAnswer::Ok);
                EXPECT_FALSE(page.parse(run, "cut.htm"));
                ASSERT_EQ(boxes.calls().size(), shown + 2);
                EXPECT_EQ(boxes.calls().back().title, "파일 오류");
            }
        }
    }
    EXPECT_TRUE(converter.calls().empty());
    EXPECT_EQ(storedCourses(), courses);
    EXPECT_EQ(storedLoadRecords(), loadRecords);
}

// A whole page is taken however the server sends it: with its length, in chunks, or ended
// by closing the connection.
TEST_F(ProgramImport, AWholePageIsTakenHoweverItIsSent) {
    serveEveryPageHere();
    wizard w(main.font(), documents::favouritesFilePath(), false);
    chooseFirstTerm2009(w);
    import::WizardImport run(w);

    struct Framing {
        const char* what;
        std::function<QByteArray(const QByteArray& body)> reply;
    };
    const Framing framings[] = {
        {"with its length",
         [](const QByteArray& body) { return LoopbackHttpServer::reply("200 OK", body); }},
        {"in chunks",
         [](const QByteArray& body) {
             return LoopbackHttpServer::chunkedReply(
                 "200 OK", {body.left(100), body.mid(100, 16), body.mid(116)});
         }},
        {"ended by closing",
         [](const QByteArray& body) { return LoopbackHttpServer::closingReply("200 OK", body); }},
    };
    int n = 0;
    for (const WizardPage& page : wizardPages()) {
        SCOPED_TRACE(page.what);
        const QByteArray body = cp949::encode(page.page).value();
        for (const Framing& framing : framings) {
            SCOPED_TRACE(framing.what);
            // A file of its own for each page: the lecture's converter is not waited for.
            const QString datafile = QStringLiteral("whole%1.htm").arg(++n);
            server.setReply(page.path, {framing.reply(body)});

            ASSERT_TRUE(page.download(run, datafile));
            EXPECT_TRUE(testsupport::readBytes(datafolder::file(datafile)).startsWith(body));
            if (page.parse)
                EXPECT_TRUE(page.parse(run, datafile));
            else
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return QFileInfo::exists(datafolder::file("A" + datafile)); }));
        }
    }
    EXPECT_TRUE(boxes.calls().empty());
    // Each list's courses and load record once, however often it came.
    EXPECT_EQ(storedCourses().size(), 3u);
    EXPECT_EQ(storedLoadRecords().size(), 2u);
}

// What a window shows at the first turn of the event loop during an import.
struct SeenDuringImport {
    bool seen = false;
    bool barShown = false;
    int barMaximum = 0;
    QString status;
    bool closed = false;
};

// A saved list of many courses, one a row.
QString manyCourses(int count) {
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        rows << cellLines({"1", QStringLiteral("K%1").arg(i), "01", "과목", "교선", "3", "월1,2",
                           "학과", "R1", "교수", "40", "x"});
    }
    return savedListFile("교양과목 수강편람", rows);
}

// The wizard's saved list import moves the wizard's bar and leaves it as it was.
TEST(WizardListFile, ShowsProgressOnTheWizardsBar) {
    importtest::CatalogFolder folder;
    testsupport::ScriptedScreenInfo screen;
    wizard w(QFont(), documents::favouritesFilePath(), false);
    auto* bar = testsupport::child<QProgressBar>(w, "pbar");
    w.show();
    bar->setValue(0);
    importtest::writeDataFile("temp_nm4.txt", manyCourses(200));
    import::WizardImport run(w);
    SeenDuringImport during;
    QTimer::singleShot(0, &w, [&] {
        during = {true, bar->isVisible(), bar->maximum(),
                  testsupport::child<QLabel>(w, "Label1")->text(), false};
        w.close();
        during.closed = !w.isVisible();
    });

    ASSERT_TRUE(run.Loaddatafile("temp_nm4.txt"));

    EXPECT_TRUE(during.seen);
    EXPECT_GT(during.barMaximum, 0);
    EXPECT_FALSE(during.closed);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(storedCourses().size(), 200u);
}

// The catalog file import window on an installed catalog, with its dialogs scripted.
class CatalogFileWindow : public ::testing::Test, public importtest::CatalogFolder {
protected:
    // A catalog data file: a saved list whose area cell has no column span.
    QString dataFile(QString text) {
        text.replace("<td align=left colspan=3>교양 - 일반</td></tr>",
                     "<td align=left>교양 - 일반</td>");
        const QString path = files.filePath("수강편람.xls");
        testsupport::writeBytes(path, cp949::encode(text).value());
        return path;
    }

    bool buttonAtRest() const {
        return testsupport::child<platform::ButtonPlus>(window, "ButtonPlus1")->caption() ==
                   "수강편람 데이터 파일 불러오기" &&
               !testsupport::child<platform::ButtonPlus>(window, "ButtonPlus1")->isChecked() &&
               testsupport::child<platform::ButtonPlus>(window, "ButtonPlus1")->isEnabled();
    }

    QStringList entries() const {
        QStringList shown;
        for (int i = 0;
             i < testsupport::child<QTreeWidget>(window, "ListView1")->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item =
                testsupport::child<QTreeWidget>(window, "ListView1")->topLevelItem(i);
            shown << item->text(0) + "|" + item->text(1);
        }
        return shown;
    }

    QTemporaryDir files;
    testsupport::ScriptedFileDialogs dialogs;
    sugangload window;
};

TEST_F(CatalogFileWindow, ImportsListsAndCountsTheRowsItAdded) {
    importtest::writeDataFile(
        "temp_nm1.txt",
        savedListFile("교양과목 수강편람", {cellLines({"1", "Z900", " ", "기존", "교필", "3", "월1",
                                                       "학부", "R", "교수", "12", "x"})}));
    ASSERT_FALSE(
        import::importListFile(datafolder::file("temp_nm1.txt"), import::ListFileLayout::SavedList)
            .failure);
    const QString path = dataFile(savedListFile(
        "교양과목 수강편람", {cellLines({"1", "K100", " ", "미적분", "교필", "3", "월1,2", "수학과",
                                         "A1", "김교수", "MSC", "x"}),
                              cellLines({"1", "K100", " ", "미적분", "교필", "3", "수3", "수학과",
                                         "A1", "김교수", "MSC", "x"}),
                              cellLines({"2", "K200", "01", "물리&nbsp;실험", "교선", "1", "미정",
                                         "물리학과", "B1", "O'Brien", "MSC", "x"})}));
    dialogs.expectOpen(path);
    boxes.expect(MsgAnswer::Ok);

    window.ButtonPlus1_Click();

    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].request.title, "다운받은 수강편람 파일을 불러옵니다.");
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "총 2개의 강좌가 수강편람 파일에 추가되었습니다.");
    EXPECT_EQ(boxes.calls()[0].title, "2014 1학기 교양과목 수강편람 (교양 - 일반)");
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Information);
    EXPECT_EQ(entries(), QStringList({"K100|미적분", "K200.01|물리실험", "Z900|기존"}));
    EXPECT_TRUE(buttonAtRest());
    const auto rows = storedCourses();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fulltime, "월1,2 수3");
    EXPECT_EQ(rows[1].nouse4, "(3,2)(4,2)(5,2)(6,2) (7,4)(8,4)");
    EXPECT_EQ(rows[2].prof, "O`Brien");
    EXPECT_EQ(rows[2].nouse4, "null");
    EXPECT_TRUE(rows[2].jungwon.isNull());
}

// The window is painted while it imports, with a progress bar and its working caption, and
// cannot be closed until the import is done.
TEST_F(CatalogFileWindow, ShowsProgressWhileItImports) {
    window.show();
    dialogs.expectOpen(dataFile(manyCourses(300)));
    boxes.expect(MsgAnswer::Ok);
    EXPECT_FALSE(testsupport::child<QProgressBar>(window, "pbar")->isVisible());
    SeenDuringImport during;
    QTimer::singleShot(0, &window, [&] {
        during = {true, testsupport::child<QProgressBar>(window, "pbar")->isVisible(),
                  testsupport::child<QProgressBar>(window, "pbar")->maximum(),
                  testsupport::child<platform::ButtonPlus>(window, "ButtonPlus1")->caption(),
                  false};
        window.close();
        during.closed = !window.isVisible();
    });

    window.ButtonPlus1_Click();

    EXPECT_TRUE(during.seen);
    EXPECT_TRUE(during.barShown);
    EXPECT_GT(during.barMaximum, 0);
    EXPECT_EQ(during.status, "작업 중입니다. 잠시만 기다려주세요.");
    EXPECT_FALSE(during.closed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(testsupport::child<QProgressBar>(window, "pbar")->isVisible());
    EXPECT_TRUE(buttonAtRest());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "총 300개의 강좌가 수강편람 파일에 추가되었습니다.");
}

TEST_F(CatalogFileWindow, EveryFailureLeavesTheButtonUsable) {
    // No catalog file, then a file that is no catalog, then a cancelled dialog.
    QFile::remove(datafolder::file("Tavelor.mdb"));
    boxes.expect(MsgAnswer::Ok);
    window.ButtonPlus1_Click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "수강편람 생성 요청");
    EXPECT_TRUE(dialogs.calls().empty());

    catalog::writeEmptyCatalog(datafolder::file("Tavelor.mdb"));
    dialogs.expectOpen(dataFile("")).expectCancel();
    boxes.expect(MsgAnswer::Ok);
    window.ButtonPlus1_Click();
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].title, "파일 오류");
    EXPECT_EQ(boxes.calls()[1].text,
              "이 파일은 올바른 수강편람 파일이 아닙니다. 다시 확인해주세요.");
    EXPECT_TRUE(buttonAtRest());

    window.ButtonPlus1_Click();
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(buttonAtRest());
    EXPECT_TRUE(storedLoadRecords().empty());
}

TEST_F(CatalogFileWindow, ColumnsAndTheInquiryPage) {
    const int width = testsupport::child<QTreeWidget>(window, "ListView1")->width();
    EXPECT_EQ(window.windowTitle(), "수강편람 자료 불러오기");
    EXPECT_EQ(testsupport::child<QTreeWidget>(window, "ListView1")->headerItem()->text(0),
              "교과목번호");
    EXPECT_EQ(testsupport::child<QTreeWidget>(window, "ListView1")->columnWidth(0),
              int(float(width) * 15 / 100));
    EXPECT_EQ(testsupport::child<QTreeWidget>(window, "ListView1")->columnWidth(1),
              int(float(width) * 20 / 100));
    EXPECT_EQ(testsupport::child<QTreeWidget>(window, "ListView1")->columnWidth(2),
              int(float(width) * 25 / 100));

    testsupport::ScriptedShell shell;
    shell.expectSuccess();
    QTest::mouseClick(testsupport::child<QLabel>(window, "Label3"), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].target, "http://edu9.example.com/ssg/Ssg02112.jsp");
}

} // namespace
