#include "app/ui/frmDemo.h"

#include "app/ui/button_pictures.h"
#include "app/ui/control_factories.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/label_fitting.h"
#include "app/ui/list_tabs.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "app/ui/timetable_view.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "search/search_mode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

// The controls as the window is designed, before start-up fits it to the screen. Controls
// inside frames are placed from the design's twips.

namespace {

using namespace controls;

constexpr int WizardPollMs = 100;

const QString FreeSlotsOnly = QStringLiteral("빈 시간대에서만 검색");
const QString FreeSlotsOnlyTip =
    QStringLiteral("현재 시간표에 있는 강의를 제외하고 비어 있는 시간대에서만 강의를 검색합니다.");
const QString WithinResults = QStringLiteral("결과 내");
const QString WithinResultsTip = QStringLiteral("직전에 입력하였던 검색 조건 하에서 재검색합니다.");

} // namespace

void frmDemo::createMenus() {
    mnuFileTOP = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    mnuSugangTOP = menuBar()->addMenu(QStringLiteral("수강편람(&S)"));
    mnuNetTOP = menuBar()->addMenu(QStringLiteral("링크(&N)"));
    mnuHelpTOP = menuBar()->addMenu(QStringLiteral("도움말(&H)"));
    createFileCommands();
    Timer9 = new QTimer(this);
    Timer9->setObjectName(QStringLiteral("Timer9"));
    Timer9->setInterval(WizardPollMs);
    connect(Timer9, &QTimer::timeout, this, &frmDemo::Timer9_Timer);
}

void frmDemo::createListTabs() {
    SSTab1 = new ListTabs(m_canvas);
    SSTab1->setGeometry(0, 0, 680, 113);
    std::array<platform::vbalGrid**, ListTabs::TabCount> lists{&grdThis, &grdthis12, &grdthisi};
    const std::array<const char*, ListTabs::TabCount> names{"grdThis", "grdthis12", "grdthisi"};
    std::array<QCheckBox**, ListTabs::TabCount> freeSlots{&Check3, &Check4, &Check5};
    std::array<QCheckBox**, ListTabs::TabCount> within{&Check7, &Check8, &Check9};
    const std::array<const char*, ListTabs::TabCount> freeNames{"Check3", "Check4", "Check5"};
    const std::array<const char*, ListTabs::TabCount> withinNames{"Check7", "Check8", "Check9"};
    for (int tab = 0; tab < ListTabs::TabCount; ++tab) {
        QWidget* page = SSTab1->page(tab);
        *lists.at(tab) = named(new platform::vbalGrid(page), names.at(tab));
        (*lists.at(tab))->setGeometry(0, tw(360), tw(10200), tw(1335));
        *freeSlots.at(tab) =
            checkBox(page, freeNames.at(tab), FreeSlotsOnly, QRect(368, 3, 126, 18));
        (*freeSlots.at(tab))->setToolTip(FreeSlotsOnlyTip);
        *within.at(tab) = checkBox(page, withinNames.at(tab), WithinResults, QRect(498, 3, 62, 18));
        (*within.at(tab))->setToolTip(WithinResultsTip);
    }
    QWidget* results = SSTab1->page(SearchResultTab);
    ButtonPlus5 =
        button(results, "ButtonPlus5", QStringLiteral("검색 중단"), QRect(562, 1, 78, 22));
    ButtonPlus4 = button(results, "ButtonPlus4", QString(), QRect(644, 1, 32, 22));
    ButtonPlus4->setIcon(buttonpictures::userBlock());
    ButtonPlus4->setToolTip(QStringLiteral("사용자 정의 시간대를 추가합니다."));

    Image2 = tabPicture(QStringLiteral("검색 결과"), true);
    Image3 = tabPicture(QStringLiteral("검색 결과"), false);
    Image4 = tabPicture(QStringLiteral("시간표"), true);
    Image5 = tabPicture(QStringLiteral("시간표"), false);
    Image1 = tabPicture(QStringLiteral("관심 강의"), true);
    Image6 = tabPicture(QStringLiteral("관심 강의"), false);
    SSTab1->setTabPicture(SearchResultTab, Image2);
    SSTab1->setTabPicture(TimetableTab, Image5);
    SSTab1->setTabPicture(FavouritesTab, Image6);
    connect(SSTab1, &ListTabs::tabClicked, this, &frmDemo::SSTab1_Click);
    connect(grdThis, &platform::vbalGrid::selectionChange, this, &frmDemo::grdThis_SelectionChange);
    connect(grdthis12, &platform::vbalGrid::selectionChange, this,
            &frmDemo::grdthis12_SelectionChange);
    connect(grdthisi, &platform::vbalGrid::selectionChange, this,
            &frmDemo::grdthisi_SelectionChange);
}

void frmDemo::createTimetable() {
    backbox = new TimetableView(m_canvas);
    connect(backbox->listdown1, &QPushButton::clicked, this, &frmDemo::listdown1_Click);
    connect(backbox->listup1, &QPushButton::clicked, this, &frmDemo::listup1_Click);

    Scrollbar = named(new QScrollBar(Qt::Vertical, m_canvas), "Scrollbar");
    Scrollbar->setRange(0, 2);
    Scrollbar->setPageStep(1);
    Scrollbar->setGeometry(904, 0, 17, 665);
    Scrollbar->hide();
}

void frmDemo::createOptions() {
    fraOptions = named(new QFrame(m_canvas), "fraOptions");
    fraOptions->setGeometry(688, 0, 225, 750);
    createSearchPanel();
    createDetailPanel();
    FramePlus2 = named(new QGroupBox(fraOptions), "FramePlus2");
    FramePlus2->setGeometry(tw(120), tw(5400), tw(3135), tw(1575));
    createOptionFrame();
    ButtonPlus1 = button(fraOptions, "ButtonPlus1", QStringLiteral("정보"),
                         QRect(tw(2160), tw(4800), tw(975), tw(375)));
    ad1 = button(fraOptions, "ad1", QString(), QRect(tw(120), tw(10560), tw(3135), tw(600)));
}

void frmDemo::createSearchPanel() {
    searchPanel = new SearchPanelView(fraOptions);
}

void frmDemo::createDetailPanel() {
    FramePlus1 = new DetailPanelView(fraOptions);
    connect(FramePlus1, &DetailPanelView::keepFavouriteClicked, this, &frmDemo::ButtonPlus7_Click);
    connect(FramePlus1, &DetailPanelView::dropFavouriteClicked, this, &frmDemo::ButtonPlus8_Click);
}

void frmDemo::createOptionFrame() {
    FramePlus4 =
        named(new QGroupBox(QStringLiteral("수강편람 조건 설정"), fraOptions), "FramePlus4");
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
    connect(ButtonPlus10, &QPushButton::clicked, this, &frmDemo::ButtonPlus10_Click);
}

void frmDemo::createStatusStrip() {
    picStatus = new StatusStrip(centralWidget());
    vbBar1 = picStatus->bar();
}
