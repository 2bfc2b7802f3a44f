#pragma once

#include "common/block_palette.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

// The three settings files in the data folder and the first-run copies of two of them.
// Readers never fail: what a missing, short or damaged file lacks takes its default,
// and `intact` tells whether the whole file read well.

namespace settings {

inline constexpr int kTwipsPerPixel = 15;

// Moves `Tavelor3_I.ini` to `Tavelor3.ini` and `TavelorC_I.ini` to `TavelorC.ini` in
// `folder` wherever the final file is missing; an existing final file is never replaced.
// False when a move that was due failed.
bool placeFirstRunCopies(const QString& folder);
bool placeFirstRunCopies();

// How the main window was left, as `Tavelor3.ini` holds it: the outer frame in twips.
// A maximised window keeps the frame it had while maximised.
struct WindowPlacement {
    bool maximised = false;
    qint64 width = 0;
    qint64 height = 0;
    qint64 top = 0;
    qint64 left = 0;

    static WindowPlacement fromPixels(const QRect& frame, bool maximised);
};

// What start-up does with the main window after the layout has placed it.
struct PlacementDecision {
    enum class Action { Keep, Maximise, Restore };
    Action action = Action::Keep;
    // The outer frame in pixels; only for Restore.
    QRect frame;

    bool operator==(const PlacementDecision&) const = default;
};

// The decision as the screens can show it. A file may hold any frame, and a window larger
// than the screen or on none of them looks as if the program never started: a restored
// frame takes at most the size of the available area it shows most on and at least a
// small usable size, and a frame that would not show a usable piece of itself on any
// area is centred on the first (the primary screen). `areas` are the screens' available
// areas in desktop pixels; other decisions pass unchanged.
PlacementDecision fitToScreens(const PlacementDecision& decision, const QList<QRect>& areas);

class WindowPlacementFile {
public:
    static inline const QString kName = QStringLiteral("Tavelor3.ini");
    static inline const QString kFirstRunName = QStringLiteral("Tavelor3_I.ini");

    static QString path();
    // The values as texts, as start-up reads them; fewer than six when the file is short.
    static QStringList read(const QString& file = path());
    // Line 1 must be exactly "1"; state 2 maximises and ignores the sizes, state 0 sets
    // the frame. Anything short, unknown or unusable keeps the layout's placement.
    static PlacementDecision decide(const QStringList& values);
    static bool write(const WindowPlacement& placement, QString* error = nullptr,
                      const QString& file = path());
};

struct PaletteRead {
    BlockPalette palette;
    bool intact = false;
};

class BlockPaletteFile {
public:
    static inline const QString kName = QStringLiteral("TavelorC.ini");
    static inline const QString kFirstRunName = QStringLiteral("TavelorC_I.ini");

    static QString path();
    // Line k holds colour k. Every colour that is missing or is not a colour number
    // (0 to &HFFFFFF) takes the default colour of its index.
    static PaletteRead read(const QString& file = path());
    static bool write(const BlockPalette& palette, QString* error = nullptr,
                      const QString& file = path());
};

struct FavouriteAreas {
    // Slots 1 to 3 at 0 to 2; a free slot holds its marker.
    std::array<QString, 3> areas;
    bool deleteCatalogAtStart = false;

    // "영역선택 #1" .. "영역선택 #3" for slots 1 to 3.
    static QString freeMarker(int slot);
    // The three markers and no catalog deletion.
    static FavouriteAreas defaults();
    // An area as the file can hold it: double quotes and line breaks are removed, since
    // the file quotes texts without escaping and a stray quote would shift the values.
    static QString cleanArea(const QString& text);

    bool operator==(const FavouriteAreas&) const = default;
};

struct FavouriteAreasRead {
    FavouriteAreas values;
    bool intact = false;
};

class FavouriteAreasFile {
public:
    static inline const QString kName = QStringLiteral("Tavelor.ini");

    static QString path();
    // A missing or unreadable area takes its marker; a missing or unknown flag reads as
    // 0, so a damaged file never deletes the catalog.
    static FavouriteAreasRead read(const QString& file = path());
    // Why the values cannot be written (a character code page 949 lacks); empty when they can.
    static QString problem(const FavouriteAreas& values);
    // Writes the areas cleaned by cleanArea().
    static bool write(const FavouriteAreas& values, QString* error = nullptr,
                      const QString& file = path());
};

// What "확인" of the settings dialog writes: the areas to `Tavelor.ini` and the colours to
// `TavelorC.ini`, both files or neither.
bool writeAreasAndPalette(const FavouriteAreas& values, const BlockPalette& palette,
                          QString* error = nullptr);

} // namespace settings
