/*
 * Checks that the timetable picture is drawn from the surface alone and can be saved as a JPEG.
 * Surface builds a separate window whose surface holds a grid of labels, an orange course block
 * and a grey preview block. The tests render it with some widgets left out and compare the
 * pictures taken at different positions, in both main-window layouts and with the preview hidden.
 * Saving goes through scripted file dialogs and message boxes, which answer in the order they were
 * scripted and record each call for the assertions.
 */
#include "common/timetable_geometry.h"
#include "documents/export_texts.h"
#include "documents/jpeg_file.h"
#include "documents/ui/export_commands.h"
#include "documents/ui/timetable_picture.h"
#include "support/file_bytes.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/started_main_window.h"

#include "platform/ui/ButtonPlus.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using testsupport::readBytes;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// A timetable surface in a window: a coloured course block and a preview block over a grid of
// labels. `top` places the surface in the window as the layouts do.
struct Surface {
    // top is the surface's y in the window, and a negative value pushes part of it above the
    // window's top. The surface is 681 by 561, but the picture is 658 by 551 and starts 1 pixel
    // right of and 2 down from the surface's corner.
    explicit Surface(int top) {
        window.resize(700, 800);
        surface = new QWidget(&window);
        surface->setGeometry(0, top, 681, 561);
        surface->setAutoFillBackground(true);
        // There are 28 period labels, each 19 high and stacked from y = 21, so the last one ends
        // at 21 + 19 × 28 = 553.
        for (int row = 0; row < 28; ++row) {
            auto* label = new QLabel(QStringLiteral("%1교시").arg(row), surface);
            label->setGeometry(0, 21 + 19 * row, 76, 19);
        }
        course = new QLabel(QStringLiteral("자료구조"), surface);
        course->setGeometry(270, 59, 97, 57);
        // The two block colours are what the pixel checks look for.
        course->setStyleSheet(QStringLiteral("background: #FF8000"));
        preview = new QLabel(QStringLiteral("미리보기"), surface);
        preview->setGeometry(76, 97, 97, 38);
        preview->setStyleSheet(QStringLiteral("background: #808080"));
    }
    QWidget window;
    QWidget* surface;
    QLabel* course;
    QLabel* preview;
};

TEST(TimetablePictureTest, SameInEveryPlaceAndWithoutThePreview) {
    Surface tall(112);
    // -76 moves the surface up, and only this window is shown, so neither placement nor visibility
    // may change a pixel.
    Surface compact(-76);
    compact.window.show();
    // Passing the preview leaves it out of the picture, and render must leave it shown, as checked
    // below.
    const QImage picture = timetablepicture::render(*tall.surface, {tall.preview});
    EXPECT_EQ(picture.size(), QSize(658, 551));
    EXPECT_EQ(picture, timetablepicture::render(*compact.surface, {compact.preview}));
    EXPECT_FALSE(tall.preview->isHidden());

    tall.preview->hide();
    // Hiding the preview and leaving nothing out gives the same picture, so leaving a widget out
    // equals it not being shown.
    EXPECT_EQ(picture, timetablepicture::render(*tall.surface, {}));
    // The course block is there, 1 pixel left and 2 up of its place on the surface.
    EXPECT_EQ(picture.pixelColor(270 - 1 + 40, 59 - 2 + 20), QColor(0xFF, 0x80, 0x00));
    // A point 40 right and 10 down inside the preview's place is not grey.
    EXPECT_NE(picture.pixelColor(76 - 1 + 40, 97 - 2 + 10), QColor(0x80, 0x80, 0x80));
}

// The main window's timetable surface in the tall layout and in the layout of the lowest
// screens, with a course block and a preview block shown: one picture.
TEST(TimetablePictureTest, TheMainWindowsPictureIsTheSameInEveryLayout) {
    QList<QImage> pictures;
    // Each pass starts its own main window: 1080 for the tall layout and 700 for the lowest
    // screens.
    for (const int screenHeight : {1080, 700}) {
        testsupport::StartedMainWindow main({.screenHeight = screenHeight});
        ASSERT_TRUE(main.started);
        main.w->show();
        auto* surface = main.w->findChild<QWidget*>(QStringLiteral("backbox"));
        auto* course = main.w->findChild<platform::ButtonPlus*>(QStringLiteral("timecommand1_5"));
        auto* preview = main.w->findChild<platform::ButtonPlus*>(QStringLiteral("timecommand1_70"));
        ASSERT_TRUE(surface && course && preview);
        // Both blocks are placed through TimetableGeometry with fixed arguments, so they get the
        // same rectangle in either layout.
        course->setGeometry(TimetableGeometry::blockRect(4, 3, 5));
        course->setCaption(QStringLiteral("자료구조\rT702"));
        course->setFaceColor(33023);
        course->show();
        preview->setGeometry(TimetableGeometry::blockRect(2, 3, 4));
        preview->setCaption(QStringLiteral("미리보기"));
        preview->show();
        // The list buttons of the paged layouts touch the picture's last column.
        QList<QWidget*> leftOut{main.w->findChild<QWidget*>(QStringLiteral("listdown1")),
                                main.w->findChild<QWidget*>(QStringLiteral("listup1"))};
        // This copy is taken before timecommand1_66 to 80 are appended, so the second render
        // leaves out only the two list buttons.
        const QList<QWidget*> buttonsOnly = leftOut;
        for (int i = 66; i <= 80; ++i)
            leftOut.append(main.w->findChild<QWidget*>(QStringLiteral("timecommand1_%1").arg(i)));
        pictures.append(timetablepicture::render(*surface, leftOut));
        preview->hide();
        // With the preview hidden, leaving out only the list buttons gives the same picture, so
        // the other buttons from 66 to 80 change no pixel.
        EXPECT_EQ(pictures.last(), timetablepicture::render(*surface, buttonsOnly));
    }
    EXPECT_EQ(pictures[0].size(), QSize(658, 551));
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST(TimetablePictureTest, SavesAJpegThatAPictureCheckerAccepts) {
    Surface s(112);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("시간표.JPG"));
    ScriptedFileDialogs files;
    // The dialog answers with a name that has no extension, and the file is expected at 시간표.JPG,
    // so savePicture adds the extension.
    files.expectSave(dir.filePath(QStringLiteral("시간표")));
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    exportcommands::savePicture(*s.surface, {s.preview});

    ASSERT_EQ(files.calls().size(), 1u);
    EXPECT_EQ(files.calls()[0].request.title, QStringLiteral("시간표를 그림 파일로 저장합니다."));
    EXPECT_EQ(files.calls()[0].request.filters,
              platform::FileFilter::parseList(exporttexts::PictureFilter));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(
        boxes.calls()[0].text,
        exporttexts::PictureSaved +
            QStringLiteral("\r\n\r\n%1 파일을 저장했습니다.").arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("저장 완료"));
    // Saving, like rendering, leaves the preview shown.
    EXPECT_FALSE(s.preview->isHidden());

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(658, 551));
    QProcess jpeginfo;
    jpeginfo.start(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), path});
    // waitForFinished returns false if jpeginfo could not be started or ran past 30 seconds.
    ASSERT_TRUE(jpeginfo.waitForFinished(30000)) << "jpeginfo is not installed";
    const QString report = QString::fromUtf8(jpeginfo.readAllStandardOutput()).simplified();
    EXPECT_EQ(jpeginfo.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("658 x 551"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral(" OK"))) << report.toStdString();
}

TEST(TimetablePictureTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.jpg"));
    testsupport::writeBytes(path, "old");
    QString why;
    // A null image cannot be written, so writeJpegFile returns false with a reason, and the
    // existing file keeps its bytes.
    EXPECT_FALSE(writeJpegFile(QImage(), path, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(readBytes(path), "old");

    Surface s(112);
    ScriptedFileDialogs files;
    // Two answers are scripted in order: a path inside a folder that does not exist, then a cancel
    // for the next save.
    files.expectSave(dir.filePath(QStringLiteral("missing/new.jpg"))).expectCancel();
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    exportcommands::savePicture(*s.surface, {});
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("파일 오류"));
    // Cancelled: nothing written, no message.
    exportcommands::savePicture(*s.surface, {});
    EXPECT_EQ(boxes.calls().size(), 1u);
}

} // namespace
