#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as numbers laid out &H00BBGGRR (red in the low byte), as the settings
// files and the lists store them, and become QColors only when drawn.

constexpr quint32 IdleBlockColour = 0xE0E0E0;    // free blocks, a preview without clash
constexpr quint32 ClashPreviewColour = 0x808080; // a preview when a cell is already taken
constexpr quint32 BlockCaptionColour = 0x404040; // the caption of a block with a light face

// The top byte is ignored.
QColor colourFromBgr(quint32 value);
quint32 bgrFromColour(const QColor& colour);

// The contrast between two colours by their relative luminance: 1 (none) to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The colour of a block's caption on its face: the dark caption colour on a light face,
// white on a dark one, whichever stands out more. One rule for the timetable, its pictures
// and its printout.
QColor captionColourOn(const QColor& face,
                       const QColor& darkCaption = colourFromBgr(BlockCaptionColour));
