/*
 * Builds the DIRAD OZAV dialog: sixteen check boxes in groups for days, hours, categories and
 * credits, with reset, confirm and cancel buttons. Confirming reads the boxes in Check-number
 * order into SmartLifeBoxes, turns them into a filter with smartLifeFilter, emits that filter with
 * whether any box is ticked, and hides the dialog. Cancel only hides the dialog. Closing through
 * the window's close button marks it discarded and emits discardedByUser.
 */
#include "search/ui/smartlife.h"

#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

smartlife::smartlife() {
    using controls::named;
    setObjectName(QStringLiteral("smartlife"));
    setWindowTitle(QStringLiteral("Tavelor - DIRAD OZAV!"));
    // Only a title, a system menu and a close button are requested; no minimize or maximize
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    auto* Check1 = named(new QCheckBox(QStringLiteral("월요일")), "Check1");
    auto* Check2 = named(new QCheckBox(QStringLiteral("화요일")), "Check2");
    auto* Check3 = named(new QCheckBox(QStringLiteral("수요일")), "Check3");
    auto* Check4 = named(new QCheckBox(QStringLiteral("목요일")), "Check4");
    auto* Check5 = named(new QCheckBox(QStringLiteral("금요일")), "Check5");
    auto* Check6 = named(new QCheckBox(QStringLiteral("토요일")), "Check6");
    auto* Check7 = named(new QCheckBox(QStringLiteral("오전 11시 이전")), "Check7");
    auto* Check8 = named(new QCheckBox(QStringLiteral("오후 4시 이후")), "Check8");
    auto* Check9 = named(new QCheckBox(QStringLiteral("오후 12시 ~ 1시")), "Check9");
    auto* Check10 = named(new QCheckBox(QStringLiteral("오후 1시 ~ 2시")), "Check10");
    auto* Check11 = named(new QCheckBox(QStringLiteral("공학 제외")), "Check11");
    auto* Check12 = named(new QCheckBox(QStringLiteral("비공학 제외")), "Check12");
    // Check14 is the 1-credit box and Check13 the 2-credit box; smartLifeFilter reads them the
    // same way.
    auto* Check14 = named(new QCheckBox(QStringLiteral("1학점")), "Check14");
    auto* Check13 = named(new QCheckBox(QStringLiteral("2학점")), "Check13");
    auto* Check15 = named(new QCheckBox(QStringLiteral("3학점")), "Check15");
    auto* Check16 = named(new QCheckBox(QStringLiteral("4학점 이상")), "Check16");
    // boxes_ is in Check-number order, not on-screen order, because ticked() copies it position by
    // position and entry k - 1 must be Check k. Swapping Check13 and Check14 here would swap the
    // 1-credit and 2-credit conditions.
    boxes_ = {Check1, Check2,  Check3,  Check4,  Check5,  Check6,  Check7,  Check8,
              Check9, Check10, Check11, Check12, Check13, Check14, Check15, Check16};

    auto* FramePlus2 =
        named(new QGroupBox(QStringLiteral("선택한 요일들에 있는 강의는 검색하지 않습니다")),
              "FramePlus2");
    auto* days = new QHBoxLayout(FramePlus2);
    for (QCheckBox* day : {Check1, Check2, Check3, Check4, Check5, Check6})
        days->addWidget(day);

    auto* FramePlus3 =
        named(new QGroupBox(QStringLiteral("선택한 시간대에 있는 강의는 검색하지 않습니다")),
              "FramePlus3");
    auto* Label1 = named(new QLabel(QStringLiteral(" 아침 및 저녁 시간 비우기")), "Label1");
    auto* Label2 = named(new QLabel(QStringLiteral(" 점심 식사 시간 비우기")), "Label2");
    auto* hours = new QGridLayout(FramePlus3);
    hours->addWidget(Label1, 0, 0);
    hours->addWidget(Check7, 0, 1);
    hours->addWidget(Check8, 0, 2);
    hours->addWidget(Label2, 1, 0);
    hours->addWidget(Check9, 1, 1);
    hours->addWidget(Check10, 1, 2);

    auto* FramePlus4 =
        named(new QGroupBox(QStringLiteral("선택한 수강구분에 해당되는 강의는 검색하지 않습니다")),
              "FramePlus4");
    auto* Label3 = named(new QLabel(QStringLiteral(" 수강구분 제외")), "Label3");
    auto* categories = new QHBoxLayout(FramePlus4);
    categories->addWidget(Label3);
    categories->addWidget(Check11);
    categories->addWidget(Check12);
    categories->addStretch();

    auto* FramePlus5 = named(
        new QGroupBox(QStringLiteral("선택한 학점에 해당되는 강의만 검색합니다")), "FramePlus5");
    auto* credits = new QHBoxLayout(FramePlus5);
    // On screen the credit boxes read 1, 2, 3, then 4 and more.
    for (QCheckBox* credit : {Check14, Check13, Check15, Check16})
        credits->addWidget(credit);
    credits->addStretch();

    auto* FramePlus1 = named(new QGroupBox(QStringLiteral("DIRAD OZAV! 조건 설정")), "FramePlus1");
    auto* Label4 =
        named(new QLabel(QStringLiteral(" Tavelor DIRAD OZAV! 검색 조건을 설정함으로써 사용자가 "
                                        "학교에서 원하는 생활 시간대를 맞춘 시간표를 조금 더 "
                                        "편리하게 작성하실 수 있습니다. 조건은 복수 선택이 "
                                        "가능합니다.")),
              "Label4");
    Label4->setWordWrap(true);
    auto* conditions = new QVBoxLayout(FramePlus1);
    conditions->addWidget(Label4);
    for (QGroupBox* group : {FramePlus2, FramePlus3, FramePlus4, FramePlus5})
        conditions->addWidget(group);

    auto* ButtonPlus1 = named(new platform::ButtonPlus(QStringLiteral("초기화")), "ButtonPlus1");
    ButtonPlus1->setToolTip(QStringLiteral(
        "창의 가장 오른쪽 위에 있는 닫기 아이콘을 누르시면 초기화와 함께 창이 닫힙니다."));
    auto* ButtonPlus2 = named(new platform::ButtonPlus(QStringLiteral("확인")), "ButtonPlus2");
    auto* ButtonPlus3 = named(new platform::ButtonPlus(QStringLiteral("취소")), "ButtonPlus3");
    auto* buttons = new QHBoxLayout;
    for (platform::ButtonPlus* b : {ButtonPlus1, ButtonPlus2, ButtonPlus3}) {
        // With autoDefault off, a focused button does not become the default that Enter would
        // press.
        b->setAutoDefault(false);
        b->setMinimumSize(88, 25);
    }
    buttons->addWidget(ButtonPlus1);
    buttons->addStretch();
    buttons->addWidget(ButtonPlus2);
    buttons->addWidget(ButtonPlus3);

    auto* page = new QVBoxLayout(this);
    page->addWidget(FramePlus1);
    page->addLayout(buttons);
    // The dialog is held at its layout's size hint, so it cannot be resized.
    page->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonPlus2, &QPushButton::clicked, this, &smartlife::ButtonPlus2_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &smartlife::ButtonPlus3_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &smartlife::ButtonPlus1_Click);
    // At most one of the two categories is left out.
    connect(Check11, &QCheckBox::toggled, Check12,
            [Check12](bool on) { Check12->setEnabled(!on); });
    connect(Check12, &QCheckBox::toggled, Check11,
            [Check11](bool on) { Check11->setEnabled(!on); });
}

search::SmartLifeBoxes smartlife::ticked() const {
    // Value-initialised, so every entry starts false before the copy.
    search::SmartLifeBoxes ticked{};
    // Each box's state lands in the same position, so with only Check16 ticked, only entry 15 is
    // true.
    std::transform(boxes_.begin(), boxes_.end(), ticked.begin(),
                   [](const QCheckBox* b) { return b->isChecked(); });
    return ticked;
}

void smartlife::ButtonPlus2_Click() {
    const search::SmartLifeBoxes boxesTicked = ticked();
    // The second argument is true when at least one of the sixteen boxes is ticked.
    emit filterChosen(search::smartLifeFilter(boxesTicked),
                      std::find(boxesTicked.begin(), boxesTicked.end(), true) != boxesTicked.end());
    // Hidden rather than closed, so closeEvent does not run and the ticks stay for the next
    // showing.
    hide();
}

void smartlife::ButtonPlus3_Click() {
    // Nothing is emitted, so the filter from the last confirm stays in force, while the boxes keep
    // whatever was ticked since.
    hide();
}

void smartlife::ButtonPlus1_Click() {
    // Only unticks the boxes; no filter is emitted until confirm. Unticking Check11 or Check12
    // re-enables the other through the toggled connections.
    for (QCheckBox* b : boxes_)
        b->setChecked(false);
}

void smartlife::closeEvent(QCloseEvent* event) {
    // Reached only through the window's own close; the buttons hide the dialog and never come
    // here.
    discarded_ = true;
    emit discardedByUser();
    QDialog::closeEvent(event);
}
