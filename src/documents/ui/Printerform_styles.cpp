#include "documents/ui/Printerform.h"

#include "documents/print_texts.h"
#include "platform/font_dialog.h"
#include "platform/ui/ButtonPlus.h"

// The cell styles: black-and-white or colour, the face, bold, a font of the student's
// choice and the size. They restyle cells 1 to 64, shown or not; the course blocks of the
// timetable stay as they are.

namespace {

constexpr int FirstStyledCell = 1;
// Grey 160; the top byte is the design's and means nothing to the drawing.
constexpr quint32 BlackAndWhiteFace = 0x08A0A0A0;
// The size buttons give way at these sizes of the cells' font.
constexpr qreal SmallestStepDown = 10;
constexpr qreal LargestStepUp = 12;
// No step takes the cells below one point.
constexpr qreal SmallestSize = 1;

} // namespace

void Printerform::Buttonblack_Click() {
    if (Buttonblack->isChecked())
        return;
    Buttonblack->setChecked(true);
    buttoncolor->setChecked(false);
    showCellColours();
    showPageBackground();
}

void Printerform::buttoncolor_Click() {
    if (buttoncolor->isChecked())
        return;
    buttoncolor->setChecked(true);
    Buttonblack->setChecked(false);
    showCellColours();
    showPageBackground();
}

void Printerform::ButtonPlus1_Click() {
    if (ButtonPlus1->caption() == printtexts::ToDotum) {
        cellFont_.setFamily(printtexts::Dotum);
        ButtonPlus1->setCaption(printtexts::ToMalgun);
    } else if (ButtonPlus1->caption() == printtexts::ToMalgun) {
        cellFont_.setFamily(printtexts::Malgun);
        ButtonPlus1->setCaption(printtexts::ToDotum);
    } else {
        return;
    }
    showCellFont();
}

void Printerform::ButtonPlus2_Click() {
    const bool bold = !ButtonPlus2->isChecked();
    cellFont_.setBold(bold);
    ButtonPlus2->setChecked(bold);
    showCellFont();
}

// Cancel changes nothing. The face toggle, the bold button and the size buttons keep their
// state whatever the chosen font.
void Printerform::ButtonPlus3_Click() {
    const std::optional<QFont> chosen = platform::fontDialog().choose(QFont(), QString());
    if (!chosen)
        return;
    cellFont_.setFamily(chosen->family());
    if (chosen->pointSizeF() > 0)
        cellFont_.setPointSizeF(chosen->pointSizeF());
    cellFont_.setBold(chosen->bold());
    cellFont_.setItalic(chosen->italic());
    cellFont_.setStrikeOut(chosen->strikeOut());
    cellFont_.setUnderline(chosen->underline());
    showCellFont();
}

void Printerform::fontdown_Click() {
    const qreal size = cellFont_.pointSizeF() - 1;
    if (size < SmallestSize) {
        fontdown->setEnabled(false);
        return;
    }
    cellFont_.setPointSizeF(size);
    showCellFont();
    fontdown->setEnabled(size > SmallestStepDown);
    fontup->setEnabled(true);
}

void Printerform::fontup_Click() {
    const qreal size = cellFont_.pointSizeF() + 1;
    cellFont_.setPointSizeF(size);
    showCellFont();
    fontup->setEnabled(size < LargestStepUp);
    fontdown->setEnabled(true);
}

void Printerform::showCellColours() {
    const bool colour = buttoncolor->isChecked();
    for (int i = FirstStyledCell; i < CellCount; ++i)
        timecommand1.at(i)->setFaceColor(colour ? blocks_.at(i).colour : BlackAndWhiteFace);
}

void Printerform::showCellFont() {
    for (int i = FirstStyledCell; i < CellCount; ++i)
        timecommand1.at(i)->setFont(cellFont_);
}
