/*
 * Tests the weighted colour draw for new blocks: a table of DrawCount draws maps each draw to a
 * palette index, and drawBlockColour drops the draws of colours already shown before asking the
 * random source for a position among the rest.
 */
#include "timetable/colour_draw.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace timetable;

namespace {

TEST(ColourDraw, FirstFiveIndicesComeFourTimesAsOften) {
    QMap<int, int> chances;
    for (int draw = 1; draw <= DrawCount; ++draw)
        ++chances[paletteIndexOfDraw(draw)];
    for (int index = 1; index <= BlockPalette::Size; ++index)
        EXPECT_EQ(chances.value(index), index <= 5 ? 4 : 1) << index;
    EXPECT_EQ(paletteIndexOfDraw(26), 1);
    EXPECT_EQ(paletteIndexOfDraw(2), 6);
    EXPECT_EQ(paletteIndexOfDraw(30), 5);
}

TEST(ColourDraw, DrawsOnlyAmongColoursNotShown) {
    const BlockPalette palette = BlockPalette::defaults();
    QList<int> bounds;
    // pick(v) returns v, or for a negative v the highest allowed value, recording each bound asked
    // for.
    const auto pick = [&](int value) {
        return RandomSource([&bounds, value](int bound) {
            bounds << bound;
            return value < 0 ? bound - 1 : value;
        });
    };

    // Palette colour 1 is shown: its four draws drop out, 26 are left.
    const QSet<quint32> inUse{palette.colour(1)};
    // 0 takes the first remaining draw, palette colour 6; bound - 1 takes draw 30, which
    // paletteIndexOfDraw maps to colour 5.
    EXPECT_EQ(drawBlockColour(palette, inUse, pick(0)), palette.colour(6));
    EXPECT_EQ(drawBlockColour(palette, inUse, pick(-1)), palette.colour(5));
    EXPECT_EQ(bounds, QList<int>({26, 26}));

    // Every colour shown: a plain draw of 1 to 30 decides.
    QSet<quint32> all;
    for (int index = 1; index <= BlockPalette::Size; ++index)
        all.insert(palette.colour(index));
    bounds.clear();
    EXPECT_EQ(drawBlockColour(palette, all, pick(12)), palette.colour(5));
    EXPECT_EQ(bounds, QList<int>({30}));
}

} // namespace
