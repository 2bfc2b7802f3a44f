/*
 * Drives the two help dialogs, show1 and show2, by clicking their buttons and checks what each
 * shows and where each click leads. The About tests put a ScriptedShell in place, so opening the
 * readme or the web page is recorded rather than done. The failure test also puts
 * ScriptedMessageBoxes in place. Each scripted result is queued before the clicks, one per click,
 * in the order the clicks happen.
 */
#include "app/ui/help_windows.h"

#include "app_fixture.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedShell;
using testsupport::ShellAction;

TEST(HelpWindowsTest, HowToUseShowsItsSixStepsAndCloses) {
    show1 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calvose :: How To Use?"));
    // The labels are named Label1 to Label6, and each must open with its own step number and a
    // period; for example, Label3 starts with "3. ".
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(testsupport::child<QLabel>(dialog, QStringLiteral("Label%1").arg(i + 1))
                        ->text()
                        .startsWith(QString::number(i + 1) + ". "));
    // ButtonPlus1 closes the dialog by accepting it, so result() reads Accepted afterwards.
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1"),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(HelpWindowsTest, AboutOpensTheInstalledReadmeAndTheMakersSite) {
    apptest::DataFolderScope folder;
    show2 dialog;
    EXPECT_EQ(testsupport::child<QLabel>(dialog, "Label3")->text(),
              QStringLiteral("Tavelor 1.1C Build 1146 (20140307)"));
    // The build puts readme.txt beside the programs.
    EXPECT_TRUE(QFileInfo::exists(show2::readmePath()));
    ScriptedShell shell;
    // Two successes are queued, one for each click below: first the readme button, then down1.
    shell.expectSuccess().expectSuccess();
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1"),
                      Qt::LeftButton);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, "down1"), Qt::LeftButton);
    // ASSERT rather than EXPECT, so that calls()[1] below is never read past the end.
    ASSERT_EQ(shell.calls().size(), 2U);
    EXPECT_EQ(shell.calls()[0].action, ShellAction::OpenFile);
    EXPECT_EQ(shell.calls()[0].target, show2::readmePath());
    EXPECT_EQ(shell.calls()[1].action, ShellAction::OpenWebPage);
    EXPECT_EQ(shell.calls()[1].target, weblinks::WebLinks::defaults().makerSite.toString());
}

// The readme is there (the build puts it beside the programs) but no program takes it, and
// the maker's site finds no browser: each is said, and nothing asks for a new installation.
TEST(HelpWindowsTest, AReadmeOrSiteThatNoProgramTakesIsSaid) {
    apptest::DataFolderScope folder;
    show2 dialog;
    ScriptedShell shell;
    // Both shell calls fail, so each click ends in a message box; two Ok answers are queued, one
    // per box, in click order.
    shell.expectFailure().expectFailure();
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(platform::MsgAnswer::Ok).expect(platform::MsgAnswer::Ok);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1"),
                      Qt::LeftButton);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(dialog, "down1"), Qt::LeftButton);
    ASSERT_EQ(boxes.calls().size(), 2U);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("readme.txt 파일을 열 프로그램을 찾을 수 없습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("웹 브라우저를 열 수 없습니다."));
    EXPECT_EQ(boxes.calls()[1].title, QStringLiteral("접속 에러"));
    // Both failures use the same exclamation icon, though their titles differ.
    for (const auto& call : boxes.calls())
        EXPECT_EQ(call.icon, platform::MsgIcon::Exclamation);
}

} // namespace
