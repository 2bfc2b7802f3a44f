#include "documents/ui/Printerform.h"

#include "documents/export_file.h"
#include "documents/jpeg_file.h"
#include "documents/print_texts.h"
#include "platform/message_box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/print_dialog.h"

#include <QComboBox>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

// Saving the page as a picture and printing it. The page is drawn from its widgets, not read
// from the screen, so nothing scrolls and the page may be partly out of view.

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The page starts this far below the top of the printable area.
constexpr qreal TopOffsetTwips = 1000;
constexpr qreal TwipsPerInch = 1440;

bool confirmed(const QString& question) {
    return platform::messageBoxes().show(question, MsgButtons::OkCancel, MsgIcon::None,
                                         printtexts::WindowCaption) == MsgAnswer::Ok;
}

} // namespace

QImage Printerform::pageImage() const {
    QImage page(printpage::PageWidth, printpage::PageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    frame2->render(&page);
    return page;
}

void Printerform::buttoncap_Click() {
    buttoncap->setFocus();
    if (!confirmed(printtexts::SaveQuestion))
        return;
    enableOutput(false);
    const QImage page = pageImage();
    static exportfile::ExportDialog dialog(printtexts::PictureDialogTitle,
                                           printtexts::PictureFilter);
    if (const std::optional<platform::FileChoice> chosen = dialog.ask(platform::show)) {
        QString why;
        if (writeJpegFile(page, chosen->path, &why))
            platform::show(
                exportfile::savedMessage(printtexts::Saved, printtexts::SavedTitle, chosen->path));
        else
            platform::show(exportfile::notSavedMessage(chosen->path, why));
    }
    enableOutput(true);
}

void Printerform::Buttonprint_Click() {
    Buttonprint->setFocus();
    if (!confirmed(printtexts::PrintQuestion))
        return;
    enableOutput(false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printtexts::WindowCaption);
    if (platform::printDialog().setUp(printer) &&
        !printOn(printer, printpage::printScale(Combo1->currentText()))) {
        platform::msgBox(printtexts::PrintFailed, MsgIcon::Exclamation,
                         printtexts::PrintErrorTitle);
    }
    enableOutput(true);
}

// The page's widgets are recorded as drawing commands and played onto the printer, so the
// text stays text on paper and in a PDF; drawing them onto the printer directly would turn the
// page into one large image. A printer that cannot make copies by itself gets one page per
// copy.
bool Printerform::printOn(QPrinter& printer, int scalePercent) {
    QPicture page;
    frame2->render(&page);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const qreal topOffset = printer.resolution() * TopOffsetTwips / TwipsPerInch;
    const QRectF place = printpage::printPlacement(QSizeF(printer.width(), printer.height()),
                                                   topOffset, scalePercent);
    // A recording plays back enlarged by the printer's resolution over its own.
    const qreal playback = qreal(page.logicalDpiX()) / printer.logicalDpiX();
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !printer.newPage())
            return false;
        painter.save();
        painter.translate(place.topLeft());
        painter.scale(place.width() / printpage::PageWidth * playback,
                      place.height() / printpage::PageHeight * playback);
        painter.drawPicture(0, 0, page);
        painter.restore();
    }
    return painter.end();
}

void Printerform::enableOutput(bool on) {
    Buttonprint->setEnabled(on);
    buttoncap->setEnabled(on);
}
