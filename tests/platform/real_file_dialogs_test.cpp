/*
 * Tests prepareFileDialog, which sets up a QFileDialog from a FileDialogRequest's title, filters,
 * filter number, default suffix, overwrite prompt, start folder and whether the file must exist,
 * and chosenFilterIndex, which reads the selected filter's number back. It also tests
 * dialogStartFolder, which falls back from a missing folder to the documents folder and then to
 * the home folder. EnvironmentScope points HOME and XDG_CONFIG_HOME at a temporary folder for that
 * test and restores them afterwards.
 */
#include "platform/ui/real_file_dialogs.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::FileDialogRequest;

// Four filters, chosen by a number that counts from 1.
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
    // Each number from 1 to 4 is preselected and read back as the same number.
    for (int index : {1, 2, 3, 4}) {
        QFileDialog dialog;
        platform::prepareFileDialog(dialog, exportRequest(index), QFileDialog::AcceptSave);
        EXPECT_EQ(platform::chosenFilterIndex(dialog), index)
            << dialog.selectedNameFilter().toStdString();
    }
    QFileDialog dialog;
    platform::prepareFileDialog(dialog, exportRequest(1), QFileDialog::AcceptSave);
    // Qt's filter text is the description followed by the patterns in parentheses with spaces
    // between them; "*.*" becomes "*".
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
    // overwritePrompt false turns on DontConfirmOverwrite.
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save.directory().path(), dir.path());

    request.overwritePrompt = true;
    // Preparing the same dialog again clears the option, so preparation sets it both ways rather
    // than only adding it.
    platform::prepareFileDialog(save, request, QFileDialog::AcceptSave);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog open;
    platform::prepareFileDialog(open, request, QFileDialog::AcceptOpen);
    // fileMustExist is not set by exportRequest, and with that default an open dialog asks for an
    // existing file.
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    request.fileMustExist = false;
    platform::prepareFileDialog(open, request, QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::AnyFile);
}

} // namespace

namespace {

// Restores an environment variable when the test ends.
class EnvironmentScope {
public:
    // Records whether the variable existed and its old value before replacing it.
    EnvironmentScope(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    // A variable that did not exist is unset again rather than left set to empty.
    ~EnvironmentScope() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DialogStartFolder, FallsBackToTheDocumentsThenToTheHomeFolder) {
    QTemporaryDir home;
    // Both the home and the config folder point into the temporary folder, so the documents
    // location is resolved there.
    const EnvironmentScope homeScope("HOME", home.path().toUtf8());
    const EnvironmentScope configScope("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    const QString missing = home.path() + "/gone";

    // A fresh account without a documents folder.
    EXPECT_EQ(platform::dialogStartFolder(QString()), home.path());
    // A folder that does not exist falls back to home while there is no Documents folder.
    EXPECT_EQ(platform::dialogStartFolder(missing), home.path());

    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    // Once Documents exists, it is chosen over home.
    EXPECT_EQ(platform::dialogStartFolder(missing), home.path() + "/Documents");

    ASSERT_TRUE(QDir(home.path()).mkdir("timetables"));
    // A folder that exists is used as given.
    EXPECT_EQ(platform::dialogStartFolder(home.path() + "/timetables"),
              home.path() + "/timetables");
}

} // namespace
