#pragma once

#include "render/ledmatrix.h"
#include "render/ledstruct.h"

#include <array>
#include <cstdint>
#include <vector>

// A source bitmap: rows of bytes, 0 unlit and 1 lit. Horizontal content has
// 16 rows and as many columns as the content is wide.
using TMyArray = std::vector<std::vector<std::uint8_t>>;

// A source cell, read as unlit outside the bitmap so that renderers and
// transitions may run past its edges.
inline std::uint8_t sourceAt(const TMyArray &source, int row, int column)
{
    if (row < 0 || column < 0 || row >= static_cast<int>(source.size()))
        return 0;
    const std::vector<std::uint8_t> &bytes = source[static_cast<std::size_t>(row)];
    return column < static_cast<int>(bytes.size()) ? bytes[static_cast<std::size_t>(column)] : 0;
}

// A source bitmap of the given size, all unlit.
inline TMyArray blankSource(int rows, int columns)
{
    return TMyArray(static_cast<std::size_t>(rows),
                    std::vector<std::uint8_t>(static_cast<std::size_t>(columns), 0));
}

// The band buffer: 48 rows of 64 bytes, zero unlit. Rows 0..15 are the display
// band and columns 0..47 what the plain painters show; the rest is scratch
// space where the transitions park content that is not shown.
class BandBuffer
{
public:
    static constexpr int Rows = 48;
    static constexpr int Columns = 64;

    static constexpr bool contains(int row, int column)
    {
        return row >= 0 && row < Rows && column >= 0 && column < Columns;
    }

    std::uint8_t at(int row, int column) const { return m_bytes[index(row, column)]; }
    void set(int row, int column, std::uint8_t value) { m_bytes[index(row, column)] = value; }

    // Reads outside the buffer as unlit, ignores writes outside it: several
    // transitions run one column or row past the edge.
    std::uint8_t get(int row, int column) const { return contains(row, column) ? at(row, column) : 0; }
    void put(int row, int column, std::uint8_t value)
    {
        if (contains(row, column))
            set(row, column, value);
    }

    void clear() { m_bytes.fill(0); }
    bool operator==(const BandBuffer &other) const = default;

private:
    static std::size_t index(int row, int column) { return static_cast<std::size_t>(row * Columns + column); }

    std::array<std::uint8_t, Rows * Columns> m_bytes{};
};

// Everything the preview paints from and onto: the source bitmap, the band
// buffer, the player variables, the two flags the painters read, and the
// canvas cells. The main window owns one.
struct PreviewState {
    TMyArray sourceBitmap;
    BandBuffer bandBuffer;
    int sourceWidth = 0;
    int stepIndex = 0;
    std::uint8_t effectRunning = 0;
    LedStruct ledStruct;

    std::uint8_t invertDisplay = 0; // the item's invert option: lit and unlit swap
    bool crossOption = false;       // the main window's "Option croix"

    CrossCells canvas;
};
