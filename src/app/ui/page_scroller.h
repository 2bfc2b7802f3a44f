#pragma once

#include "app/page_scroll.h"

#include <QObject>

class QScrollBar;

// Drives the main window's page on low screens: the page scroll bar's three positions and
// the wheel. A vertical wheel turn anywhere over the watched widget moves the page one
// position per notch, unless the cursor is over a list that can still scroll that way: the
// list keeps it. Sideways turns are left to the widget under the cursor. Reports each move of the
// page as the pixels it now stands above its place.
class PageScroller : public QObject {
    Q_OBJECT
public:
    // `bar` gets the positions 0 to 2; `screenHeightPx` chooses the step at each move.
    PageScroller(QScrollBar& bar, std::function<int()> screenHeightPx, QObject* parent = nullptr);

    // Takes the wheel over `widget` and everything inside it.
    void watchWheel(QWidget& widget);

    // The scroll bar's events; Scrollbar_Change may also be called directly with a position
    // to move the page without moving the bar (the flag of a drag is cleared first).
    void Scrollbar_Change(int position);
    void Scrollbar_Scroll(int position);
    // One position up or down through the scroll bar; nothing at the ends.
    void scrollup();
    void scrolldown();

    int pagePosition() const { return m_page.pagePosition(); }
    // How far above its place the page stands now.
    int offsetPx() const;

signals:
    void pageMoved(int offsetPx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listKeepsWheel(QWidget* under, int angleDelta) const;

    QScrollBar& m_bar;
    QWidget* m_watched = nullptr;
    std::function<int()> m_screenHeight;
    app::PageScroll m_page;
};
