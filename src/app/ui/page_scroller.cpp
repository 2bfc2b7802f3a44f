/*
 * Links a page scroll bar and application-wide wheel filtering to app::PageScroll, which keeps the
 * page position. Drags, changes of the bar's value and accepted wheel notches all go through it.
 * pageMoved then reports the position times the step chosen for the current screen height.
 */
#include "app/ui/page_scroller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

PageScroller::PageScroller(QScrollBar& bar, std::function<int()> screenHeightPx, QObject* parent)
    : QObject(parent), m_bar(bar), m_screenHeight(std::move(screenHeightPx)) {
    // With a page step of 1, a click in the trough moves one position, just like an arrow.
    m_bar.setRange(0, app::PageScroll::LastPosition);
    m_bar.setSingleStep(1);
    m_bar.setPageStep(1);
    connect(&m_bar, &QScrollBar::sliderMoved, this, &PageScroller::Scrollbar_Scroll);
    connect(&m_bar, &QScrollBar::valueChanged, this, &PageScroller::Scrollbar_Change);
}

// The wheel goes to the widget under the cursor; watching the whole application sees it
// there before that widget acts on it.
void PageScroller::watchWheel(QWidget& widget) {
    m_watched = &widget;
    // Filters every object's events, and eventFilter then narrows them to the widget stored here;
    // only the last widget passed is watched.
    qApp->installEventFilter(this);
}

int PageScroller::offsetPx() const {
    return m_page.pagePosition() * app::PageScroll::stepFor(m_screenHeight());
}

void PageScroller::Scrollbar_Change(int position) {
    if (m_page.changed(position))
        emit pageMoved(offsetPx());
}

void PageScroller::Scrollbar_Scroll(int position) {
    m_page.scrolled(position);
    emit pageMoved(offsetPx());
}

void PageScroller::scrollup() {
    if (const std::optional<int> next = app::PageScroll::up(m_bar.value()))
        m_bar.setValue(*next);
}

void PageScroller::scrolldown() {
    if (const std::optional<int> next = app::PageScroll::down(m_bar.value()))
        m_bar.setValue(*next);
}

bool PageScroller::listKeepsWheel(QWidget* under, int angleDelta) const {
    // Walks up from the widget under the cursor towards the watched widget, and only the nearest
    // scroll area decides; scroll areas further out are not asked.
    for (QWidget* w = under; w && w != m_watched; w = w->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(w);
        if (!area)
            continue;
        const QScrollBar* bar = area->verticalScrollBar();
        return app::PageScroll::listKeepsWheel(bar->value(), bar->minimum(), bar->maximum(),
                                               angleDelta);
    }
    return false;
}

bool PageScroller::eventFilter(QObject* watched, QEvent* event) {
    // Events that are not wheel turns, or that arrive while the bar is hidden, pass on untouched.
    if (event->type() != QEvent::Wheel || !m_bar.isVisible() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* under = static_cast<QWidget*>(watched);
    if (under != m_watched && !(m_watched && m_watched->isAncestorOf(under)))
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // A sideways turn is the list's, to show its columns further right.
    if (!WheelTurns::vertical(wheel->angleDelta()) ||
        listKeepsWheel(under, wheel->angleDelta().y()))
        return QObject::eventFilter(watched, event);
    // A zero direction moves nothing, but the event is still consumed below.
    const int direction = m_page.wheel(wheel->angleDelta().y());
    if (direction < 0)
        scrollup();
    else if (direction > 0)
        scrolldown();
    // Returning true keeps the wheel from also scrolling the widget under the cursor.
    return true;
}
