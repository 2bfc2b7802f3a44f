/*
 * Tests the community search button and the syllabus lookup. A Panel ties a ButtonPlus to a
 * CommunitySearchButton whose course callback reads the panel's course field, so a test changes
 * what gets searched by assigning to that field before a click. Clicks are made by calling
 * ButtonPlus6_MouseButton with an x position: at ArrowFromX it still searches, one pixel past it
 * the drop-down timer starts. Message boxes and shell launches are scripted and read back. The
 * syllabus tests call openSyllabus directly and then show the message it returns.
 */
#include "app/ui/community_search_button.h"

#include "app/course_lookups.h"
#include "app_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "registration/launcher.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using testsupport::ScriptedMessageBoxes;
using testsupport::ScriptedShell;
using testsupport::ShellAction;

struct Panel {
    platform::ButtonPlus button;
    CommunitySearchButton::ShownCourse course{QStringLiteral("001001-15"),
                                              QStringLiteral("자료 구조 \"및\" 실습"),
                                              QStringLiteral("김 교수")};
    // The lambda captures this, so a Panel must stay where it was built; members are built in
    // declaration order, so button and course exist before search.
    CommunitySearchButton search{button, [this] { return course; }, nullptr};

    Panel() { button.resize(193, 25); }
};

class CommunitySearchButtonTest : public ::testing::Test {
protected:
    apptest::DataFolderScope folder;

    // Any file at launcherPath makes the launcher present for these tests; without it a click
    // gives the installation box.
    void installLauncher() { testsupport::writeBytes(registration::launcherPath(), "#!/bin/sh\n"); }
};

TEST_F(CommunitySearchButtonTest, AMissingLauncherIsSaidBeforeAnythingAboutTheCourse) {
    Panel panel;
    // The course number is blank, yet the launcher check comes first, so the only box is about the
    // installation.
    panel.course.number = QStringLiteral(" ");
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    panel.search.ButtonPlus6_MouseButton(100);
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 없음"));
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("Tavelor이 올바르게 설치되지 않았습니다. 다시 설치해 주세요."));
}

TEST_F(CommunitySearchButtonTest, TheLauncherGetsTheKeywordAndTheWordsAsOneArgument) {
    installLauncher();
    Panel panel;
    ScriptedShell shell;
    shell.expectSuccess();
    panel.search.ButtonPlus6_MouseButton(CommunitySearchButton::ArrowFromX);
    ASSERT_EQ(shell.calls().size(), 1U);
    EXPECT_EQ(shell.calls()[0].action, ShellAction::StartProgram);
    EXPECT_EQ(shell.calls()[0].target, registration::launcherPath());
    // The course name with its spaces and quotes removed arrives as one argument after the
    // keyword.
    EXPECT_EQ(shell.calls()[0].arguments,
              QStringList({"nurimoin", QStringLiteral("자료구조및실습")}));
    EXPECT_EQ(shell.calls()[0].workingDir, datafolder::path());
}

TEST_F(CommunitySearchButtonTest, TheArrowOpensTheDropDownLaterAndSearchesNothing) {
    installLauncher();
    Panel panel;
    ScriptedShell shell;
    panel.search.ButtonPlus6_MouseButton(CommunitySearchButton::ArrowFromX + 1);
    // Past ArrowFromX the drop-down is not opened at once: Timer10 is armed at 50 ms, and nothing
    // is launched.
    EXPECT_TRUE(testsupport::child<QTimer>(panel.search, "Timer10")->isActive());
    EXPECT_EQ(testsupport::child<QTimer>(panel.search, "Timer10")->interval(), 50);
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(CommunitySearchButtonTest, ChoosingTheProfessorRenamesAndSearchesTheProfessor) {
    installLauncher();
    Panel panel;
    EXPECT_EQ(panel.button.caption(), QStringLiteral("누리모인 강의명 검색"));
    // Choosing item 2 switches to the professor kind: caption, tooltip and one caption-changed
    // signal, then an immediate search for the professor's name with its space removed.
    QSignalSpy renamed(&panel.search, &CommunitySearchButton::listMenuCaptionChanged);
    ScriptedShell shell;
    shell.expectSuccess();
    panel.search.ButtonPlus6_MenuItemClick(2);
    EXPECT_EQ(panel.button.caption(), QStringLiteral("누리모인 교수명 검색"));
    EXPECT_EQ(panel.button.toolTip(),
              QStringLiteral("누리모인에서 이 담당교수명에 관한 글을 검색합니다."));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][0].toString(), QStringLiteral("누리모인에서 검색"));
    ASSERT_EQ(shell.calls().size(), 1U);
    EXPECT_EQ(shell.calls()[0].arguments, QStringList({"nurimoin", QStringLiteral("김교수")}));
}

TEST_F(CommunitySearchButtonTest, WithoutACourseChoosingAKindOnlyRenames) {
    installLauncher();
    Panel panel;
    // With a blank number, menu choices only switch the kind: after item 2 then item 1 the kind is
    // course name again and no shell call happens.
    panel.course.number = QStringLiteral(" ");
    ScriptedShell shell;
    panel.search.ButtonPlus6_MenuItemClick(2);
    panel.search.ButtonPlus6_MenuItemClick(1);
    EXPECT_EQ(panel.search.kind(), app::CommunitySearch::CourseName);
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(CommunitySearchButtonTest, AUserBlockIsRefused) {
    installLauncher();
    Panel panel;
    // A number beginning 99.999 marks a user-defined block, which has no details to search.
    panel.course.number = QStringLiteral("99.999001");
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    panel.search.ButtonPlus6_MouseButton(10);
    ASSERT_EQ(boxes.calls().size(), 1U);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("사용자 정의 시간대는 세부정보를 보실 수 없습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
}

class SyllabusLookupTest : public ::testing::Test {
protected:
    apptest::DataFolderScope folder;
};

TEST_F(SyllabusLookupTest, AnEmptyTermIsReadAgainFromTheCatalog) {
    // With an empty term the semester is read from the catalog's one record: year 2013 is
    // overwritten with 2014 and term becomes 1.
    apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-02-20 오후 1:00:00")});
    QString year = QStringLiteral("2013");
    QString term;
    ScriptedShell shell;
    shell.expectSuccess();
    const app::SyllabusLookup lookup =
        app::openSyllabus(QStringLiteral("001001-15"), year, term, platform::show);
    // The lookup returns its message instead of showing it; the test shows it so the scripted
    // boxes record it.
    platform::showIfAny(lookup.message);
    EXPECT_TRUE(lookup.opened);
    EXPECT_EQ(year, QStringLiteral("2014"));
    EXPECT_EQ(term, QStringLiteral("1"));
    ASSERT_EQ(shell.calls().size(), 1U);
    EXPECT_EQ(shell.calls()[0].target,
              QStringLiteral("http://sugang.example.com/cn1306.jsp?yy=2014&hakgi=1&haksu=001001&"
                             "bunban=15"));
}

TEST_F(SyllabusLookupTest, RefusalsAndAMissingCatalogAreSaid) {
    struct Case {
        QString number;
        QString title;
    };
    // Blank and user-block numbers are refused before any lookup; a real number without a catalog
    // asks for the catalog to be built. Each case has its own scripted boxes and shell, so each
    // must show exactly one box.
    for (const Case& c : {Case{" ", "입력 오류"}, Case{"99.999002", "입력 오류"},
                          Case{"001001", "수강편람 생성 요청"}}) {
        QString year, term;
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        ScriptedShell shell;
        const app::SyllabusLookup lookup = app::openSyllabus(c.number, year, term, platform::show);
        platform::showIfAny(lookup.message);
        EXPECT_FALSE(lookup.opened);
        ASSERT_EQ(boxes.calls().size(), 1U);
        EXPECT_EQ(boxes.calls()[0].title, c.title);
    }
}

} // namespace
