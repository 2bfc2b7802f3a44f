#pragma once

#include "platform/ui/ButtonPlus.h"

#include <QCheckBox>
#include <QLabel>
#include <QRect>
#include <QString>

// The main window's controls as its design places them: named after the design and put at
// fixed pixel positions.
namespace controls {

// Twips of the design to pixels, at 15 twips to the pixel.
constexpr int tw(int twips) {
    return (twips + 7) / 15;
}

constexpr int TwipsPerPixel = 15;

// Moves a control to a top of the design, in twips.
inline void setTopTw(QWidget* widget, int topTw) {
    widget->move(widget->x(), tw(topTw));
}

// A rectangle of the design, in twips, as pixels.
inline QRect twips(int left, int top, int width, int height) {
    return {tw(left), tw(top), tw(width), tw(height)};
}

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Named and put at its place in one step, for names made at run time.
template <class W> W* named(W* widget, const QString& name, QRect at) {
    widget->setObjectName(name);
    widget->setGeometry(at);
    return widget;
}

template <class Label = QLabel>
Label* label(QWidget* parent, const char* name, const QString& caption, QRect at) {
    auto* l = named(new Label(caption, parent), name);
    // Labels show course texts from files and the catalog: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A value of the detail panel: wraps onto further lines within its height.
template <class Label = QLabel> Label* value(QWidget* parent, const char* name, QRect at) {
    Label* l = label<Label>(parent, name, QStringLiteral(" "), at);
    l->setWordWrap(true);
    return l;
}

inline platform::ButtonPlus* button(QWidget* parent, const char* name, const QString& caption,
                                    QRect at) {
    auto* b = named(new platform::ButtonPlus(caption, parent), name);
    b->setGeometry(at);
    return b;
}

// A button of a dialog that Return does not press when it merely has the focus.
inline platform::ButtonPlus* dialogButton(QWidget* parent, const QString& name,
                                          const QString& caption, QRect at) {
    auto* b = named(new platform::ButtonPlus(caption, parent), name, at);
    b->setAutoDefault(false);
    return b;
}

inline QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, QRect at) {
    auto* c = named(new QCheckBox(caption, parent), name);
    c->setGeometry(at);
    return c;
}

} // namespace controls
