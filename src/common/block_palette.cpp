/*
 * Builds the palette the program ships with; the fifteen values fill indices 1 to 15 in order.
 */
#include "common/block_palette.h"

BlockPalette BlockPalette::defaults() {
    BlockPalette palette;
    palette.m_colours = {33023, 40896,    15370311, 41504,    43593,   21702, 8594421, 32768,
                         16576, 13273088, 45018,    14221988, 4295041, 196,   1278355};
    return palette;
}
