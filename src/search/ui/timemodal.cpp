/*
 * Runs the time-slot picker: a guidance frame with AND/OR choices and four buttons above a grid of
 * timetable rows. The marks live only in the grid's cell selection. buildTimeSlotFilter reads them
 * cell by cell, together with the AND/OR choice, into a catalog::Query that the buttons hand on
 * through filterChosen or searchRequested. The buttons only hide the picker, which sends no close
 * event, so discarded_ is set only by the close box. A filter on the grid's viewport routes mouse
 * moves to grdthis2_MouseMove for Ctrl drags. The constructor must create the controls, set up the
 * grid, then call layOutGuidance, which moves them all by measured heights.
 */
#include "search/ui/timemodal.h"

#include "common/colours.h"
#include "common/row_labels.h"
#include "common/timetable_grid.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "platform/ui/timetable_columns.h"
#include "platform/ui/vbalGrid.h"
#include "search/search_message.h"
#include "search/time_slot_filter.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>

namespace {

using controls::dialogButton;
using controls::named;
using controls::tw;
using controls::twips;

} // namespace

timemodal::timemodal() {
    setObjectName(QStringLiteral("timemodal"));
    setWindowTitle(QStringLiteral("특정 시간대 선택 검색"));
    // This flag set has no minimise or maximise hints, so the title bar shows only the close box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(tw(9510), tw(7785));
    // The font must be set before layOutGuidance, whose fontMetrics() measures the caption and
    // label heights with it.
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    Frame1 = named(new QGroupBox(QStringLiteral("시간대 검색 방법 안내"), this), "Frame1",
                   twips(0, 0, 9495, 1815));

    // The first words stand out in dark red.
    Label2 = named(new QLabel(Frame1), "Label2", twips(240, 120, 9015, 615));
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::RichText);
    Label2->setText(QStringLiteral(
        "<span style=\"color:#C00000\">CTRL 키를 누른 상태에서</span><span "
        "style=\"color:#404040\"> 아래의 시간표 칸을 마우스로 클릭하거나 드래그함으로써 여러 "
        "개의 시간대를 한꺼번에 선택하실 수 있습니다. SHIFT 키를 누른 상태에서는 연속된 "
        "범위를 한꺼번에 지정하실 수 있습니다.</span>"));

    Option1 =
        named(new QRadioButton(
                  QStringLiteral("AND 검색 (선택한 시간대 모두에 존재하는 강의만 검색)"), Frame1),
              "Option1", twips(240, 550, 4935, 255));
    // AND is the default, so buildTimeSlotFilter joins with All until Option2 is chosen.
    Option1->setChecked(true);
    Option2 = named(
        new QRadioButton(QStringLiteral("OR 검색 (선택한 시간대를 검색 범위로 지정)"), Frame1),
        "Option2", twips(5280, 550, 4095, 255));

    ButtonPlus2 = dialogButton(Frame1, "ButtonPlus2", QStringLiteral("선택 초기화"),
                               twips(960, 840, 1695, 375));
    Buttonfind = dialogButton(Frame1, "Buttonfind", QStringLiteral("시간대 검색을 바로 실행"),
                              twips(4080, 840, 4455, 375));
    ButtonPlus3 =
        dialogButton(Frame1, "ButtonPlus3", QStringLiteral("확인 (검색 옵션으로 설정하고 창 닫기)"),
                     twips(960, 1320, 4455, 375));
    ButtonPlus1 =
        dialogButton(Frame1, "ButtonPlus1", QStringLiteral("취소"), twips(6840, 1320, 1695, 375));
    connect(Buttonfind, &QPushButton::clicked, this, &timemodal::Buttonfind_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &timemodal::ButtonPlus3_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &timemodal::ButtonPlus2_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &timemodal::ButtonPlus1_Click);

    // The grid must exist before layOutGuidance, which moves it down by the frame's growth.
    grdthis2 = named(new platform::vbalGrid(this), "grdthis2", twips(120, 1920, 9255, 5775));
    setupGrid();
    layOutGuidance();
}

// The designed rows leave the guidance too little height for its two lines in a Korean
// font, so the frame's rows are laid out by the height each needs, below a caption drawn
// inside the frame; the frame and the window grow by what that adds, the grid keeps its size.
void timemodal::layOutGuidance() {
    constexpr int Gap = 4;
    // The top padding reserves the caption's height plus Gap inside the border, and the title is
    // drawn in that padding.
    Frame1->setStyleSheet(
        QStringLiteral(
            "QGroupBox#Frame1 { border: 1px solid palette(mid); margin-top: 0px; padding-top: "
            "%1px; }"
            "QGroupBox#Frame1::title { subcontrol-origin: padding; subcontrol-position: top left; "
            "left: 6px; top: 2px; }")
            .arg(fontMetrics().height() + Gap));
    // For example, a font height of 13 gives a padding of 17 and puts the label's top at 21.
    int top = fontMetrics().height() + 2 * Gap;
    Label2->move(Label2->x(), top);
    // heightForWidth gives the wrapped height of the rich text at the label's fixed width.
    Label2->resize(Label2->width(), Label2->heightForWidth(Label2->width()));
    // bottom() is the last pixel row the label covers, so +1 is the first free row.
    top = Label2->geometry().bottom() + 1 + Gap;

    // Never smaller than the designed height, so neither option is clipped.
    const int optionHeight =
        std::max({Option1->height(), Option1->sizeHint().height(), Option2->sizeHint().height()});
    for (QRadioButton* option : {Option1, Option2})
        option->setGeometry(option->x(), top, option->width(), optionHeight);
    top += optionHeight + Gap;

    const int firstRow = ButtonPlus2->y();
    // All four buttons move by the same shift, so their two rows keep their spacing. The shift is
    // negative when the measured rows need less height than the design.
    const int shift = top - firstRow;
    for (QWidget* control :
         {static_cast<QWidget*>(ButtonPlus2), static_cast<QWidget*>(Buttonfind),
          static_cast<QWidget*>(ButtonPlus3), static_cast<QWidget*>(ButtonPlus1)})
        control->move(control->x(), control->y() + shift);
    const int frameGrowth =
        std::max(0, ButtonPlus3->geometry().bottom() + 1 + 2 * Gap - Frame1->height());
    Frame1->resize(Frame1->width(), Frame1->height() + frameGrowth);
    grdthis2->move(grdthis2->x(), grdthis2->y() + frameGrowth);
    // The grid moved down by the same growth, so it keeps its size and the window grows under it.
    setFixedSize(width(), height() + frameGrowth);
}

void timemodal::setupGrid() {
    grdthis2->setSelectionKind(platform::vbalGrid::SelectionKind::Cells);
    // Header clicks are switched off, so selection can only change through cell clicks and drags.
    grdthis2->horizontalHeader()->setSectionsClickable(false);
    QPalette colours = grdthis2->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // Marked cells show through a light wash rather than a solid highlight.
    colours.setColor(QPalette::Highlight, QColor(51, 153, 255, 110));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    grdthis2->setPalette(colours);

    grdthis2->setDefaultRowHeight(19);
    defineTimetableColumns(grdthis2, grdthis2->width());
    // One grid row per timetable row, each labelled with its period in the label column. The day
    // cells are left empty for marking.
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        grdthis2->appendRow();
        grdthis2->setCell(row, TimetableLabelColumn, rowlabels::periodLabel(row), Qt::AlignCenter,
                          colourFromBgr(rowlabels::RowLabelColour),
                          colourFromBgr(rowlabels::RowLabelTextColour));
    }
    // Makes eventFilter see the viewport's mouse events before the grid does.
    grdthis2->viewport()->installEventFilter(this);
}

catalog::Query timemodal::buildTimeSlotFilter() const {
    // The lambda reads the selection only when timeSlotFilter calls it, so the marks are taken at
    // the moment of the click.
    return search::timeSlotFilter(
        [this](int row, int column) { return grdthis2->cellSelected(row, column); },
        Option1->isChecked() ? search::TimeSlotJoin::All : search::TimeSlotJoin::Any);
}

void timemodal::Buttonfind_Click() {
    const catalog::Query filter = buildTimeSlotFilter();
    // An empty SQL means no day cell is marked. The empty filter is still handed on so the option
    // follows it, and the picker stays open under the message.
    if (filter.sql.isEmpty()) {
        emit searchRequested(filter);
        platform::show(search::messages::noTimeSlots());
        return;
    }
    // Hidden before the signal, so the search runs with the picker already out of the way.
    hide();
    emit searchRequested(filter);
}

void timemodal::ButtonPlus3_Click() {
    // Emitted even when empty; the receiver then leaves the time-slot option unticked.
    emit filterChosen(buildTimeSlotFilter());
    hide();
}

void timemodal::ButtonPlus2_Click() {
    // Marks are cleared first, then the empty filter is handed on; the picker stays open.
    grdthis2->deselectAll();
    emit filterChosen({});
}

void timemodal::ButtonPlus1_Click() {
    hide();
}

bool timemodal::grdthis2_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x,
                                   int y) {
    // Only Shift, Ctrl and Alt are compared, so other modifier bits cannot stop a Ctrl drag.
    // Ctrl+Shift, though, is left to the grid.
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (button != Qt::LeftButton || held != Qt::ControlModifier)
        return false;
    const auto [row, column] = grdthis2->cellAtPoint(x, y);
    // Only cells at row 1 or later and column 2 or later are marked. A move anywhere else is still
    // consumed.
    if (row > 0 && column > 1)
        grdthis2->setCellSelected(row, column, true);
    // True even when no cell was marked, so the grid never gets a Ctrl drag move.
    return true;
}

void timemodal::preselect(int row, int column) {
    // Positions outside the day cells are ignored, and earlier marks are never cleared here.
    if (isTimetableDayCell(row, column))
        grdthis2->setCellSelected(row, column, true);
}

void timemodal::closeEvent(QCloseEvent* event) {
    // Only the close box reaches this, since hide() sends no close event.
    discarded_ = true;
    QDialog::closeEvent(event);
}

// A Ctrl drag marks the cells passed over and nothing else: the grid's own drag would
// toggle the whole rectangle swept.
bool timemodal::eventFilter(QObject* watched, QEvent* event) {
    // Only moves over the viewport are taken; presses and releases still reach the grid, which
    // does its own click, Ctrl+click and Shift+click selection.
    if (watched == grdthis2->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // Viewport coordinates, as cellAtPoint expects.
        const QPoint at = move->position().toPoint();
        return grdthis2_MouseMove(move->buttons(), move->modifiers(), at.x(), at.y());
    }
    return QDialog::eventFilter(watched, event);
}
