#include "app/ui/timetable_view.h"

#include "platform/ui/control_factories.h"
#include "platform/ui/vbalGrid.h"

#include <QStyle>

TimetableView::TimetableView(QWidget* parent) : QWidget(parent) {
    using namespace controls;
    setObjectName(QStringLiteral("backbox"));
    setGeometry(0, 112, 681, 561);
    grdthis2 = named(new platform::vbalGrid(this), "grdthis2");
    grdthis2->setGeometry(0, 0, 681, 561);
    for (int i = 0; i < BlockCount; ++i) {
        auto* block = new platform::ButtonPlus(this);
        block->setObjectName(QStringLiteral("timecommand1_%1").arg(i));
        block->setGeometry(0, 0, 97, 19);
        block->setWrapAnywhere(true);
        block->hide();
        timecommand1.at(i) = block;
        connect(block, &QPushButton::clicked, this, [this, i] { emit blockClicked(i); });
        connect(block, &platform::ButtonPlus::mouseButton, this,
                [this, i](Qt::MouseButton button) { emit blockMouseButton(i, button); });
    }
    listdown1 = button(this, "listdown1", QString(), QRect(658, 0, 23, 21));
    listdown1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    listup1 = button(this, "listup1", QString(), QRect(658, 0, 23, 21));
    listup1->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    listup1->hide();
}

void TimetableView::hidePreviewBlocks() {
    for (int i = FirstPreviewBlock; i < BlockCount; ++i)
        timecommand1.at(i)->hide();
}
