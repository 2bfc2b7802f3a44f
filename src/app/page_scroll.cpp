/*
 * Tracks which of the three page positions is shown and steps the scroll bar one position at a
 * time. scrolled and changed work as a pair: scrolled moves the page and arms a skip flag, which
 * the next changed call clears without moving.
 */
#include "app/page_scroll.h"

#include <algorithm>

namespace app {
namespace {

constexpr int NormalStep = 100;
constexpr int ShortStep = 188;

int clampPosition(int position) {
    return std::clamp(position, 0, PageScroll::LastPosition);
}

} // namespace

int PageScroll::stepFor(int screenHeightPx) {
    return screenHeightPx < ShortScreenHeightPx ? ShortStep : NormalStep;
}

void PageScroll::scrolled(int position) {
    m_page = clampPosition(position);
    m_skipNextChange = true;
}

bool PageScroll::changed(int position) {
    // The value change that ends a drag lands here. The page already follows the thumb, so it is
    // consumed and false is returned.
    if (m_skipNextChange) {
        m_skipNextChange = false;
        return false;
    }
    m_page = clampPosition(position);
    return true;
}

// Each step is exactly one position. For example, position 0 gives nothing up, and position 2
// gives nothing down.
std::optional<int> PageScroll::up(int barPosition) {
    if (barPosition <= 0)
        return std::nullopt;
    return clampPosition(barPosition - 1);
}

std::optional<int> PageScroll::down(int barPosition) {
    if (barPosition >= LastPosition)
        return std::nullopt;
    return clampPosition(barPosition + 1);
}

// A turn of zero is never kept by the list.
bool PageScroll::listKeepsWheel(int value, int minimum, int maximum, int angleDelta) {
    if (angleDelta > 0)
        return value > minimum;
    if (angleDelta < 0)
        return value < maximum;
    return false;
}

} // namespace app
