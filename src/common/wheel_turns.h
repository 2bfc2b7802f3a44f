#pragma once

#include <QPoint>

// Turns of a mouse wheel or a touchpad counted as whole notches, for a page that moves one
// position per notch. A wheel sends a notch at a time, a touchpad many small pieces.
class WheelTurns {
public:
    // One notch of an ordinary mouse wheel, in eighths of a degree.
    static constexpr int Notch = 120;

    // Whether a turn of `angleDelta` goes up or down: it has a vertical part, and no larger
    // sideways one. A sideways turn belongs to whatever scrolls sideways.
    static bool vertical(QPoint angleDelta);

    // Adds a vertical turn of `delta` (positive away from the user); a turn the other way
    // starts counting afresh. -1 when a notch away from the user is complete, +1 towards
    // the user, 0 not yet; one call gives at most one notch.
    int add(int delta);

private:
    int m_sum = 0;
};
