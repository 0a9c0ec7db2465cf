#pragma once

#include "render/faces.h"
#include "render/previewstate.h"

#include <array>

// One picture of a sample animation: the 48 x 16 LEDs of the cross's band,
// with the few drawing strokes the motifs need. Strokes outside the band are
// clipped.
class LedFrame
{
public:
    static constexpr int Columns = 48;
    static constexpr int Rows = 16;

    bool lit(int column, int row) const;
    void light(int column, int row, bool on = true);

    void lightRect(int column, int row, int width, int height);
    void lightLine(int x0, int y0, int x1, int y1);
    // Cells whose centre lies within `radius` of (cx, cy).
    void lightDisc(double cx, double cy, double radius);
    // Cells whose centre lies within half `width` of the circle.
    void lightRing(double cx, double cy, double radius, double width = 1.0);
    // The lit cells of `source`, its top-left cell at (column, row).
    void lightSource(const TMyArray &source, int column, int row);
    void invert();

    bool operator==(const LedFrame &) const = default;

private:
    std::array<std::array<bool, Columns>, Rows> m_cells{};
};

// `text` in the 8 x 16 face font (rows 1..15), or the 8 x 8 one (rows 4..11),
// as a source one glyph width per character.
TMyArray ledText(const QString &text, FaceFont font = FaceFont::Font8x16);
