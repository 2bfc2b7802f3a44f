#include "app/ui/search_panel_view.h"

#include "app/ui/button_pictures.h"
#include "app/ui/label_fitting.h"
#include "platform/ui/control_factories.h"
#include "search/search_mode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

SearchPanelView::SearchPanelView(QWidget* parent) : QWidget(parent) {
    using namespace controls;
    setObjectName(QStringLiteral("searchPanel"));
    // Its controls keep the design's places on the right-hand column.
    setGeometry(0, 0, 225, 84);
    Label1 = label(this, "Label1", QString(), QRect(8, 2, 209, 48));
    Label1->setWordWrap(true);
    setTextFittingLabel(Label1, search::searchModePrompt(search::SearchMode::CourseName));
    Area = named(new QLineEdit(this), "Area");
    Area->setGeometry(8, 56, 168, 24);
    combo = button(this, "combo", QString(), QRect(180, 55, 37, 26));
    combo->setIcon(buttonpictures::search());
    combo->setToolTip(QStringLiteral("검색 및 검색 옵션 설정을 합니다."));

    connect(combo, &QPushButton::clicked, this, &SearchPanelView::searchRequested);
    connect(combo, &platform::ButtonPlus::menuItemClick, this, &SearchPanelView::modeItemChosen);
    connect(Area, &QLineEdit::returnPressed, this, &SearchPanelView::searchRequested);
}

void SearchPanelView::createOptionFrame() {
    using namespace controls;
    FramePlus4 =
        named(new QGroupBox(QStringLiteral("수강편람 조건 설정"), parentWidget()), "FramePlus4");
    FramePlus4->setGeometry(tw(120), tw(7080), tw(3135), tw(3355));
    QWidget* f = FramePlus4;
    Combo1 = named(new QComboBox(f), "Combo1");
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral("검색어 입력 / 영역 선택"));
    Combo1->setGeometry(8, 22, 193, 24);
    Check1 = checkBox(f, "Check1", QStringLiteral("위 영역에서 검색하기"), QRect(8, 50, 193, 18));
    ButtonPlus2 =
        button(f, "ButtonPlus2", QStringLiteral("위 영역의 강좌 목록 보기"), QRect(8, 72, 193, 25));
    Check2 =
        checkBox(f, "Check2", QStringLiteral("선택된 시간대에서 검색하기"), QRect(8, 106, 193, 18));
    Check6 =
        checkBox(f, "Check6", QStringLiteral("DIRAD OZAV! 지정 조건 사용"), QRect(8, 128, 193, 18));
    ButtonPlus9 =
        button(f, "ButtonPlus9", QStringLiteral("DIRAD OZAV! 조건 설정"), QRect(8, 150, 193, 25));
    ButtonPlus10 = button(f, "ButtonPlus10", QStringLiteral("찾기"), QRect(161, 50, 40, 18));
    ButtonPlus10->setToolTip(QStringLiteral("수강편람 영역 직접 찾기"));
    ButtonPlus3 =
        button(f, "ButtonPlus3", QStringLiteral("특정 시간대 선택 검색"), QRect(8, 180, 193, 25));
}
