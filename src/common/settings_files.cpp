/*
 * Reads, decides on and writes the three settings files through SequentialReader and
 * SequentialWriter. Each reader starts from defaults and replaces them value by value, clearing
 * intact for each value it cannot use. A short file therefore still yields every value. Window
 * placement takes three steps: read gives texts, decide turns them into Keep, Maximise or Restore
 * in pixels, and fitToScreens fits a Restore to the screens. writeAreasAndPalette saves both of
 * its files through a single saveAll.
 */
#include "common/settings_files.h"

#include "common/data_folder.h"
#include "common/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

namespace settings {

namespace {

// A whole number of pixels from a number of twips written as text.
std::optional<int> pixelsFromTwips(const QString& text) {
    bool ok = false;
    const double twips = text.trimmed().toDouble(&ok);
    // The 1e9 bound keeps twips / 15 well inside int, and also rejects infinities and NaN.
    if (!ok || !std::isfinite(twips) || std::abs(twips) > 1e9)
        return std::nullopt;
    // "4500" twips gives 300 pixels. Under the default rounding mode ties go to even: 22.5 twips
    // is 1.5 pixels and gives 2.
    return int(std::nearbyint(twips / kTwipsPerPixel));
}

// The least of a restored frame: enough to see and grab it. So much of it (or all of a
// smaller frame) must show on a screen for it to stay where the file put it.
constexpr QSize MinimumFrame{320, 240};
constexpr int MinimumShown = 100;

qint64 shownArea(const QRect& frame, const QRect& area) {
    const QRect shown = frame.intersected(area);
    // The product is taken in qint64 so large frames cannot overflow int.
    return shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
}

} // namespace

PlacementDecision fitToScreens(const PlacementDecision& decision, const QList<QRect>& areas) {
    // Only a Restore is adjusted; with no areas there is nothing to fit to.
    if (decision.action != PlacementDecision::Action::Restore || areas.isEmpty())
        return decision;
    // Because best starts at 0, only an area with some overlap replaces the first one. A frame
    // that shows on no area keeps the first area.
    QRect area = areas.front();
    qint64 best = 0;
    for (const QRect& candidate : areas) {
        if (const qint64 shown = shownArea(decision.frame, candidate); shown > best) {
            best = shown;
            area = candidate;
        }
    }
    QRect frame = decision.frame;
    // The frame is grown to at least 320×240 and then capped by the area, and the cap wins. A
    // 100×50 frame becomes 320×240; a 3000×2000 frame on a 1920×1040 area becomes 1920×1040.
    frame.setSize(frame.size().expandedTo(MinimumFrame).boundedTo(area.size()));
    const QRect shown = frame.intersected(area);
    // Each side must show at least min(size, 100) pixels. An 800-pixel-wide frame with only 60
    // pixels inside the area is centred.
    if (shown.width() < std::min(frame.width(), MinimumShown) ||
        shown.height() < std::min(frame.height(), MinimumShown))
        frame.moveCenter(area.center());
    return {PlacementDecision::Action::Restore, frame};
}

bool placeFirstRunCopies(const QString& folder) {
    const QDir dir(folder);
    bool allMoved = true;
    const std::pair<QString, QString> copies[] = {
        {WindowPlacementFile::kFirstRunName, WindowPlacementFile::kName},
        {BlockPaletteFile::kFirstRunName, BlockPaletteFile::kName},
    };
    // Each pair is handled on its own, so one failed move does not stop the other.
    for (const auto& [firstRun, final] : copies) {
        const QString target = dir.filePath(final);
        const QString source = dir.filePath(firstRun);
        // An existing final file is left alone, and a missing first-run copy is nothing to do.
        if (QFileInfo::exists(target) || !QFileInfo::exists(source))
            continue;
        if (!QFile::rename(source, target))
            allMoved = false;
    }
    return allMoved;
}

bool placeFirstRunCopies() {
    return placeFirstRunCopies(datafolder::path());
}

WindowPlacement WindowPlacement::fromPixels(const QRect& frame, bool maximised) {
    WindowPlacement placement;
    placement.maximised = maximised;
    // Pixels times 15 in qint64, the inverse of pixelsFromTwips.
    placement.width = qint64(frame.width()) * kTwipsPerPixel;
    placement.height = qint64(frame.height()) * kTwipsPerPixel;
    placement.top = qint64(frame.top()) * kTwipsPerPixel;
    placement.left = qint64(frame.left()) * kTwipsPerPixel;
    return placement;
}

QString WindowPlacementFile::path() {
    return datafolder::file(kName);
}

QStringList WindowPlacementFile::read(const QString& file) {
    const SequentialReader reader = SequentialReader::fromFile(file);
    QStringList values;
    // At most six values are read. Reading stops at the first unreadable one, so the values stay
    // in file order without gaps.
    for (int i = 0; i < qMin(reader.count(), 6); ++i) {
        const std::optional<QString> value = reader.text(i);
        if (!value)
            break;
        values.append(*value);
    }
    return values;
}

PlacementDecision WindowPlacementFile::decide(const QStringList& values) {
    const PlacementDecision keep;
    if (values.size() < 6 || values[0] != QLatin1String("1"))
        return keep;
    bool ok = false;
    // A state of "2.4" rounds to 2 and maximises; "0.5" rounds to 0 and restores.
    const double state = values[1].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(state))
        return keep;
    // Rounded half to even, like every number the program reads.
    const double rounded = std::nearbyint(state);
    if (rounded == 2)
        return {PlacementDecision::Action::Maximise, QRect()};
    // A minimised start (1) or an unknown state is not restored.
    if (rounded != 0)
        return keep;
    const auto width = pixelsFromTwips(values[2]);
    const auto height = pixelsFromTwips(values[3]);
    const auto top = pixelsFromTwips(values[4]);
    const auto left = pixelsFromTwips(values[5]);
    // A zero or negative size keeps the layout's placement. A negative top or left is allowed and
    // left to fitToScreens.
    if (!width || !height || !top || !left || *width <= 0 || *height <= 0)
        return keep;
    return {PlacementDecision::Action::Restore, QRect(*left, *top, *width, *height)};
}

bool WindowPlacementFile::write(const WindowPlacement& placement, QString* error,
                                const QString& file) {
    SequentialWriter writer;
    // Same line order that decide reads: version "1", state (2 or 0), width, height, top, left,
    // all in twips.
    writer.text(QStringLiteral("1"))
        .number(placement.maximised ? 2 : 0)
        .number(placement.width)
        .number(placement.height)
        .number(placement.top)
        .number(placement.left);
    return writer.save(file, error);
}

QString BlockPaletteFile::path() {
    return datafolder::file(kName);
}

PaletteRead BlockPaletteFile::read(const QString& file) {
    const SequentialReader reader = SequentialReader::fromFile(file);
    // Starts from the default palette; intact is cleared below for each unusable line.
    PaletteRead result{BlockPalette::defaults(), reader.found()};
    for (int k = 1; k <= BlockPalette::Size; ++k) {
        // Colour k is on line k, at index k − 1. A missing line, or a value outside 0..0xFFFFFF,
        // keeps that index's default.
        const std::optional<qint64> colour = reader.integer(k - 1);
        if (colour && *colour >= 0 && *colour <= 0xFFFFFF)
            result.palette.setColour(k, quint32(*colour));
        else
            result.intact = false;
    }
    return result;
}

namespace {

SequentialWriter paletteWriter(const BlockPalette& palette) {
    SequentialWriter writer;
    // Writes BlockPalette::Size numbers, one line each, in index order, matching read().
    for (int k = 1; k <= BlockPalette::Size; ++k)
        writer.number(palette.colour(k));
    return writer;
}

} // namespace

bool BlockPaletteFile::write(const BlockPalette& palette, QString* error, const QString& file) {
    return paletteWriter(palette).save(file, error);
}

QString FavouriteAreas::freeMarker(int slot) {
    return QStringLiteral("영역선택 #%1").arg(slot);
}

FavouriteAreas FavouriteAreas::defaults() {
    FavouriteAreas values;
    for (int slot = 1; slot <= 3; ++slot)
        values.areas[slot - 1] = freeMarker(slot);
    return values;
}

QString FavouriteAreas::cleanArea(const QString& text) {
    QString cleaned = text;
    cleaned.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return cleaned;
}

QString FavouriteAreasFile::path() {
    return datafolder::file(kName);
}

FavouriteAreasRead FavouriteAreasFile::read(const QString& file) {
    const SequentialReader reader = SequentialReader::fromFile(file);
    FavouriteAreasRead result{FavouriteAreas::defaults(), reader.found()};
    for (int slot = 1; slot <= 3; ++slot) {
        // A missing or undecodable area keeps its slot's marker.
        if (const std::optional<QString> area = reader.text(slot - 1))
            result.values.areas[slot - 1] = FavouriteAreas::cleanArea(*area);
        else
            result.intact = false;
    }
    // The flag is the fourth line. Any value other than 0 or 1 leaves it false.
    const std::optional<qint64> flag = reader.integer(3);
    if (flag && (*flag == 0 || *flag == 1))
        result.values.deleteCatalogAtStart = *flag == 1;
    else
        result.intact = false;
    return result;
}

namespace {

SequentialWriter favouriteAreasWriter(const FavouriteAreas& values) {
    SequentialWriter writer;
    for (const QString& area : values.areas)
        writer.text(FavouriteAreas::cleanArea(area));
    writer.number(values.deleteCatalogAtStart ? 1 : 0);
    return writer;
}

} // namespace

QString FavouriteAreasFile::problem(const FavouriteAreas& values) {
    const SequentialWriter writer = favouriteAreasWriter(values);
    // Builds the file without saving it. Because cleanArea has already removed line breaks, only a
    // character without a code page 949 form can be reported.
    return writer.content() ? QString() : writer.error();
}

bool FavouriteAreasFile::write(const FavouriteAreas& values, QString* error, const QString& file) {
    return favouriteAreasWriter(values).save(file, error);
}

bool writeAreasAndPalette(const FavouriteAreas& values, const BlockPalette& palette,
                          QString* error) {
    // Both writers are built before saveAll, so a text that cannot be encoded stops the save
    // before either file is written.
    return SequentialWriter::saveAll({{FavouriteAreasFile::path(), favouriteAreasWriter(values)},
                                      {BlockPaletteFile::path(), paletteWriter(palette)}},
                                     error);
}

} // namespace settings
