/*
 * Picks block colours by weighted draws: each draw number names a palette index, and
 * drawBlockColour keeps only the draws whose colour no shown block carries, then picks among them
 * uniformly through the RandomSource.
 */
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
    // Indices 1 to 5 appear four times each and 6 to 15 once each, which gives the weights.
    static constexpr std::array<int, DrawCount> indexOfDraw = {1,  6,  7, 2,  8,  3, 9, 4, 10, 11,
                                                               12, 13, 5, 14, 15, 1, 2, 3, 4,  5,
                                                               1,  2,  3, 4,  5,  1, 2, 3, 4,  5};
    if (draw < 1 || draw > DrawCount)
        throw std::out_of_range("colour draw outside 1..30");
    return indexOfDraw[std::size_t(draw - 1)];
}

int shufflePaletteIndexOfDraw(int draw) {
    constexpr int FavouredIndices = 5;
    if (draw > DrawCount && draw <= ShuffleDrawCount)
        return (draw - DrawCount - 1) % FavouredIndices + 1;
    if (draw < 1 || draw > DrawCount)
        throw std::out_of_range("shuffle draw outside 1..40");
    return paletteIndexOfDraw(draw);
}

quint32 drawBlockColour(const BlockPalette& palette, const QSet<quint32>& coloursInUse,
                        const RandomSource& random, ColourDraws draws) {
    QList<int> freeDraws;
    for (int draw = 1; draw <= draws.count; ++draw) {
        if (!coloursInUse.contains(palette.colour(draws.paletteIndex(draw))))
            freeDraws << draw;
    }
    // Picking among free draws keeps the weights, so a free index with four draws is four times as
    // likely as one with one; with none free, any draw from 1 to count is taken.
    const int draw =
        freeDraws.isEmpty() ? random(draws.count) + 1 : freeDraws[random(int(freeDraws.size()))];
    return palette.colour(draws.paletteIndex(draw));
}

} // namespace timetable
