/*
 * Keeps a message box's buttons on screen when its text is too tall. It finds QMessageBox's own
 * text label by its object name. If the label wants more than a share of the screen's available
 * height, the label is swapped for a fixed-height scroll area that holds it.
 */
#include "platform/ui/message_box_fit.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace platform {

namespace {

// The share of the screen's height the text may take; the rest is for the title bar, the
// icon's margins and the buttons.
constexpr double TextShare = 0.6;

QRect screenArea(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QApplication::primaryScreen();
    // With no screen at all, an 800 by 600 area is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

void fitMessageBoxToScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    const QRect screen = screenArea(box);
    // For example, an available height of 1080 gives 648 pixels of text room.
    const int textRoom = int(screen.height() * TextShare);
    if (label->sizeHint().height() <= textRoom)
        return;
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // replaceWidget returns the layout item that held the label, and that item is deleted; the
    // label lives on inside the scroll area.
    delete box.layout()->replaceWidget(label, scroll);
    scroll->setWidget(label);
    scroll->setFixedHeight(textRoom);
    // The text plus a scroll bar, capped at four fifths of the screen: 1536 pixels on a screen
    // 1920 wide.
    scroll->setMinimumWidth(
        std::min(label->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width(),
                 screen.width() * 4 / 5));
}

} // namespace platform
