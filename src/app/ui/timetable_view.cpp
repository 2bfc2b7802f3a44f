#include "app/ui/timetable_view.h"

#include "platform/ui/control_factories.h"
#include "platform/ui/vbalGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyle>

namespace {

// Gives a button the style's arrow when it is first shown. The style asks the icon theme,
// whose first look-up reads the theme's whole index; the list buttons are hidden at start
// on most screens, so start-up need not pay for that.
class ArrowOnShow : public QObject {
public:
    ArrowOnShow(QAbstractButton* button, QStyle::StandardPixmap arrow)
        : QObject(button), arrow_(arrow) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QAbstractButton*>(watched);
            button->removeEventFilter(this);
            button->setIcon(button->style()->standardIcon(arrow_));
            deleteLater();
        }
        return false;
    }

private:
    QStyle::StandardPixmap arrow_;
};

} // namespace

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
    new ArrowOnShow(listdown1, QStyle::SP_ArrowDown);
    listup1 = button(this, "listup1", QString(), QRect(658, 0, 23, 21));
    new ArrowOnShow(listup1, QStyle::SP_ArrowUp);
    listup1->hide();
}

void TimetableView::hidePreviewBlocks() {
    for (int i = FirstPreviewBlock; i < BlockCount; ++i)
        timecommand1.at(i)->hide();
}
