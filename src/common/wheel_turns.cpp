/*
 * Turns wheel deltas into whole notches: vertical() decides which events count, and add() sums
 * them, resetting on a completed notch or reversal.
 */
#include "common/wheel_turns.h"

#include <cstdlib>

bool WheelTurns::vertical(QPoint angleDelta) {
    return angleDelta.y() != 0 && std::abs(angleDelta.y()) >= std::abs(angleDelta.x());
}

int WheelTurns::add(int delta) {
    if ((delta > 0 && m_sum < 0) || (delta < 0 && m_sum > 0))
        m_sum = 0;
    m_sum += delta;
    if (m_sum >= Notch) {
        m_sum = 0;
        return -1;
    }
    if (m_sum <= -Notch) {
        m_sum = 0;
        return 1;
    }
    return 0;
}
