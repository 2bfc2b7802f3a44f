/*
 * Tests the conversion between BGR numbers and QColor, the choice of caption colour on each block
 * face, the contrast ratio, and the fifteen-entry block palette with its one-based indices.
 */
#include "common/block_palette.h"
#include "common/colours.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// In 0x0080FF the low byte FF is red, 80 is green and 00 is blue, giving QColor(255, 128, 0).
TEST(Colours, BgrNumbersCarryRedInTheLowByte) {
    EXPECT_EQ(colourFromBgr(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(colourFromBgr(0xEA8847), QColor(71, 136, 234));
    EXPECT_EQ(colourFromBgr(IdleBlockColour), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(bgrFromColour(QColor(164, 2, 217)), 0xD902A4u);
    EXPECT_EQ(bgrFromColour(colourFromBgr(ClashPreviewColour)), ClashPreviewColour);
    EXPECT_EQ(bgrFromColour(QColor::fromHsv(120, 255, 255)), 0x00FF00u);
}

// Every face a block can carry gets a caption colour that stands out from it: at least the
// 3 : 1 of large text, far more than the fixed dark caption gives on green and blue.
TEST(Colours, CaptionOnEveryBlockFaceStandsOut) {
    // The faces are the idle colour, the clash preview colour, white and every palette entry from
    // 1 to Size.
    std::vector<quint32> faces = {IdleBlockColour, ClashPreviewColour, 0xFFFFFF};
    const BlockPalette palette = BlockPalette::defaults();
    for (int k = 1; k <= BlockPalette::Size; ++k)
        faces.push_back(palette.colour(k));
    const QColor dark = colourFromBgr(BlockCaptionColour);
    for (const quint32 face : faces) {
        const QColor faceColour = colourFromBgr(face);
        const QColor caption = captionColourOn(faceColour);
        SCOPED_TRACE(faceColour.name().toStdString());
        // The caption is always one of the two: the fixed dark colour or white.
        EXPECT_TRUE(caption == dark || caption == QColor(Qt::white));
        EXPECT_GE(contrastRatio(caption, faceColour), 3.0);
        // Whichever is chosen never contrasts less with the face than the fixed dark caption
        // would.
        EXPECT_GE(contrastRatio(caption, faceColour), contrastRatio(dark, faceColour));
    }
    // Light faces keep the dark caption; the darker greens, blue and red take white.
    EXPECT_EQ(captionColourOn(colourFromBgr(IdleBlockColour)), dark);
    EXPECT_EQ(captionColourOn(colourFromBgr(palette.colour(1))), dark);               // orange
    EXPECT_EQ(captionColourOn(colourFromBgr(palette.colour(11))), dark);              // yellow
    EXPECT_EQ(captionColourOn(colourFromBgr(palette.colour(8))), QColor(Qt::white));  // green
    EXPECT_EQ(captionColourOn(colourFromBgr(palette.colour(3))), QColor(Qt::white));  // blue
    EXPECT_EQ(captionColourOn(colourFromBgr(palette.colour(14))), QColor(Qt::white)); // red
}

// Black on white gives 21 in either order, and any colour on itself gives 1.
TEST(Colours, ContrastRunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
}

// Shipped values are stored as decimal BGR numbers; entry k is expected[k - 1].
TEST(BlockPalette, DefaultsAreTheShippedFifteen) {
    const quint32 expected[] = {33023, 40896,    15370311, 41504,    43593,   21702, 8594421, 32768,
                                16576, 13273088, 45018,    14221988, 4295041, 196,   1278355};
    const BlockPalette palette = BlockPalette::defaults();
    for (int k = 1; k <= BlockPalette::Size; ++k)
        EXPECT_EQ(palette.colour(k), expected[k - 1]) << k;
    EXPECT_EQ(colourFromBgr(palette.colour(7)), QColor(245, 35, 131));
}

// Indices are one-based: 0 and 16 throw out_of_range, and changing entry 15 makes the palette
// differ from the defaults.
TEST(BlockPalette, IndicesRunFromOneToFifteen) {
    BlockPalette palette = BlockPalette::defaults();
    palette.setColour(15, 0x123456);
    EXPECT_EQ(palette.colour(15), 0x123456u);
    EXPECT_NE(palette, BlockPalette::defaults());
    EXPECT_THROW(palette.colour(0), std::out_of_range);
    EXPECT_THROW(palette.setColour(16, 1), std::out_of_range);
}

} // namespace
