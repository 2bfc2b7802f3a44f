/*
 * Drives the File menu of the real main window against a prepared timetable and checks what each
 * command leaves on disk, on the clipboard or in a message. The fixture writes a one-course
 * catalog through the window's prepare hook and then replays a timetable of that course and a user
 * block. Each test finds a menu action by its object name, "mnufile_" followed by an Item value,
 * queues dialog and message answers on the window's helpers, and triggers the action. All output
 * goes to a temporary folder through file().
 */
#include "app/ui/timetable_view.h"
#include "catalog/catalog_file.h"
#include "common/course_list_file.h"
#include "common/cp949.h"
#include "documents/ui/icsselect.h"
#include "documents_fixture.h"
#include "documents_window.h"
#include "platform/ui/ButtonPlus.h"
#include "support/main_window_readers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The File menu's exports and course folders, run from the main window on its timetable.

namespace {

using documentstest::Algorithms;
using documentstest::Window;
using platform::MsgAnswer;

// Numbers appended to "mnufile_" to look up each action. A wrong value would trigger a different
// command.
enum Item { TextList = 4, Picture = 5, OtherFormat = 6, Clipboard = 7, CourseFolders = 9 };

// A block on Saturday rows 1 and 2 whose fields are single blanks. The credit cell is overwritten
// after listRow has filled the row.
CourseListRow userBlock() {
    CourseListRow row = documentstest::listRow(
        QStringLiteral("99.999001"), QStringLiteral("동아리"), QStringLiteral("사용자"),
        QStringLiteral("토1,2"), QStringLiteral(" "), QStringLiteral(" "));
    row.cells[5] = QStringLiteral("0학점");
    return row;
}

// A catalog of the first semester of 2014 holding Algorithms, and a timetable of Algorithms
// (Monday rows 3 to 6) and a user block.
class FileMenuExports : public ::testing::Test {
protected:
    // The catalog row takes five cells of Algorithms. Memos are stripped from both timetable rows
    // before they are replayed into the window.
    FileMenuExports()
        : window({.answers = {}, .prepare = [] {
                      documentstest::writeCatalog(
                          catalog::catalogPath(),
                          {{Algorithms.cells[0], Algorithms.cells[2], Algorithms.cells[6],
                            Algorithms.cells[7], Algorithms.cells[13]}});
                  }}) {
        window->ReplayTimetableList(courselistfile::withoutMemos({Algorithms, userBlock()}));
    }
    // Resolves a name inside the temporary folder, which is deleted together with the fixture.
    QString file(const char* name) const {
        return QDir(dir.path()).filePath(QString::fromUtf8(name));
    }

    Window window;
    QTemporaryDir dir;
};

// The text list is read back through cp949::decode, and an empty optional would mean the bytes are
// not code page 949. Three clipboard lines (the header and two rows) of nine cells each hold eight
// separators, hence 3 * 8.
TEST_F(FileMenuExports, TextListAndClipboard) {
    ASSERT_TRUE(window.started);
    window.dialogs.expectSave(file("목록.txt"));
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(TextList))->trigger();
    const std::optional<QString> text = cp949::decode(testsupport::readBytes(file("목록.txt")));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("\r\n1001-01 / 알고리즘 / 김교수 / ")));
    EXPECT_TRUE(text->contains(QStringLiteral("\r\n99.999001 / 동아리 / 사용자 / ")));

    window.boxes.expect(MsgAnswer::Ok);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Clipboard))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral(" / ")), 3 * 8);
}

// Algorithms covers Monday rows 3 to 6, so its cell spans four table rows, hence rowspan=4. Its
// caption keeps the CR between the name and the room.
TEST_F(FileMenuExports, HtmlTableOfTheScreen) {
    window.dialogs.expectSave(file("week.html"), 3);
    window.boxes.expect(MsgAnswer::Ok);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(OtherFormat))->trigger();
    const std::optional<QString> html = cp949::decode(testsupport::readBytes(file("week.html")));
    ASSERT_TRUE(html.has_value());
    EXPECT_TRUE(html->contains(QStringLiteral("\r\n0교시\r\n")));
    EXPECT_TRUE(html->contains(QStringLiteral(">\r\n알고리즘\rA101\r\n</td>")));
    EXPECT_TRUE(html->contains(QStringLiteral("<td rowspan=4 bgcolor=")));
}

TEST_F(FileMenuExports, ICalendarAfterTheSemesterDates) {
    window.dialogs.expectSave(file("week.ics"), 2);
    window.boxes.expect(MsgAnswer::Ok);
    // The queued lambda runs once the modal semester dialog's event loop is running. Without it,
    // trigger() would not return. It checks that the first option is preselected and confirms with
    // ButtonPlus1.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<icsselect*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(testsupport::child<QRadioButton>(*dialog, "Option1")->isChecked())
            << "the title names the first semester";
        testsupport::child<platform::ButtonPlus>(*dialog, "ButtonPlus1")->click();
    });
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(OtherFormat))->trigger();
    const QByteArray ics = testsupport::readBytes(file("week.ics"));
    // Rows 3 to 6 give 09:00 to 11:00 on Monday 3 March 2014. UNTIL at 14:59:59 UTC is 23:59:59 on
    // 16 June in Seoul, and the user block on 토 repeats on Saturdays.
    EXPECT_TRUE(ics.contains("DTSTART;TZID=Asia/Seoul:20140303T090000\r\n"
                             "DTEND;TZID=Asia/Seoul:20140303T110000\r\n"));
    EXPECT_TRUE(ics.contains("RRULE:FREQ=WEEKLY;UNTIL=20140616T145959Z;BYDAY=MO\r\n"));
    EXPECT_TRUE(ics.contains("BYDAY=SA\r\n"));
}

TEST_F(FileMenuExports, PictureWithoutThePreview) {
    window.dialogs.expectSave(file("week.jpg"));
    window.boxes.expect(MsgAnswer::Ok);
    // A preview block is shown first, so the check after the export proves the command hid it.
    testsupport::timetableBlock(*window, TimetableView::FirstPreviewBlock)->show();
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(Picture))->trigger();
    EXPECT_TRUE(testsupport::timetableBlock(*window, TimetableView::FirstPreviewBlock)->isHidden())
        << "the preview is cleared";
    QImageReader reader(file("week.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(658, 551));
}

// The picture button sits beside the print button, as large, and runs the File menu's
// picture command.
TEST_F(FileMenuExports, ThePictureButtonBesideThePrintButton) {
    // The new button must share the print button's parent, size and top edge, lie wholly to its
    // right and inside the parent's contents, be visible, and be wide enough for its caption in
    // its own font.
    auto* print = testsupport::child<platform::ButtonPlus>(*window, "Buttonprint");
    auto* picture = testsupport::child<platform::ButtonPlus>(*window, "buttoncap");
    EXPECT_EQ(picture->caption(), QStringLiteral("그림 파일 저장"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("현재 시간표를 그림 파일로 저장합니다."));
    EXPECT_EQ(picture->parentWidget(), print->parentWidget());
    EXPECT_EQ(picture->size(), print->size());
    EXPECT_EQ(picture->y(), print->y());
    EXPECT_GT(picture->x(), print->geometry().right());
    EXPECT_LE(picture->geometry().right(), picture->parentWidget()->contentsRect().right());
    EXPECT_TRUE(picture->isVisibleTo(window.w.get()));
    EXPECT_GE(picture->width(), picture->fontMetrics().horizontalAdvance(picture->caption()))
        << "the caption fits";

    // The name has no extension, and the image turns up as button.JPG, so the command appends that
    // extension itself.
    window.dialogs.expectSave(file("button"));
    window.boxes.expect(MsgAnswer::Ok);
    testsupport::timetableBlock(*window, TimetableView::FirstPreviewBlock)->show();
    picture->click();
    EXPECT_TRUE(testsupport::timetableBlock(*window, TimetableView::FirstPreviewBlock)->isHidden());
    ASSERT_EQ(window.dialogs.calls().size(), 1u);
    EXPECT_EQ(window.dialogs.calls()[0].request.title,
              QStringLiteral("시간표를 그림 파일로 저장합니다."));
    QImageReader reader(file("button.JPG"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(658, 551));
}

// Creates one folder per course, the user block included, under a folder for 2014's first
// semester. Each folder is named with the course, then the professor in parentheses, and the last
// message box reports completion.
TEST_F(FileMenuExports, CourseFolders) {
    window.dialogs.expectFolder(dir.path());
    window.boxes.expect(MsgAnswer::Ok);
    testsupport::child<QAction>(*window, QStringLiteral("mnufile_%1").arg(CourseFolders))
        ->trigger();
    EXPECT_TRUE(QDir(file("2014년 1학기/알고리즘 (김교수)")).exists());
    EXPECT_TRUE(QDir(file("2014년 1학기/동아리 (사용자)")).exists());
    EXPECT_EQ(window.boxes.calls().back().text, QStringLiteral("폴더 생성이 완료되었습니다."));
}

} // namespace
