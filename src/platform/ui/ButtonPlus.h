#pragma once

#include "common/block_caption_fit.h"

#include <QColor>
#include <QPushButton>
#include <QString>
#include <optional>

class QMenu;

namespace platform {

// The program's button: plain buttons, split buttons with a drop-down menu, and the course
// blocks drawn over the timetable.
//
// Maps the button operations of the program's design: Caption -> caption, FaceColor ->
// faceColor (a &H00BBGGRR number), ToolTipText -> toolTip (inherited), Tag -> tag,
// DropMenu/AddMenuItem -> addMenuItem, ShowDropMenu -> showDropMenu, MenuItemClick ->
// menuItemClick, MouseButton -> mouseButton.
class ButtonPlus : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonPlus(QWidget* parent = nullptr);
    explicit ButtonPlus(const QString& caption, QWidget* parent = nullptr);

    // Shown as typed: "&" is a plain character, not a shortcut mark. A carriage return
    // (alone or before a line feed) or a line feed starts a new line. Use these rather
    // than setText/text.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The face colour as the number the program keeps; faceColorSet() is false while the
    // button keeps the style's own face.
    quint32 faceColor() const { return faceColor_; }
    bool faceColorSet() const { return faceColorSet_; }
    void setFaceColor(quint32 bgr);
    QColor faceQColor() const;
    void setFaceQColor(const QColor& colour);
    // Back to the style's own face.
    void clearFaceColor();

    // An invalid colour keeps the style's own text colour.
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& colour);

    // Off by default. On (the course blocks), the caption wraps between any two characters
    // within the button, centred, so a long name without blanks stays readable on a narrow
    // block; a caption too long for the block is fitted to it (a smaller font, then the
    // name's end cut, never the room or the memo), and on a face colour it is drawn in
    // the text colour or white, whichever stands out more from the face.
    bool wrapAnywhere() const { return wrapAnywhere_; }
    void setWrapAnywhere(bool on);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The drop-down menu. An item captioned "-" is a separator; it takes an index but is
    // never chosen. Indices count from 1 in the order of adding.
    void addMenuItem(const QString& caption, const QString& key = QString());
    void clearMenu();
    int menuItemCount() const;
    QString menuItemCaption(int itemIndex) const;
    void setMenuItemCaption(int itemIndex, const QString& caption);
    QMenu* dropMenu() const { return &menu(); }
    // Opens the menu below the button and returns when it has closed; a chosen item has
    // raised menuItemClick by then.
    void showDropMenu();

signals:
    void menuItemClick(int itemIndex, const QString& key);
    // Any mouse button pressed on the button, with the position in the button's pixels.
    void mouseButton(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void markOpaqueFace();
    // The drop-down menu, made when first asked for: most buttons never have one.
    QMenu& menu() const;
    // The caption laid out for the area, kept until the caption, the font or the area change:
    // fitting measures the text again and again, and a block is painted often.
    const FittedCaption& fittedCaption(const QSize& area);

    QString caption_;
    quint32 faceColor_ = 0;
    bool faceColorSet_ = false;
    QColor textColor_;
    bool wrapAnywhere_ = false;
    QString tag_;
    mutable QMenu* menu_ = nullptr;
    struct CaptionFit {
        QString caption;
        QFont font;
        QSize area;
        FittedCaption fitted;
    };
    std::optional<CaptionFit> fit_;
};

} // namespace platform
