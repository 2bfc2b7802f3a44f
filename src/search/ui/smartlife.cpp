#include "search/ui/smartlife.h"

#include "platform/ui/ButtonPlus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QCheckBox* box(const char* name, const QString& caption) {
    auto* b = new QCheckBox(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox* frame(const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

platform::ButtonPlus* button(const char* name, const QString& caption) {
    auto* b = new platform::ButtonPlus(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumSize(88, 25);
    return b;
}

} // namespace

smartlife::smartlife() {
    setObjectName(QStringLiteral("smartlife"));
    setWindowTitle(QStringLiteral("Tavelor - DIRAD OZAV!"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    Check1 = box("Check1", QStringLiteral("월요일"));
    Check2 = box("Check2", QStringLiteral("화요일"));
    Check3 = box("Check3", QStringLiteral("수요일"));
    Check4 = box("Check4", QStringLiteral("목요일"));
    Check5 = box("Check5", QStringLiteral("금요일"));
    Check6 = box("Check6", QStringLiteral("토요일"));
    Check7 = box("Check7", QStringLiteral("오전 11시 이전"));
    Check8 = box("Check8", QStringLiteral("오후 4시 이후"));
    Check9 = box("Check9", QStringLiteral("오후 12시 ~ 1시"));
    Check10 = box("Check10", QStringLiteral("오후 1시 ~ 2시"));
    Check11 = box("Check11", QStringLiteral("공학 제외"));
    Check12 = box("Check12", QStringLiteral("비공학 제외"));
    Check14 = box("Check14", QStringLiteral("1학점"));
    Check13 = box("Check13", QStringLiteral("2학점"));
    Check15 = box("Check15", QStringLiteral("3학점"));
    Check16 = box("Check16", QStringLiteral("4학점 이상"));

    FramePlus2 =
        frame("FramePlus2", QStringLiteral("선택한 요일들에 있는 강의는 검색하지 않습니다"));
    auto* days = new QHBoxLayout(FramePlus2);
    for (QCheckBox* day : {Check1, Check2, Check3, Check4, Check5, Check6})
        days->addWidget(day);

    FramePlus3 =
        frame("FramePlus3", QStringLiteral("선택한 시간대에 있는 강의는 검색하지 않습니다"));
    Label1 = label("Label1", QStringLiteral(" 아침 및 저녁 시간 비우기"));
    Label2 = label("Label2", QStringLiteral(" 점심 식사 시간 비우기"));
    auto* hours = new QGridLayout(FramePlus3);
    hours->addWidget(Label1, 0, 0);
    hours->addWidget(Check7, 0, 1);
    hours->addWidget(Check8, 0, 2);
    hours->addWidget(Label2, 1, 0);
    hours->addWidget(Check9, 1, 1);
    hours->addWidget(Check10, 1, 2);

    FramePlus4 =
        frame("FramePlus4", QStringLiteral("선택한 수강구분에 해당되는 강의는 검색하지 않습니다"));
    Label3 = label("Label3", QStringLiteral(" 수강구분 제외"));
    auto* categories = new QHBoxLayout(FramePlus4);
    categories->addWidget(Label3);
    categories->addWidget(Check11);
    categories->addWidget(Check12);
    categories->addStretch();

    FramePlus5 = frame("FramePlus5", QStringLiteral("선택한 학점에 해당되는 강의만 검색합니다"));
    auto* credits = new QHBoxLayout(FramePlus5);
    for (QCheckBox* credit : {Check14, Check13, Check15, Check16})
        credits->addWidget(credit);
    credits->addStretch();

    FramePlus1 = frame("FramePlus1", QStringLiteral("DIRAD OZAV! 조건 설정"));
    Label4 =
        label("Label4", QStringLiteral(" Tavelor DIRAD OZAV! 검색 조건을 설정함으로써 사용자가 "
                                       "학교에서 원하는 생활 시간대를 맞춘 시간표를 조금 더 "
                                       "편리하게 작성하실 수 있습니다. 조건은 복수 선택이 "
                                       "가능합니다."));
    Label4->setWordWrap(true);
    auto* conditions = new QVBoxLayout(FramePlus1);
    conditions->addWidget(Label4);
    for (QGroupBox* group : {FramePlus2, FramePlus3, FramePlus4, FramePlus5})
        conditions->addWidget(group);

    ButtonPlus1 = button("ButtonPlus1", QStringLiteral("초기화"));
    ButtonPlus1->setToolTip(QStringLiteral(
        "창의 가장 오른쪽 위에 있는 닫기 아이콘을 누르시면 초기화와 함께 창이 닫힙니다."));
    ButtonPlus2 = button("ButtonPlus2", QStringLiteral("확인"));
    ButtonPlus3 = button("ButtonPlus3", QStringLiteral("취소"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonPlus1);
    buttons->addStretch();
    buttons->addWidget(ButtonPlus2);
    buttons->addWidget(ButtonPlus3);

    auto* page = new QVBoxLayout(this);
    page->addWidget(FramePlus1);
    page->addLayout(buttons);
    page->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonPlus2, &QPushButton::clicked, this, &smartlife::ButtonPlus2_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &smartlife::ButtonPlus3_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &smartlife::ButtonPlus1_Click);
    // At most one of the two categories is left out.
    connect(Check11, &QCheckBox::toggled, Check12, [this](bool on) { Check12->setEnabled(!on); });
    connect(Check12, &QCheckBox::toggled, Check11, [this](bool on) { Check11->setEnabled(!on); });
}

std::array<QCheckBox*, 16> smartlife::boxes() const {
    return {Check1, Check2,  Check3,  Check4,  Check5,  Check6,  Check7,  Check8,
            Check9, Check10, Check11, Check12, Check13, Check14, Check15, Check16};
}

search::SmartLifeBoxes smartlife::ticked() const {
    search::SmartLifeBoxes ticked{};
    const std::array<QCheckBox*, 16> all = boxes();
    std::transform(all.begin(), all.end(), ticked.begin(),
                   [](const QCheckBox* b) { return b->isChecked(); });
    return ticked;
}

void smartlife::ButtonPlus2_Click() {
    const search::SmartLifeBoxes boxesTicked = ticked();
    emit filterChosen(search::smartLifeFilter(boxesTicked),
                      std::find(boxesTicked.begin(), boxesTicked.end(), true) != boxesTicked.end());
    hide();
}

void smartlife::ButtonPlus3_Click() {
    hide();
}

void smartlife::ButtonPlus1_Click() {
    for (QCheckBox* b : boxes())
        b->setChecked(false);
}

void smartlife::closeEvent(QCloseEvent* event) {
    discarded_ = true;
    emit discardedByUser();
    QDialog::closeEvent(event);
}
