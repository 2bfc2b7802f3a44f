#pragma once

#include <QString>
#include <array>

namespace catalog {

// The student's track. Each has its own packaged catalog in the data folder and its own
// list of areas.
enum class Track { NonEngineering, Engineering, Architecture };

inline constexpr std::array<Track, 3> AllTracks = {Track::NonEngineering, Track::Engineering,
                                                   Track::Architecture};

// "비공학계열", "공학계열", "건축학계열".
QString trackWord(Track track);
// The packaged catalog's file name in the data folder: the track word and ".mdb".
QString trackCatalogName(Track track);
// The track as the main window's caption ends with it: a blank and the track word.
QString trackCaptionSuffix(Track track);

} // namespace catalog
