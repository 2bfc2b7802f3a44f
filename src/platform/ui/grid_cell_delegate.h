#pragma once

#include <QCache>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace platform {

// Paints a list grid's cell as the Fusion style paints an item view's item (the same pixels),
// laying its text out once and keeping it laid out for the next paints. The style lays the text
// out three or four times per cell (its size, the elision, the drawing), which made most of the
// cost of painting a grid.
//
// The rare cells it does not know how to paint go to the style: text of several lines, the
// focused cell with its frame, an edited cell, any style but Fusion. Cells have no icons or
// check boxes: the grid's model answers none of those roles.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // What a cell's text looks like laid out in its room; the same texts come back with
    // every repaint (the timetable's period labels, a list's departments and credits).
    struct TextKey {
        QString text;
        QFont font;
        int width;
        int alignment;
        int direction;
        int elideMode;
        bool operator==(const TextKey&) const = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.font, key.width, key.alignment, key.direction,
                              key.elideMode);
        }
    };
    struct LaidOutText {
        std::unique_ptr<QTextLayout> drawn; // the text, or its elided form
        qreal lineHeight = 0;
        int height = 0; // the text's rounded height, by which the style places it
        bool oneLine = true;
    };

    const LaidOutText& laidOut(const TextKey& key) const;

    mutable QCache<TextKey, LaidOutText> texts_{1000};
};

} // namespace platform
