/*
 * Tests the catalog status window (the logger class). It lists the catalog's load records, reports
 * a missing catalog or an empty log in a message box, opens the data folder and reports when it
 * cannot, closes, and is built, reused and dropped by the window registry. Each test gets a
 * fixture with a scoped data folder and scripted message boxes and shell, so the tests can read
 * back each box and shell call. A test that expects a box queues its answer before the window is
 * built.
 */
#include "app/ui/frmDemo.h"
#include "app_fixture.h"
#include "catalog/catalog_file.h"
#include "catalog/ui/logger.h"
#include "common/data_folder.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_shell.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

class CatalogStatusWindowTest : public ::testing::Test {
protected:
    apptest::DataFolderScope folder;
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;
    WindowRegistry windows;
};

TEST_F(CatalogStatusWindowTest, ListsEveryLoadRecordInTableOrderAndNeverTwice) {
    apptest::writeInstalledCatalog({
        {"2013 2학기 교직 (모랜) - 공학계열", "2013-09-01 오전 9:00:00"},
        {"2014 1학기 교직 (모랜) - 비공학계열", "2014-03-06 오후 3:04:05"},
        {"2014 1학기 전공 - 건축학과 (모랜) - 비공학계열", "2014-03-07 오후 12:30:00"},
    });
    // The window is built fresh twice over the same catalog, and both openings must show exactly
    // three rows, so a second opening does not list the records twice.
    for (int opening = 0; opening < 2; ++opening) {
        logger& window = windows.fresh<logger>();
        platform::vbalGrid& grid = *testsupport::child<platform::vbalGrid>(window, "grdlog");
        ASSERT_EQ(grid.rows(), 3);
        ASSERT_EQ(grid.columns(), 2);
        EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "입력된 자료");
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "입력된 시각");
        EXPECT_EQ(grid.columnWidth(0), 350);
        EXPECT_EQ(grid.columnWidth(1), 168);
        // cellText counts rows and columns from 1: (1, 1) is the first record's log, (3, 2) the
        // third record's time.
        EXPECT_EQ(grid.cellText(1, 1), "2013 2학기 교직 (모랜) - 공학계열");
        EXPECT_EQ(grid.cellText(3, 2), "2014-03-07 오후 12:30:00");
        EXPECT_EQ(grid.defaultRowHeight(), 15);
    }
    EXPECT_EQ(windows.loaded<logger>()->windowTitle(), "Tavelor 수강편람 상태");
    // A catalog with records shows no box at all.
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CatalogStatusWindowTest, MissingCatalogIsToldAndTheFolderStillOpens) {
    // The answer is queued before the window is built, because the missing-catalog box already
    // shows while fresh() runs.
    boxes.expect(MsgAnswer::Ok);
    logger& window = windows.fresh<logger>();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls().front().text,
              "Tavelor 수강편람 파일이 없습니다! 수강편람 마법사를 실행해 주세요.");
    EXPECT_EQ(boxes.calls().front().title, "수강편람 생성 요청");
    EXPECT_EQ(boxes.calls().front().icon, MsgIcon::Exclamation);
    // After the box the window still exists, with an empty list, and its folder button still
    // works.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window, "grdlog")->rows(), 0);

    // ButtonPlus2 opens the data folder through the shell; the target must be the data folder
    // path.
    shell.expectSuccess();
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(window, "ButtonPlus2"),
                      Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls().front().action, testsupport::ShellAction::OpenFolder);
    EXPECT_EQ(shell.calls().front().target, datafolder::path());
}

TEST_F(CatalogStatusWindowTest, FolderThatCannotBeOpenedIsTold) {
    apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-03-06 오후 3:04:05")});
    logger& window = windows.fresh<logger>();
    // Both the shell failure and the box answer are queued before the click, since the failure is
    // reported in a box during the click.
    shell.expectFailure();
    boxes.expect(MsgAnswer::Ok);
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(window, "ButtonPlus2"),
                      Qt::LeftButton);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls().front().title, "폴더 열기 오류");
}

TEST_F(CatalogStatusWindowTest, EmptyLogIsToldWithAnEmptyList) {
    // A catalog with both tables but no load records is told apart from a missing file: another
    // text and title, and an empty list.
    apptest::writeInstalledCatalog({});
    boxes.expect(MsgAnswer::Ok);
    logger& window = windows.fresh<logger>();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls().front().text,
              "수강편람 자료를 입력하지 않으셨습니다. 수강편람 마법사를 실행해 주세요.");
    EXPECT_EQ(boxes.calls().front().title, "파일 오류");
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(window, "grdlog")->rows(), 0);
}

TEST_F(CatalogStatusWindowTest, RegistryLoadsOnFirstUseAndDropsOnUnload) {
    apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-03-06 오후 3:04:05")});
    // Before any get(), loaded() is null; get() builds the window once and returns the same
    // instance on the next call, and unloadAll() drops it.
    EXPECT_EQ(windows.loaded<logger>(), nullptr);
    logger& first = windows.get<logger>();
    EXPECT_EQ(&windows.get<logger>(), &first);
    EXPECT_EQ(windows.loaded<logger>(), &first);
    windows.unloadAll();
    EXPECT_EQ(windows.loaded<logger>(), nullptr);
}

TEST_F(CatalogStatusWindowTest, CloseButtonClosesTheWindow) {
    apptest::writeInstalledCatalog({apptest::recordLoadedOn("2014-03-06 오후 3:04:05")});
    logger& window = windows.fresh<logger>();
    // Shown first, so isVisible() turning false shows that ButtonPlus1 hid the window.
    window.show();
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(window, "ButtonPlus1"),
                      Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
