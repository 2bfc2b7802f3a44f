#pragma once

#include <QStyledItemDelegate>

namespace platform {

// Paints a list grid's cell as the Fusion style paints an item view's item (the same pixels),
// laying its text out once. The style lays the text out three or four times per cell (its size,
// the elision, the drawing), which made most of the cost of painting a grid.
//
// Cells the grid's rows never hold fall back to the style: text of several lines, the
// focused cell's frame, an edited cell, a style other than Fusion. Cells have no icons or check
// boxes: the grid's model answers none of those roles.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace platform
