/*
 * Drives the Wizard2 window through its widgets. The grdmacro grid lists the timetable courses
 * under CTRL+1 to CTRL+7, and the up and down arrows numbered 1 to 7 swap a row with its
 * neighbour. ButtonPlus1 writes time.ini whole and starts the launcher; ButtonPlus2 starts it
 * without touching the table and then opens the practice page. Both first require the Check1
 * consent box. Message boxes and shell calls go to the fixture's scripted objects: their answers
 * must be queued before a press, and the tests inspect the calls they record.
 */
#include "common/data_folder.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "registration/hot_key_table.h"
#include "registration/launcher.h"
#include "registration/ui/Wizard2.h"
#include "support/course_rows.h"
#include "support/data_folder_scope.h"
#include "support/file_bytes.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using testsupport::courseListRow;
using testsupport::ShellAction;

CourseListRow row(const QString& number, const QString& name, const QString& professor) {
    testsupport::CourseRowFields fields;
    fields.number = number;
    fields.name = name;
    fields.professor = professor;
    return courseListRow(fields);
}

// The professor is the name with a suffix, so each row's professor column can be predicted from
// its name.
CourseListRow course(const QString& number, const QString& name) {
    return row(number, name, name + QStringLiteral("교수"));
}

// The 99.999 number marks a user block, which the grid leaves out.
CourseListRow userBlock() {
    return row(QStringLiteral("99.999001"), QStringLiteral("동아리"), QStringLiteral("사용자"));
}

// Columns 1 to 5 hold the hot-key label, code, section, course name and professor, and rows are
// counted from 1.
QStringList rowTexts(const platform::vbalGrid& grid, int row) {
    QStringList texts;
    for (int column = 1; column <= 5; ++column)
        texts << grid.cellText(row, column);
    return texts;
}

const platform::vbalGrid& hotKeyGrid(const Wizard2& window) {
    return *testsupport::child<platform::vbalGrid>(window, QStringLiteral("grdmacro"));
}

platform::ButtonPlus* button(const Wizard2& window, const QString& name) {
    return testsupport::child<platform::ButtonPlus>(window, name);
}

// The press is a real mouse click, so a click on a disabled button has no effect, just as it would
// for a user.
void press(const Wizard2& window, const QString& name) {
    QTest::mouseClick(button(window, name), Qt::LeftButton);
}

void giveConsent(const Wizard2& window) {
    testsupport::child<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
}

class Wizard2Test : public ::testing::Test {
protected:
    // A launcher in the data folder, as start-up would have delivered it.
    void installLauncher() { testsupport::writeBytes(registration::launcherPath(), "#!/bin/sh\n"); }

    testsupport::DataFolderScope folder;
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;
};

TEST_F(Wizard2Test, FillsCourseUserBlockCourseAndEnablesOnlyTheirArrows) {
    // The user block between the two courses is skipped, so the grid has 2 rows and only down1 and
    // up2 have a neighbour to swap with.
    Wizard2 window({course(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조")), userBlock(),
                    course(QStringLiteral("MAT1001-03"), QStringLiteral("미적분"))},
                   2);

    ASSERT_EQ(hotKeyGrid(window).rows(), 2);
    EXPECT_EQ(rowTexts(hotKeyGrid(window), 1),
              (QStringList{"CTRL+1", "CSE2010", "01", "자료구조", "자료구조교수"}));
    EXPECT_EQ(rowTexts(hotKeyGrid(window), 2),
              (QStringList{"CTRL+2", "MAT1001", "03", "미적분", "미적분교수"}));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(button(window, QStringLiteral("down%1").arg(k))->isEnabled(), k == 1) << k;
        EXPECT_EQ(button(window, QStringLiteral("up%1").arg(k))->isEnabled(), k == 2) << k;
    }
}

TEST_F(Wizard2Test, SevenRowsEnableEveryArrowButTheOuterTwo) {
    QList<CourseListRow> list;
    for (int i = 1; i <= 10; ++i)
        list.append(course(QStringLiteral("C%1-01").arg(i), QStringLiteral("과목%1").arg(i)));
    Wizard2 window(list, 10);

    // Ten courses still give only seven rows, and row 7 holds C7, the seventh course, with its
    // section split off.
    ASSERT_EQ(hotKeyGrid(window).rows(), 7);
    EXPECT_EQ(hotKeyGrid(window).cellText(7, 1), QStringLiteral("CTRL+7"));
    EXPECT_EQ(hotKeyGrid(window).cellText(7, 2), QStringLiteral("C7"));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(button(window, QStringLiteral("down%1").arg(k))->isEnabled(), k < 7) << k;
        EXPECT_EQ(button(window, QStringLiteral("up%1").arg(k))->isEnabled(), k > 1) << k;
    }
}

TEST_F(Wizard2Test, ArrowsExchangeTheCoursesAndKeepTheHotKeys) {
    Wizard2 window({course(QStringLiteral("A-01"), QStringLiteral("가")),
                    course(QStringLiteral("B-02"), QStringLiteral("나")),
                    course(QStringLiteral("C-03"), QStringLiteral("다"))},
                   3);
    // Joins the five columns of each row, so "CTRL+2 C03다다교수" reads as label, code, section, name
    // and professor.
    auto codes = [&] {
        QStringList shown;
        for (int row = 1; row <= 3; ++row)
            shown << hotKeyGrid(window).cellText(row, 1) + QLatin1Char(' ') +
                         hotKeyGrid(window).cellText(row, 2) + hotKeyGrid(window).cellText(row, 3) +
                         hotKeyGrid(window).cellText(row, 4) + hotKeyGrid(window).cellText(row, 5);
        return shown;
    };

    // down2 swaps rows 2 and 3, up3 swaps them back, and up2 swaps rows 1 and 2. Each time the
    // course fields move while CTRL+n stays with its row.
    press(window, QStringLiteral("down2"));
    EXPECT_EQ(codes(),
              (QStringList{"CTRL+1 A01가가교수", "CTRL+2 C03다다교수", "CTRL+3 B02나나교수"}));
    press(window, QStringLiteral("up3"));
    EXPECT_EQ(codes(),
              (QStringList{"CTRL+1 A01가가교수", "CTRL+2 B02나나교수", "CTRL+3 C03다다교수"}));
    press(window, QStringLiteral("up2"));
    EXPECT_EQ(codes(),
              (QStringList{"CTRL+1 B02나나교수", "CTRL+2 A01가가교수", "CTRL+3 C03다다교수"}));
}

TEST_F(Wizard2Test, BothButtonsWithoutConsentOnlyAsk) {
    installLauncher();
    Wizard2 window({course(QStringLiteral("A-01"), QStringLiteral("가"))}, 1);
    // One Ok answer is queued for each of the two presses.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    press(window, QStringLiteral("ButtonPlus1"));
    press(window, QStringLiteral("ButtonPlus2"));

    ASSERT_EQ(boxes.calls().size(), 2u);
    for (const auto& call : boxes.calls()) {
        EXPECT_EQ(call.text, QStringLiteral("사용자 동의 체크박스에 체크를 하셔야만 수강신청 "
                                            "마법사를 기동할 수 있습니다."));
        EXPECT_EQ(call.title, QStringLiteral("사용자 동의 필요"));
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("time.ini"))));
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(Wizard2Test, StartWithoutCoursesWritesNothingAndStartsNothing) {
    installLauncher();
    // The only row is a user block, so the grid is empty and pressing start only shows the input
    // error.
    Wizard2 window({userBlock()}, 0);
    EXPECT_EQ(hotKeyGrid(window).rows(), 0);
    boxes.expect(MsgAnswer::Ok);
    giveConsent(window);

    press(window, QStringLiteral("ButtonPlus1"));

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("시간표에 입력된 강의가 없습니다. 다시 입력해 주세요."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("time.ini"))));
}

TEST_F(Wizard2Test, StartReplacesTheTableWholeAndStartsTheLauncherInTheDataFolder) {
    installLauncher();
    testsupport::writeBytes(folder.file(QStringLiteral("time.ini")),
                            " 3 \r\nOLD1 01\r\nOLD2 02\r\nOLD3 03\r\n");
    Wizard2 window({course(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조")),
                    course(QStringLiteral("MAT1001-03"), QStringLiteral("미적분"))},
                   2);
    // down1 swaps the two courses, so the table must list MAT1001 before CSE2010, in grid order.
    press(window, QStringLiteral("down1"));
    giveConsent(window);
    shell.expectSuccess();

    press(window, QStringLiteral("ButtonPlus1"));

    EXPECT_EQ(testsupport::readBytes(folder.file(QStringLiteral("time.ini"))),
              QByteArray(" 2 \r\nMAT1001 03\r\nCSE2010 01\r\n"));
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].action, ShellAction::StartProgram);
    EXPECT_EQ(shell.calls()[0].target, registration::launcherPath());
    EXPECT_EQ(shell.calls()[0].arguments, QStringList{QStringLiteral("anfang")});
    EXPECT_EQ(QDir(shell.calls()[0].workingDir), QDir(datafolder::path()));
}

TEST_F(Wizard2Test, AFailedWriteKeepsTheOldTableAndStartsNothing) {
    installLauncher();
    const QByteArray old(" 1 \r\nOLD1 01\r\n");
    testsupport::writeBytes(folder.file(QStringLiteral("time.ini")), old);
    // The code holds a character the table writer refuses, as in the hot-key table test, so saving
    // fails.
    Wizard2 window({course(QStringLiteral("CSE😀-01"), QStringLiteral("자료구조"))}, 1);
    giveConsent(window);
    boxes.expect(MsgAnswer::Ok);

    press(window, QStringLiteral("ButtonPlus1"));

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("데이터 처리 도중 에러가 발생했습니다. 다시 시도해 주세요."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    EXPECT_EQ(testsupport::readBytes(folder.file(QStringLiteral("time.ini"))), old);
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(Wizard2Test, AMissingOrFailingLauncherIsReported) {
    Wizard2 window({course(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조"))}, 1);
    giveConsent(window);
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);

    // The first press comes before installLauncher, so it finds no launcher file. The second press
    // finds one, but the scripted shell fails to start it, which gives a different title.
    press(window, QStringLiteral("ButtonPlus1"));
    installLauncher();
    shell.expectFailure();
    press(window, QStringLiteral("ButtonPlus1"));

    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 없음"));
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("Tavelor이 올바르게 설치되지 않았습니다. 다시 설치해 주세요."));
    EXPECT_EQ(boxes.calls()[1].title, QStringLiteral("실행 오류"));
}

TEST_F(Wizard2Test, TestStartRunsTheLauncherWithoutWritingTheTableThenOpensThePracticePage) {
    installLauncher();
    Wizard2 window({course(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조"))}, 1);
    giveConsent(window);
    // Two successes are queued: one for starting the launcher, then one for opening the page.
    shell.expectSuccess().expectSuccess();

    press(window, QStringLiteral("ButtonPlus2"));

    // Test start leaves the table unwritten even though a course is listed.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("time.ini"))));
    ASSERT_EQ(shell.calls().size(), 2u);
    EXPECT_EQ(shell.calls()[0].arguments, QStringList{QStringLiteral("anfang")});
    EXPECT_EQ(shell.calls()[1].action, ShellAction::OpenFile);
    EXPECT_EQ(QFileInfo(shell.calls()[1].target).fileName(), QStringLiteral("vtest1.html"));
    EXPECT_TRUE(QFileInfo::exists(shell.calls()[1].target)) << "the practice page is shipped";

    // The page is there, but no browser takes it: that is said, not a new installation.
    shell.expectSuccess().expectFailure();
    boxes.expect(MsgAnswer::Ok);
    press(window, QStringLiteral("ButtonPlus2"));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("웹 브라우저를 열 수 없습니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("접속 에러"));
    EXPECT_EQ(boxes.calls()[0].icon, platform::MsgIcon::Exclamation);
}

} // namespace
