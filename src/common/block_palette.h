#pragma once

#include <QtGlobal>
#include <array>

// The fifteen colours (&H00BBGGRR) from which a course's block colour is drawn, indices 1..15.
class BlockPalette {
public:
    static constexpr int Size = 15;

    // The palette the program ships with and the settings dialog resets to.
    static BlockPalette defaults();

    // An index outside 1..15 throws std::out_of_range.
    quint32 colour(int index) const { return m_colours.at(index - 1); }
    void setColour(int index, quint32 value) { m_colours.at(index - 1) = value; }

    friend bool operator==(const BlockPalette&, const BlockPalette&) = default;

private:
    std::array<quint32, Size> m_colours{};
};
