/*
 * Checks the two ways Printerform puts a timetable out: printing through a scripted print dialog
 * into PDF files, and saving the page as a JPEG through a scripted file dialog. Each test builds a
 * form from the sample timetable and installs scripted message boxes and dialogs before the click
 * that uses them. It then checks the recorded box calls and the files written. The helpers run
 * poppler and libjpeg programs on those files, count PDF pages, and find the box of ink on a page
 * drawn at 50 dpi. The page's printed scale and corner are worked out from that box.
 */
#include "documents/ui/Printerform.h"
#include "support/main_window_readers.h"

#include "documents_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/print_dialog.h"
#include "print_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_print_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The printed page is read back by poppler's own programs (its text with pdftotext, its
// drawing with pdftoppm), the saved picture by libjpeg's djpeg.

namespace documentstest {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;

// Passed to every form as its title and looked for again in the printed text.
const QString Title = QStringLiteral("2014년 1학기 시간표");

// Waits up to 30 seconds and expects exit code 0, with stderr in the failure message. Stdout is
// returned either way, so a failed run is reported but the test goes on with whatever output there
// was.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Reads the "Pages:" line of pdfinfo; mid(6) skips that six-character label. Returns -1 when no
// such line exists, so a count check fails rather than matching by chance.
int pageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The first page drawn in grey levels, and the box around everything that is not white.
struct Drawing {
    // Size of the drawn picture in pixels, at 50 dpi.
    QSize page;
    // Union of every non-white pixel. It stays an empty QRect when the page is blank.
    QRect ink;
};

// -singlefile makes pdftoppm write prefix.pgm with no page-number suffix, which is the name the
// QImage then loads. -gray and -r 50 keep the picture small enough to scan pixel by pixel.
Drawing drawnPage(const QString& pdf, const QString& prefix) {
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"),
         QStringLiteral("-singlefile"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".pgm"));
    EXPECT_FALSE(image.isNull());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A grey level of 249 counts as ink and 250 does not, so faint anti-aliasing near
            // white stays outside the box.
            if (qGray(image.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return {image.size(), ink};
}

// Prints through the scripted dialog at the scale into `pdf`.
void printAt(Printerform& form, const QString& scale, const QString& pdf, int copies = 1) {
    // Set up before the click: one confirmation box answered Ok, and a print dialog sending
    // `copies` copies to `pdf`. The scale is chosen by its text in Combo1, such as "75%". An
    // ASSERT failing here only returns from this helper, and the calling test keeps running.
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    testsupport::ScriptedPrintDialog printers;
    printers.expectPrint(pdf, copies);
    testsupport::child<QComboBox>(form, "Combo1")->setCurrentText(scale);
    testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->click();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("지금 보이는 시간표를 출력합니다. 계속하시겠습니까?"));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor 시간표 출력"));
    EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::OkCancel);
}

// Check2 and Check4 add the course-number and professor lines, so the course number shows up in
// the PDF text. One form prints three times, once at each scale, into separate files.
TEST(PrintPreviewOutput, PrintsOneWholePageThatShrinksWithTheScale) {
    QTemporaryDir dir;
    Printerform form(sampleTimetable(), Title, nullptr);
    testsupport::child<QCheckBox>(form, "Check2")->click();
    testsupport::child<QCheckBox>(form, "Check4")->click();
    std::map<int, Drawing> drawings;
    for (int scale : {100, 75, 50}) {
        SCOPED_TRACE(scale);
        const QString pdf = dir.filePath(QStringLiteral("page%1.pdf").arg(scale));
        printAt(form, QStringLiteral("%1%").arg(scale), pdf);
        EXPECT_EQ(pageCount(pdf), 1);
        const QString text =
            QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        for (const QString& expected :
             {Title, QStringLiteral("월요일"), QStringLiteral("토요일"), QStringLiteral("13교시"),
              QStringLiteral("자료구조"), QStringLiteral("김교수특강"),
              QStringLiteral("CSE2010-01"), QStringLiteral("동아리")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        // A distinct prefix per scale keeps one picture from overwriting the next.
        drawings[scale] = drawnPage(pdf, dir.filePath(QStringLiteral("page%1").arg(scale)));
    }
    // The grid is the widest thing on the page (701 of its 801 pixels, from 48 on) and the
    // lowest (its last rule at 934 of 960): from it follow the page's scale and corner.
    struct Placed {
        double unit; // paper pixels per page pixel
        QPointF corner;
    };
    // For example, an ink box 560 pixels wide gives a unit of 560/701 ≈ 0.8. With the box's left
    // edge at 40, the corner's x is 40 − 48·0.8 = 1.6. bottom()+1 is the edge just below the last
    // ink row, and the rule at 934 ends at 935.
    auto placed = [](const Drawing& d) {
        const double unit = d.ink.width() / 701.0;
        return Placed{unit, QPointF(d.ink.left() - 48 * unit, d.ink.bottom() + 1 - 935 * unit)};
    };
    const Drawing& whole = drawings[100];
    const Placed page = placed(whole);
    // The margin of −1.5 allows about a pixel of rounding at 50 dpi.
    EXPECT_GT(page.corner.x(), -1.5);
    EXPECT_GT(page.corner.y(), 0);
    // The whole page fits on the paper; the width decides on A4.
    EXPECT_LE(page.corner.x() + 801 * page.unit, whole.page.width());
    EXPECT_LE(page.corner.y() + 960 * page.unit, whole.page.height());
    // At 100% the 801-pixel width fills more than 80% of the paper's width.
    EXPECT_GT(801 * page.unit, whole.page.width() * 0.8);
    for (int scale : {75, 50}) {
        SCOPED_TRACE(scale);
        const Placed smaller = placed(drawings[scale]);
        // Smaller scales shrink the page about its top-left corner: the unit scales in proportion,
        // within 0.01, and the corner stays within 2 pixels of the 100% corner.
        EXPECT_NEAR(smaller.unit, page.unit * scale / 100, 0.01);
        EXPECT_NEAR(smaller.corner.x(), page.corner.x(), 2);
        EXPECT_NEAR(smaller.corner.y(), page.corner.y(), 2);
    }
}

// Each copy adds one page, so three copies give a three-page PDF.
TEST(PrintPreviewOutput, PrintsTheCopiesChosen) {
    QTemporaryDir dir;
    Printerform form(sampleTimetable(), Title, nullptr);
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    printAt(form, QStringLiteral("100%"), pdf, 3);
    EXPECT_EQ(pageCount(pdf), 3);
}

// Each block scopes its own scripted objects, so the first set is gone before the second is
// installed. The first round cancels at the question. The second answers Ok and then cancels in
// the print dialog. Neither round may write a file or leave the output buttons off.
TEST(PrintPreviewOutput, CancelPrintsNothing) {
    QTemporaryDir dir;
    Printerform form(sampleTimetable(), Title, nullptr);
    {
        testsupport::ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Cancel);
        testsupport::ScriptedPrintDialog printers; // no dialog may open
        testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->click();
    }
    {
        testsupport::ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        testsupport::ScriptedPrintDialog printers;
        printers.expectCancel();
        testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->click();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->isEnabled());
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(form, "buttoncap")->isEnabled());
}

// A print dialog that notes whether the output buttons were on while it was open.
class ObservingPrintDialog final : public platform::PrintDialog {
public:
    // Keeps references to the form and to the caller's flag, so both must outlive the dialog.
    // setUp records whether either output button is enabled at the moment the dialog opens, then
    // returns false.
    ObservingPrintDialog(const Printerform& form, bool& enabled) : form_(form), enabled_(enabled) {}
    bool setUp(QPrinter&) override {
        enabled_ = testsupport::child<platform::ButtonPlus>(form_, "Buttonprint")->isEnabled() ||
                   testsupport::child<platform::ButtonPlus>(form_, "buttoncap")->isEnabled();
        return false;
    }

private:
    const Printerform& form_;
    bool& enabled_;
};

TEST(PrintPreviewOutput, TheOutputButtonsRestWhilePrinting) {
    Printerform form(sampleTimetable(), Title, nullptr);
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    // Starts true, so the check below also fails if setUp is never called.
    bool enabled = true;
    auto previous = platform::setPrintDialog(std::make_unique<ObservingPrintDialog>(form, enabled));
    testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->click();
    platform::setPrintDialog(std::move(previous));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(form, "Buttonprint")->isEnabled());
}

// The bar is moved to 1 first, to show that the picture holds the whole page and not just its
// visible part. Two Ok answers are scripted: one for the question and one for the notice after
// saving.
TEST(PrintPreviewOutput, SavesThePageAsAJpegPicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.jpg"));
    Printerform form(sampleTimetable(), Title, nullptr);
    testsupport::child<QScrollBar>(form, "ScrollbarPlus1")->setValue(1);
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    testsupport::ScriptedFileDialogs dialogs;
    dialogs.expectSave(path);
    testsupport::child<platform::ButtonPlus>(form, "buttoncap")->click();

    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("지금 보이는 시간표를 그림 파일로 저장합니다. 계속하시겠습니까?"));
    EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(boxes.calls()[1].text,
              QStringLiteral("시간표가 저장되었습니다.\r\n\r\n%1 파일을 저장했습니다.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(boxes.calls()[1].title, QStringLiteral("저장 완료"));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].request.title, QStringLiteral("시간표를 그림 파일로 저장합니다."));

    // libjpeg's own decoder reads it: a colour picture of the page's size.
    const QByteArray decoded = run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), path});
    // The P6 header means a colour image, of 801 by 960 pixels with levels up to 255.
    EXPECT_TRUE(decoded.startsWith("P6\n801 960\n255\n")) << decoded.left(20).toStdString();
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(801, 960));
    // Nothing scrolled for the picture, and the picture shows the whole page, title included.
    EXPECT_EQ(testsupport::child<QScrollBar>(form, "ScrollbarPlus1")->value(), 1);
    const QImage page = form.pageImage();
    EXPECT_EQ(page.size(), saved.size());
    // The cell's geometry is used directly as a picture coordinate, which works because the
    // picture's origin is the page's top-left.
    const QPoint inCell =
        testsupport::child<platform::ButtonPlus>(form, "timecommand1_4")->geometry().center();
    EXPECT_LT(qGray(saved.pixel(inCell)), 250); // the Friday block's colour, not the grid
}

// The "missing" subfolder does not exist, so the write fails. The second Ok answers the error
// notice in place of the saved notice.
TEST(PrintPreviewOutput, ASaveThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    Printerform form(sampleTimetable(), Title, nullptr);
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    testsupport::ScriptedFileDialogs dialogs;
    dialogs.expectSave(dir.filePath(QStringLiteral("missing/week.jpg")));
    testsupport::child<platform::ButtonPlus>(form, "buttoncap")->click();
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].title, QStringLiteral("파일 오류"));
    EXPECT_TRUE(boxes.calls()[1].text.contains(QStringLiteral("저장하지 못했습니다.")));
}

TEST(PrintPreviewOutput, CancelSavesNothing) {
    QTemporaryDir dir;
    Printerform form(sampleTimetable(), Title, nullptr);
    testsupport::ScriptedMessageBoxes boxes;
    // The first click is answered Cancel at the question. The second click is answered Ok and
    // reaches the file dialog, which cancels. Only two boxes appear, because a cancelled file
    // dialog brings no notice.
    boxes.expect(MsgAnswer::Cancel).expect(MsgAnswer::Ok);
    testsupport::ScriptedFileDialogs dialogs;
    dialogs.expectCancel();
    testsupport::child<platform::ButtonPlus>(form, "buttoncap")->click(); // the question
    testsupport::child<platform::ButtonPlus>(form, "buttoncap")->click(); // the file dialog
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(testsupport::child<platform::ButtonPlus>(form, "buttoncap")->isEnabled());
}

} // namespace
} // namespace documentstest
