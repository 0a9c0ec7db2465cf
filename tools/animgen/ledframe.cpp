/*
 * Stores the 48 × 16 band as a grid of flags and draws shapes into it. Every stroke ends in
 * light(), which ignores cells outside the grid, so a shape may run past the band and be clipped.
 */
#include "tools/animgen/ledframe.h"

#include <cmath>
#include <cstdlib>

bool LedFrame::lit(int column, int row) const
{
    if (column < 0 || row < 0 || column >= Columns || row >= Rows)
        return false;
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void LedFrame::light(int column, int row, bool on)
{
    if (column < 0 || row < 0 || column >= Columns || row >= Rows)
        return;
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = on;
}

// A width or height of zero or less lights nothing.
void LedFrame::lightRect(int column, int row, int width, int height)
{
    for (int r = row; r < row + height; ++r) {
        for (int c = column; c < column + width; ++c)
            light(c, r);
    }
}

// For (0,0)→(3,1): dx=3, dy=-1, error=2. It lights (0,0), then (1,0) after x steps with error 1,
// then (2,1) after both x and y step, then (3,1), and stops there.
void LedFrame::lightLine(int x0, int y0, int x1, int y1)
{
    // Bresenham: every cell the line crosses, one per step of the longer axis.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        light(x0, y0);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void LedFrame::lightDisc(double cx, double cy, double radius)
{
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            // Compares the integer cell coordinates with the centre. A radius of 0 at (2,3) lights
            // only (2,3); at (2.5,3) it lights nothing.
            if (std::hypot(c - cx, r - cy) <= radius)
                light(c, r);
        }
    }
}

void LedFrame::lightRing(double cx, double cy, double radius, double width)
{
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            // With the default width of 1, a cell lights when its distance from the centre is
            // within 0.5 of radius.
            if (std::abs(std::hypot(c - cx, r - cy) - radius) <= width / 2)
                light(c, r);
        }
    }
}

void LedFrame::lightSource(const TMyArray &source, int column, int row)
{
    // Rows may differ in length; each row's own size bounds its columns, and any non-zero value
    // lights the cell offset by (column, row).
    for (int r = 0; r < static_cast<int>(source.size()); ++r) {
        const int width = static_cast<int>(source[static_cast<std::size_t>(r)].size());
        for (int c = 0; c < width; ++c) {
            if (sourceAt(source, r, c) != 0)
                light(column + c, row + r);
        }
    }
}

void LedFrame::invert()
{
    for (auto &row : m_cells) {
        for (bool &cell : row)
            cell = !cell;
    }
}

TMyArray ledText(const QString &text, FaceFont font)
{
    return rasteriseFace(text, font);
}
