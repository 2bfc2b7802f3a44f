#include "timetable/colour_draw.h"

#include <QList>
#include <QRandomGenerator>
#include <array>
#include <stdexcept>

namespace timetable {

RandomSource systemRandomSource() {
    return [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

int paletteIndexOfDraw(int draw) {
    static constexpr std::array<int, DrawCount> indexOfDraw = {1,  6,  7, 2,  8,  3, 9, 4, 10, 11,
                                                               12, 13, 5, 14, 15, 1, 2, 3, 4,  5,
                                                               1,  2,  3, 4,  5,  1, 2, 3, 4,  5};
    if (draw < 1 || draw > DrawCount)
        throw std::out_of_range("colour draw outside 1..30");
    return indexOfDraw[std::size_t(draw - 1)];
}

quint32 drawBlockColour(const BlockPalette& palette, const QSet<quint32>& coloursInUse,
                        const RandomSource& random) {
    QList<int> freeDraws;
    for (int draw = 1; draw <= DrawCount; ++draw) {
        if (!coloursInUse.contains(palette.colour(paletteIndexOfDraw(draw))))
            freeDraws << draw;
    }
    const int draw =
        freeDraws.isEmpty() ? random(DrawCount) + 1 : freeDraws[random(int(freeDraws.size()))];
    return palette.colour(paletteIndexOfDraw(draw));
}

} // namespace timetable
