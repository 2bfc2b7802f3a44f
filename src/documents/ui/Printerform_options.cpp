/*
 * Applies the preview's layout options to the page. The five-day box picks the grid picture and
 * places the cells again. The number and professor boxes rebuild every shown cell's caption and
 * tool tip, and the title box hides or shows the title. Cells whose block is not visible are
 * skipped throughout, so they keep whatever place, caption and tool tip they already had.
 */
#include "documents/ui/Printerform.h"

#include "platform/ui/ButtonPlus.h"

#include <QCheckBox>
#include <QLabel>

// The layout options. Each cell's place and caption are worked out afresh from its course
// block and the ticked options, so ticking and unticking in any order gives back what the
// block showed.

void Printerform::Check1_Click() {
    showPageBackground();
    showCellPlaces();
}

void Printerform::Check2_Click() {
    // Only ticking sets the flag and unticking never clears it, so after either box has been
    // ticked once, the tool tips stay bare.
    if (Check2->isChecked())
        bareToolTips_ = true;
    showCellCaptions();
}

void Printerform::Check3_Click() {
    Label1->setVisible(!Check3->isChecked());
}

void Printerform::Check4_Click() {
    if (Check4->isChecked())
        bareToolTips_ = true;
    showCellCaptions();
}

void Printerform::showCellPlaces() {
    const bool fiveDays = Check1->isChecked();
    for (int i = 0; i < CellCount; ++i) {
        if (!blocks_.at(i).visible)
            continue;
        const QRect& sixDays = sixDayPlaces_.at(i);
        // Both layouts are computed from the stored six-day rectangle, so toggling back and forth
        // never drifts; the five-day place is never derived from the previous five-day place.
        timecommand1.at(i)->setGeometry(fiveDays ? printpage::fiveDayCellRect(sixDays) : sixDays);
    }
}

void Printerform::showCellCaptions() {
    const printpage::CaptionOptions options{Check2->isChecked(), Check4->isChecked()};
    for (int i = 0; i < CellCount; ++i) {
        const timetable::CourseBlock& block = blocks_.at(i);
        if (!block.visible)
            continue;
        timecommand1.at(i)->setCaption(printpage::previewCaption(block, timetableList_, options));
        timecommand1.at(i)->setToolTip(bareToolTips_ ? printpage::courseNumberOf(block)
                                                     : block.toolTip);
    }
}

void Printerform::showPageBackground() {
    const bool fiveDays = Check1->isChecked();
    const bool colour = buttoncolor->isChecked();
    black5->setVisible(!colour && fiveDays);
    black6->setVisible(!colour && !fiveDays);
    color5->setVisible(colour && fiveDays);
    color6->setVisible(colour && !fiveDays);
}
