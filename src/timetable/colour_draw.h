#pragma once

#include "common/block_palette.h"

#include <QSet>
#include <QtGlobal>
#include <functional>

namespace timetable {

// A uniform whole number from 0 to bound − 1 (bound at least 1). Tests hand in their own.
using RandomSource = std::function<int(int bound)>;

// Draws from the system's random generator.
RandomSource systemRandomSource();

// Draws are the whole numbers 1 to 30; each names a palette index, so that indices 1 to 5
// come with 4 chances in 30 and indices 6 to 15 with 1 chance in 30 each.
constexpr int DrawCount = 30;
int paletteIndexOfDraw(int draw);

// "Shuffle!" draws 1 to 40: the first 30 as above, the ten more again on indices 1 to 5, so
// those come with 6 chances in 40 and indices 6 to 15 with 1 chance in 40 each.
constexpr int ShuffleDrawCount = 40;
int shufflePaletteIndexOfDraw(int draw);

// The draws of one kind: 1 to count, each naming a palette index.
struct ColourDraws {
    int count = DrawCount;
    int (*paletteIndex)(int draw) = paletteIndexOfDraw;
};
inline constexpr ColourDraws PlacementDraws{};
inline constexpr ColourDraws ShuffleDraws{ShuffleDrawCount, shufflePaletteIndexOfDraw};

// A course's block colour: drawn with the chances of `draws` among the palette colours that
// no shown block carries (coloursInUse). When every palette colour is in use, a plain draw
// decides and the colour is shared.
quint32 drawBlockColour(const BlockPalette& palette, const QSet<quint32>& coloursInUse,
                        const RandomSource& random, ColourDraws draws = PlacementDraws);

} // namespace timetable
