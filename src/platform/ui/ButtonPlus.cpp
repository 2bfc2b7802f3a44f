#include "platform/ui/ButtonPlus.h"

#include "common/block_caption_fit.h"
#include "common/colours.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform {

namespace {

// Text drawing breaks lines only at "\n".
QString withLineFeeds(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// QPushButton reads "&" as a shortcut mark.
QString shownText(const QString& caption) {
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    return withLineFeeds(text);
}

// The face's edge and pressed shade, and the room the edge and a pixel of padding take.
constexpr int EdgeDarker = 140;
constexpr int PressedDarker = 115;
constexpr int FaceInset = 2;

} // namespace

ButtonPlus::ButtonPlus(QWidget* parent) : QPushButton(parent) {}

ButtonPlus::ButtonPlus(const QString& caption, QWidget* parent) : ButtonPlus(parent) {
    setCaption(caption);
}

void ButtonPlus::setCaption(const QString& caption) {
    caption_ = caption;
    setText(shownText(caption));
}

void ButtonPlus::setFaceColor(quint32 bgr) {
    faceColor_ = bgr;
    faceColorSet_ = true;
    markOpaqueFace();
    update();
}

QColor ButtonPlus::faceQColor() const {
    return faceColorSet_ ? colourFromBgr(faceColor_) : palette().color(QPalette::Button);
}

void ButtonPlus::setFaceQColor(const QColor& colour) {
    setFaceColor(bgrFromColour(colour));
}

void ButtonPlus::clearFaceColor() {
    faceColorSet_ = false;
    faceColor_ = 0;
    markOpaqueFace();
    update();
}

void ButtonPlus::setTextColor(const QColor& colour) {
    textColor_ = colour;
    update();
}

void ButtonPlus::setWrapAnywhere(bool on) {
    wrapAnywhere_ = on;
    update();
}

QMenu& ButtonPlus::menu() const {
    if (!menu_)
        menu_ = new QMenu(const_cast<ButtonPlus*>(this));
    return *menu_;
}

void ButtonPlus::addMenuItem(const QString& caption, const QString& key) {
    QAction* action = caption == QStringLiteral("-") ? menu().addSeparator()
                                                     : menu().addAction(shownText(caption));
    action->setData(caption);
    const int itemIndex = int(menu().actions().size());
    connect(action, &QAction::triggered, this,
            [this, itemIndex, key] { emit menuItemClick(itemIndex, key); });
}

void ButtonPlus::clearMenu() {
    if (menu_)
        menu_->clear();
}

int ButtonPlus::menuItemCount() const {
    return menu_ ? int(menu_->actions().size()) : 0;
}

QString ButtonPlus::menuItemCaption(int itemIndex) const {
    const QList<QAction*> actions = menu_ ? menu_->actions() : QList<QAction*>();
    if (itemIndex < 1 || itemIndex > actions.size())
        return QString();
    return actions[itemIndex - 1]->data().toString();
}

void ButtonPlus::setMenuItemCaption(int itemIndex, const QString& caption) {
    const QList<QAction*> actions = menu_ ? menu_->actions() : QList<QAction*>();
    if (itemIndex < 1 || itemIndex > actions.size() || actions[itemIndex - 1]->isSeparator())
        return;
    actions[itemIndex - 1]->setText(shownText(caption));
    actions[itemIndex - 1]->setData(caption);
}

void ButtonPlus::showDropMenu() {
    if (menu_ && !menu_->isEmpty())
        menu_->exec(mapToGlobal(QPoint(0, height())));
}

// A face colour covers every pixel of the button, so what lies beneath (the timetable grid
// under a block) need not be painted first. Styles reset the mark when they polish a button.
void ButtonPlus::markOpaqueFace() {
    setAttribute(Qt::WA_OpaquePaintEvent, faceColorSet_);
}

bool ButtonPlus::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        markOpaqueFace();
    return handled;
}

void ButtonPlus::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseButton(event->button(), event->modifiers(), at.x(), at.y());
    QPushButton::mousePressEvent(event);
}

// A face colour is painted here rather than by the style, which ignores palette colours on
// some platforms: a flat face (darker while pressed) in a darker edge. On the blocks the
// caption follows with the painter, fitted to the block and, without Qt::TextShowMnemonic,
// with "&" as a plain character.
void ButtonPlus::paintEvent(QPaintEvent* event) {
    if (!faceColorSet_ && !textColor_.isValid() && !wrapAnywhere_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (textColor_.isValid())
        option.palette.setColor(QPalette::ButtonText, textColor_);
    if (wrapAnywhere_)
        option.text.clear();

    QRect area;
    if (faceColorSet_) {
        const QColor face = colourFromBgr(faceColor_);
        painter.fillRect(rect(), isDown() ? face.darker(PressedDarker) : face);
        painter.setPen(face.darker(EdgeDarker));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        area = rect().adjusted(FaceInset, FaceInset, -FaceInset, -FaceInset);
        option.rect = area;
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = area;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
        area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    if (!wrapAnywhere_)
        return;
    const QColor text = textColor_.isValid() ? textColor_ : option.palette.color(foregroundRole());
    painter.setPen(faceColorSet_ ? captionColourOn(faceQColor(), text) : text);
    const FittedCaption& fitted = fittedCaption(area.size());
    painter.setFont(fitted.font);
    painter.drawText(area, Qt::AlignCenter, fitted.lines.join(u'\n'));
}

const FittedCaption& ButtonPlus::fittedCaption(const QSize& area) {
    if (!fit_ || fit_->caption != caption_ || fit_->area != area || fit_->font != font())
        fit_ = CaptionFit{caption_, font(), area, fitBlockCaption(caption_, font(), area)};
    return fit_->fitted;
}

} // namespace platform
