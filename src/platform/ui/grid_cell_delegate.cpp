#include "platform/ui/grid_cell_delegate.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QTextLayout>
#include <QWidget>

namespace platform {

namespace {

bool paintsItemsAsFusion(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QPalette::ColorGroup colourGroup(bool enabled, const QStyleOptionViewItem& option) {
    if (!enabled)
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// One line of text at the given width, as the style lays out an item's text.
void layOut(QTextLayout& layout, const QTextOption& textOption, int width) {
    layout.setTextOption(textOption);
    // Kept shaped for the drawing, which otherwise shapes the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

// The one colour a cell's whole room shows before its text is drawn, given the brush painted
// last over it (the selection's or the cell's own, or none): invalid when it is not one opaque
// colour. Without a brush of the cell's own it is the view's ground, the same in every state.
QColor groundColour(const QStyleOptionViewItem& option, const QBrush& painted) {
    const auto solid = [](const QBrush& brush) {
        return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 ? brush.color()
                                                                                 : QColor();
    };
    if (painted.style() != Qt::NoBrush)
        return solid(painted);
    const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
    if (!view || (option.features & QStyleOptionViewItem::Alternate) ||
        !view->viewport()->autoFillBackground() ||
        view->viewport()->backgroundRole() != QPalette::Base)
        return QColor();
    const QPalette& palette = view->viewport()->palette();
    const QColor base = solid(palette.brush(QPalette::Active, QPalette::Base));
    for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        if (solid(palette.brush(group, QPalette::Base)) != base)
            return QColor();
    }
    return base;
}

} // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : nullptr;
    const QVariant display = index.data(Qt::DisplayRole);
    // The style shows line breaks as breaks and reads U+009C as a choice of texts.
    const QString text = display.isNull() ? QString() : displayText(display, option.locale);
    if (!paintsItemsAsFusion(style) || (option.features & QStyleOptionViewItem::WrapText) ||
        (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        text.contains(QChar(0x9c))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup backGroup = colourGroup(widget->isEnabled(), option);
    const QPalette::ColorGroup textGroup =
        colourGroup(option.state & QStyle::State_Enabled, option);
    const QBrush highlight = option.palette.brush(backGroup, QPalette::Highlight);
    QBrush back;
    if (const QVariant value = index.data(Qt::BackgroundRole); value.canConvert<QBrush>())
        back = qvariant_cast<QBrush>(value);
    QColor pen = option.palette.color(textGroup, QPalette::Text);
    if (selected) {
        pen = option.palette.color(textGroup, QPalette::HighlightedText);
    } else if (const QVariant fore = index.data(Qt::ForegroundRole); fore.canConvert<QBrush>()) {
        pen = qvariant_cast<QBrush>(fore).color();
    }
    // Text in the very colour of the ground it lies on leaves every pixel as it was (the
    // timetable's day cells keep their courses' keys so).
    const QColor ground =
        groundColour(option, selected && highlight.style() != Qt::NoBrush ? highlight : back);
    const bool textShows = !text.isEmpty() && (!ground.isValid() || pen.rgba() != ground.rgba());

    const Qt::Alignment alignment = [&] {
        const QVariant value = index.data(Qt::TextAlignmentRole);
        return value.isValid() ? Qt::Alignment(value.toInt()) : option.displayAlignment;
    }();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const LaidOutText* laid = textShows
                                  ? &laidOut({text, option.font, textRect.width(), int(alignment),
                                              int(option.direction), int(option.textElideMode)})
                                  : nullptr;
    if (laid && !laid->oneLine) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    if (selected && style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &option, widget)) {
        painter->fillRect(option.rect, highlight);
    } else {
        if (back.style() != Qt::NoBrush) {
            painter->setBrushOrigin(option.rect.topLeft());
            painter->fillRect(option.rect, back);
        }
        if (selected)
            painter->fillRect(option.rect, highlight);
    }

    if (laid) {
        painter->setPen(pen);
        const int top = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment,
                                            QSize(0, laid->height), textRect)
                            .top();
        // Wholly above the room the style draws nothing.
        if (laid->lineHeight + top > textRect.top())
            laid->drawn->draw(painter, QPointF(textRect.x(), top));
    }
    painter->restore();
}

// The style's laying out: one line at the room's width, placed by its rounded height, and cut
// to the room's width with an ellipsis when it does not fit.
const GridCellDelegate::LaidOutText& GridCellDelegate::laidOut(const TextKey& key) const {
    if (const LaidOutText* known = texts_.object(key))
        return *known;
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(Qt::LayoutDirection(key.direction));
    textOption.setAlignment(
        QStyle::visualAlignment(Qt::LayoutDirection(key.direction), Qt::Alignment(key.alignment)));
    auto* laid = new LaidOutText;
    laid->drawn = std::make_unique<QTextLayout>(key.text, key.font);
    layOut(*laid->drawn, textOption, key.width);
    laid->oneLine = laid->drawn->lineCount() == 1;
    const QTextLine line = laid->drawn->lineAt(0);
    laid->lineHeight = line.height();
    laid->height = laid->drawn->boundingRect().size().toSize().height();
    if (laid->oneLine && line.naturalTextWidth() > key.width) {
        laid->drawn = std::make_unique<QTextLayout>(
            QFontMetrics(key.font).elidedText(key.text, Qt::TextElideMode(key.elideMode),
                                              key.width),
            key.font);
        layOut(*laid->drawn, textOption, key.width);
    }
    texts_.insert(key, laid);
    return *laid;
}

} // namespace platform
