#pragma once

#include <array>
#include <cstdint>

// The drawn cross: a 48 x 48 grid of square LED cells on a 4-pixel pitch.
// Only the horizontal bar (the display band, grid rows 16..31) shows content;
// the two vertical arms show a fixed decoration and the four corners are not
// part of the cross at all.
namespace ledmatrix {

constexpr int GridSize = 48;                  // columns and rows of the grid
constexpr int Pitch = 4;                      // pixels from one cell to the next
constexpr int CellSize = 3;                   // a lit square; the fourth pixel is the dark gap
constexpr int PictureSize = GridSize * Pitch; // 192
constexpr int BandFirstRow = 16;
constexpr int BandRows = 16;
constexpr int ArmFirstColumn = 16;
constexpr int ArmColumns = 16;
constexpr int BottomArmFirstRow = 32;

// The window system's colours of the original cross, as 0xRRGGBB. Pure green
// reads the same in either byte order.
using CellColour = std::uint32_t;
constexpr CellColour LitColour = 0x00FF00;
constexpr CellColour UnlitColour = 0x000000;
constexpr CellColour CornerColour = 0xFFFFFF;

// The dimmed green of the fade: level 0 is full green, 255 is black.
constexpr CellColour fadeColour(int level)
{
    const int green = 255 - (level < 0 ? 0 : level > 255 ? 255 : level);
    return static_cast<CellColour>(green) << 8;
}

// Cells outside the cross (c < 16 or c > 31, and r < 16 or r > 31).
constexpr bool isCornerCell(int column, int row)
{
    const bool sideColumn = column < ArmFirstColumn || column >= ArmFirstColumn + ArmColumns;
    const bool sideRow = row < BandFirstRow || row >= BandFirstRow + BandRows;
    return sideColumn && sideRow;
}

// Whether pixel (x, y) of the 192 x 192 picture lies in one of the four white
// corner squares (64 x 64 each), gaps included.
constexpr bool isCornerPixel(int x, int y)
{
    return isCornerCell(x / Pitch, y / Pitch);
}

} // namespace ledmatrix

// What the canvas shows: the colour of every cell of the grid. The canvas
// keeps whatever was painted last; only the painters change it.
class CrossCells
{
public:
    CrossCells() { m_cells.fill(ledmatrix::UnlitColour); }

    ledmatrix::CellColour at(int column, int row) const { return m_cells[index(column, row)]; }
    void set(int column, int row, ledmatrix::CellColour colour) { m_cells[index(column, row)] = colour; }

    // Colour of pixel (x, y) of the 192 x 192 picture: a cell covers the
    // pixels 4c + 1 .. 4c + 3 and 4r .. 4r + 2; the gap to the right of and
    // below it is white in the corner squares and black elsewhere.
    ledmatrix::CellColour pixelAt(int x, int y) const;

    bool operator==(const CrossCells &other) const = default;

private:
    static int index(int column, int row) { return row * ledmatrix::GridSize + column; }

    std::array<ledmatrix::CellColour, ledmatrix::GridSize * ledmatrix::GridSize> m_cells;
};
