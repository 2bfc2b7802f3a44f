/*
 * Builds the print preview dialog: an options panel above an 801 × 960 page holding a title label,
 * four hidden grid pictures (colour or grey, five or six days) and one hidden cell button per
 * course block. Form_Load copies each visible block's place, caption, colour and tool tip into its
 * cell, then calls showPageBackground. The panel and the page scroll together through three
 * scroll-bar positions, which the mouse wheel steps through from any control.
 */
#include "documents/ui/Printerform.h"

#include "common/colours.h"
#include "common/wheel_turns.h"
#include "documents/print_grid_picture.h"
#include "documents/print_texts.h"
#include "documents/ui/print_faces.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

// The window, its page and the cells copied from the course blocks, and scrolling the page.
// Options, styles and output live in Printerform_*.cpp.

namespace {

constexpr int ClientWidth = 841;
constexpr int ClientHeight = 560;
constexpr int PageLeft = 16;
constexpr int PanelTop = 8;
constexpr int PageTop = 144;
// Positions 0 to 2 move the panel and the page up by 0, 280 or 560 pixels. At 2 the page's bottom
// is 144 − 560 + 960 = 544, inside the 560-pixel client.
constexpr int ScrollStep = 280;
constexpr int LastScrollPosition = 2;

constexpr qreal CellPointSize = 11.25;
const QColor CellText(0x40, 0x40, 0x40);

using controls::named;

// A button whose pressed look only the program sets; a click leaves it as it is.
class LatchButton final : public platform::ButtonPlus {
public:
    using ButtonPlus::ButtonPlus;

protected:
    // Doing nothing here stops the toggle that a click would otherwise make on a checkable button,
    // so only setChecked changes it.
    void nextCheckState() override {}
};

// A button of the options panel, with its tool tip; a latched one keeps the look the program
// gives it.
platform::ButtonPlus* button(QWidget* parent, const char* name, const QString& caption,
                             const QString& tip, QRect at, bool latched = false) {
    platform::ButtonPlus* b =
        latched ? named(new LatchButton(caption, parent), name, at)
                : controls::dialogButton(parent, QString::fromLatin1(name), caption, at);
    b->setToolTip(tip);
    b->setCheckable(latched);
    // With autoDefault off, no panel button becomes the default button that Enter would press
    // while it has focus.
    b->setAutoDefault(false);
    return b;
}

// Painted rather than held as an image, so that a printout keeps its labels as text.
class GridPicture final : public QWidget {
public:
    GridPicture(QWidget* page, bool colour, bool fiveDays)
        : QWidget(page), colour_(colour), fiveDays_(fiveDays) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        printpage::paintGrid(painter, colour_, fiveDays_);
    }

private:
    bool colour_;
    bool fiveDays_;
};

QWidget* picture(QWidget* page, const char* name, bool colour, bool fiveDays) {
    QWidget* grid = named(new GridPicture(page, colour, fiveDays), name,
                          QRect(printpage::GridLeft, printpage::GridTop, printpage::GridWidth,
                                printpage::GridHeight));
    grid->hide();
    return grid;
}

} // namespace

Printerform::Printerform(const timetable::TimetableState& timetable, const QString& title,
                         QWidget* parent)
    : QDialog(parent), blocks_(timetable.blocks), timetableList_(timetable.listRows()) {
    printpage::installKoreanFaces();
    setObjectName(QStringLiteral("Printerform"));
    setWindowTitle(printtexts::WindowCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    createPage();
    createOptionsPanel();
    // The scroll bar belongs to the dialog, not to the moving panel or page, so it stays in place
    // while they scroll.
    ScrollbarPlus1 = named(new QScrollBar(Qt::Vertical, this), "ScrollbarPlus1",
                           QRect(824, 0, 17, ClientHeight));
    ScrollbarPlus1->setRange(0, LastScrollPosition);
    ScrollbarPlus1->setPageStep(1);
    // Must run after every control exists, since it installs the event filter only on the children
    // present at that moment.
    connectControls();
    Form_Load(title);
}

void Printerform::createOptionsPanel() {
    frame1 = named(new QGroupBox(QStringLiteral("시간표 출력 설정"), this), "frame1",
                   QRect(PageLeft, PanelTop, printpage::PageWidth, 121));
    QFont heading(QStringLiteral("Tahoma"));
    heading.setPointSizeF(8.25);
    heading.setBold(true);
    frame1->setFont(heading);
    QWidget* f = frame1;
    const QFont plain = QApplication::font();

    // Form_Load disables Check1 when any cell lands in the Saturday column.
    Check1 = controls::checkBox(
        f, "Check1",
        QStringLiteral("토요일에 수업이 없을 때, 토요일을 시간표에 출력하지 않습니다."),
        QRect(16, 64, 513, 17));
    Check2 =
        controls::checkBox(f, "Check2", QStringLiteral("강좌의 학수번호 등을 함께 표시합니다."),
                           QRect(16, 80, 425, 17));
    Check4 = controls::checkBox(f, "Check4", QStringLiteral("강좌의 담당교수명을 함께 표시합니다."),
                                QRect(16, 96, 257, 17));
    Check3 = controls::checkBox(f, "Check3", QStringLiteral("시간표 제목을 출력하지 않습니다."),
                                QRect(400, 96, 225, 17));

    // The colour and black-and-white buttons are latched, as is the bold button, so their pressed
    // look changes only when code sets it.
    buttoncolor = button(f, "buttoncolor", QStringLiteral("컬러 모드"),
                         QStringLiteral("컬러 인쇄를 위해 시간표 셀을 컬러 모드로 합니다."),
                         QRect(16, 32, 121, 25), true);
    Buttonblack = button(f, "Buttonblack", QStringLiteral("흑백 모드"),
                         QStringLiteral("흑백 인쇄를 위해 시간표 셀을 흑백 모드로 합니다."),
                         QRect(152, 32, 121, 25), true);
    const QString scaleTip = QStringLiteral("배율 설정은 프린터 출력에만 적용됩니다.");
    Label2 = named(new QLabel(QStringLiteral("프린터"), f), "Label2", QRect(280, 39, 41, 17));
    Label2->setToolTip(scaleTip);
    Combo1 = named(new QComboBox(f), "Combo1", QRect(320, 32, 65, 23));
    QFont gulim(QStringLiteral("굴림"));
    gulim.setPointSizeF(11.25);
    Combo1->setFont(gulim);
    Combo1->setToolTip(scaleTip);
    // Starts by naming 돋움, since the cells begin in 맑은 고딕 (cellFont_ in createPage).
    ButtonPlus1 = button(f, "ButtonPlus1", printtexts::ToDotum,
                         QStringLiteral("강좌 셀들의 폰트를 변경합니다."), QRect(400, 32, 153, 25));
    ButtonPlus3 = button(f, "ButtonPlus3", QStringLiteral("직접 설정"),
                         QStringLiteral("강의 셀들에 사용할 글씨체를 직접 선택합니다."),
                         QRect(520, 64, 76, 17));
    fontup = button(f, "fontup", QString(), QStringLiteral("강좌 셀의 글자 크기를 키웁니다."),
                    QRect(552, 29, 24, 17));
    fontup->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    fontdown = button(f, "fontdown", QString(), QStringLiteral("강좌 셀의 글자 크기를 줄입니다."),
                      QRect(552, 44, 24, 17));
    fontdown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ButtonPlus2 =
        button(f, "ButtonPlus2", QStringLiteral("B"),
               QStringLiteral("강좌 셀의 글자를 굵게 합니다."), QRect(576, 35, 20, 17), true);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    ButtonPlus2->setFont(bold);
    Buttonprint =
        button(f, "Buttonprint", QStringLiteral("프린트하기"),
               QStringLiteral("현재 시간표를 프린터로 출력합니다."), QRect(672, 32, 113, 41));
    buttoncap =
        button(f, "buttoncap", QStringLiteral("파일로 저장"),
               QStringLiteral("현재 시간표를 그림 파일로 저장합니다."), QRect(672, 80, 113, 25));
    // Only the frame's own caption is in the heading font.
    for (QWidget* control : f->findChildren<QWidget*>()) {
        // ButtonPlus2 and Combo1 keep the Arial bold and 굴림 faces set above; every other child,
        // Label2 included, gets the application font.
        if (control != ButtonPlus2 && control != Combo1)
            control->setFont(plain);
    }
}

void Printerform::createPage() {
    frame2 = named(new QWidget(this), "frame2",
                   QRect(PageLeft, PageTop, printpage::PageWidth, printpage::PageHeight));
    // The page takes the application palette rather than the dialog's white one; Label1 is then
    // given white explicitly.
    QPalette system = QApplication::palette();
    frame2->setPalette(system);
    frame2->setAutoFillBackground(true);

    Label1 = named(new QLabel(frame2), "Label1", QRect(0, 8, printpage::PageWidth, 41));
    Label1->setAlignment(Qt::AlignCenter);
    QFont titleFont(printtexts::Malgun);
    titleFont.setPointSizeF(20.25);
    Label1->setFont(titleFont);
    QPalette white = system;
    white.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(white);
    Label1->setAutoFillBackground(true);

    // The four pictures share one rectangle: black grids have grey headings and color grids green
    // ones, and 5 or 6 is the day count.
    black5 = picture(frame2, "black5", false, true);
    black6 = picture(frame2, "black6", false, false);
    color5 = picture(frame2, "color5", true, true);
    color6 = picture(frame2, "color6", true, false);

    cellFont_ = QFont(printtexts::Malgun);
    cellFont_.setPointSizeF(CellPointSize);
    // One cell per course block, each at the design rect, white and hidden; Form_Load moves and
    // shows only the cells whose block is visible.
    for (int i = 0; i < CellCount; ++i) {
        auto* cell = named(new platform::ButtonPlus(frame2),
                           QStringLiteral("timecommand1_%1").arg(i), printpage::DesignCellRect);
        cell->setFaceColor(0xFFFFFF);
        cell->setTextColor(CellText);
        cell->setWrapAnywhere(true);
        // NoFocus stops clicks and Tab from putting keyboard focus on the cells.
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setFont(cellFont_);
        cell->hide();
        timecommand1.at(i) = cell;
    }
}

void Printerform::connectControls() {
    connect(ScrollbarPlus1, &QScrollBar::valueChanged, this, &Printerform::ScrollbarPlus1_Change);
    connect(Check1, &QCheckBox::toggled, this, &Printerform::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Printerform::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &Printerform::Check3_Click);
    connect(Check4, &QCheckBox::toggled, this, &Printerform::Check4_Click);
    connect(Buttonblack, &QPushButton::clicked, this, &Printerform::Buttonblack_Click);
    connect(buttoncolor, &QPushButton::clicked, this, &Printerform::buttoncolor_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &Printerform::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &Printerform::ButtonPlus2_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &Printerform::ButtonPlus3_Click);
    connect(fontdown, &QPushButton::clicked, this, &Printerform::fontdown_Click);
    connect(fontup, &QPushButton::clicked, this, &Printerform::fontup_Click);
    connect(buttoncap, &QPushButton::clicked, this, &Printerform::buttoncap_Click);
    connect(Buttonprint, &QPushButton::clicked, this, &Printerform::Buttonprint_Click);
    // The filter is on the dialog and on every child present now, so a wheel turn over any control
    // reaches eventFilter first; a widget created later gets no filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Cell i takes the place, caption, colour and tool tip of course block i; a Saturday cell
// takes the five-day page away.
void Printerform::Form_Load(const QString& title) {
    Combo1->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")});
    Combo1->setCurrentIndex(0);
    Label1->setText(title);
    for (int i = 0; i < CellCount; ++i) {
        const timetable::CourseBlock& block = blocks_.at(i);
        // A hidden block leaves its cell hidden and its sixDayPlaces_ entry as it was.
        if (!block.visible)
            continue;
        sixDayPlaces_.at(i) = printpage::previewCellRect(block.rect);
        // A six-day left of 649, the Saturday column (100 × 7 − 51), disables the option to leave
        // Saturday out; nothing here enables it again.
        if (sixDayPlaces_.at(i).left() == printpage::SaturdayCellLeft)
            Check1->setEnabled(false);
        timecommand1.at(i)->setGeometry(sixDayPlaces_.at(i));
        timecommand1.at(i)->setCaption(block.caption);
        timecommand1.at(i)->setFaceColor(block.colour);
        timecommand1.at(i)->setToolTip(block.toolTip);
        timecommand1.at(i)->show();
    }
    // setChecked does not emit clicked, so colour mode shows as pressed without running
    // buttoncolor_Click.
    buttoncolor->setChecked(true);
    showPageBackground();
}

void Printerform::ScrollbarPlus1_Change(int position) {
    // Values outside 0–2 are ignored. Setting the value it already has emits no second
    // valueChanged, so the setValue below does not call this slot again.
    if (position < 0 || position > LastScrollPosition)
        return;
    ScrollbarPlus1->setValue(position);
    // Panel and page move by the same 280 pixels per position: at position 1 the panel's top is 8
    // − 280 = −272 and the page's 144 − 280 = −136.
    frame1->move(PageLeft, PanelTop - ScrollStep * position);
    frame2->move(PageLeft, PageTop - ScrollStep * position);
}

void Printerform::scrollup() {
    // Goes through setValue, so the move itself happens in ScrollbarPlus1_Change through
    // valueChanged.
    if (ScrollbarPlus1->value() > 0)
        ScrollbarPlus1->setValue(ScrollbarPlus1->value() - 1);
}

void Printerform::scrolldown() {
    if (ScrollbarPlus1->value() < LastScrollPosition)
        ScrollbarPlus1->setValue(ScrollbarPlus1->value() + 1);
}

// The wheel moves the page, not a control under the pointer (the scale list would change its
// entry, the scroll bar would jump by more than one position): a whole notch up or down one
// position, a sideways turn nothing.
bool Printerform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QDialog::eventFilter(watched, event);
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    // Returning true swallows the event, so a sideways turn reaches no control either.
    if (!WheelTurns::vertical(turn))
        return true;
    // A negative notch from wheel_.add steps the page up and a positive one steps it down; zero
    // moves nothing but the event is still consumed.
    const int notch = wheel_.add(turn.y());
    if (notch < 0)
        scrollup();
    else if (notch > 0)
        scrolldown();
    return true;
}

namespace printpage {

void showPrintPreview(const timetable::TimetableState& timetable, const QString& title,
                      QWidget* parent) {
    // The dialog lives on the stack, and exec blocks until it closes, so the preview is modal and
    // is destroyed when this returns.
    Printerform preview(timetable, title, parent);
    preview.exec();
}

} // namespace printpage
