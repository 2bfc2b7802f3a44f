#include "platform/ui/real_file_dialogs.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::FileDialogRequest;

FileDialogRequest exportRequest(int filterIndex) {
    FileDialogRequest request;
    request.title = QStringLiteral("시간표를 다른 형식으로 바꾸어 저장합니다.");
    request.filters = platform::FileFilter::parseList(
        QStringLiteral("Excel 97 - 2003 통합 문서 (*.xls)|*.xls|iCalender 캘린더 형식 (*.ics)|"
                       "*.ics|웹 페이지 HTML 문서 (*.htm; *.html)|*.htm; *.html|모든 파일 "
                       "(*.*)|*.*"));
    request.filterIndex = filterIndex;
    return request;
}

// The dialog is only prepared, never shown.
TEST(RealFileDialogs, PreselectsTheRequestedFilterAndReportsItsNumber) {
    for (int index : {1, 2, 3, 4}) {
        QFileDialog dialog;
        platform::prepareFileDialog(dialog, exportRequest(index), QFileDialog::AcceptSave);
        EXPECT_EQ(platform::chosenFilterIndex(dialog), index)
            << dialog.selectedNameFilter().toStdString();
    }
    QFileDialog dialog;
    platform::prepareFileDialog(dialog, exportRequest(1), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters().value(2),
              QStringLiteral("웹 페이지 HTML 문서 (*.htm; *.html) (*.htm *.html)"));
    EXPECT_EQ(dialog.nameFilters().value(3), QStringLiteral("모든 파일 (*.*) (*)"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("시간표를 다른 형식으로 바꾸어 저장합니다."));
}

TEST(RealFileDialogs, CarriesTheRequestsRules) {
    QTemporaryDir dir;
    FileDialogRequest request = exportRequest(1);
    request.defaultExtension = QStringLiteral("tvl");
    request.overwritePrompt = false;
    request.initialDir = dir.path();

    QFileDialog save;
    platform::prepareFileDialog(save, request, QFileDialog::AcceptSave);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.defaultSuffix(), QStringLiteral("tvl"));
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save.directory().path(), dir.path());

    request.overwritePrompt = true;
    platform::prepareFileDialog(save, request, QFileDialog::AcceptSave);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog open;
    platform::prepareFileDialog(open, request, QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    request.fileMustExist = false;
    platform::prepareFileDialog(open, request, QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::AnyFile);
}

} // namespace
