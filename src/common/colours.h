#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as numbers laid out &H00BBGGRR (red in the low byte), as the settings
// files and the lists store them, and become QColors only when drawn.

constexpr quint32 IdleBlockColour = 0xE0E0E0;    // free blocks, a preview without clash
constexpr quint32 ClashPreviewColour = 0x808080; // a preview when a cell is already taken

// The top byte is ignored.
QColor colourFromBgr(quint32 value);
quint32 bgrFromColour(const QColor& colour);
