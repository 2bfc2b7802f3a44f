#include "app/ui/search_panel_view.h"

#include "app/ui/button_pictures.h"
#include "app/ui/control_factories.h"
#include "app/ui/label_fitting.h"
#include "search/search_mode.h"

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
