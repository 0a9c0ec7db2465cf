#pragma once

#include "render/pixelfonts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Two-line texts are drawn with the pixel fonts on a fixed canvas per model:
// character k of a line takes the columns margin + k x (width + gap) onward
// and the line's rows; what falls outside the canvas is not drawn.

struct TwoLineGeometry {
    int canvasWidth;
    int canvasHeight;
    int margin; // the first cell's column
    int gap;    // blank columns after each cell
    int line1Top;
    int line2Top;
    PixelFont font; // its width and rows are the cell's
};

// The geometry of one of the ten rendered models; nothing for another code.
std::optional<TwoLineGeometry> twoLineGeometry(const QString &modelCode);

// The two lines of a two-line item's text (lines joined by CR LF, or LF):
// missing lines are empty, lines after the second are dropped.
QStringList twoLineTexts(const QString &text);

// A line of fewer than 8 characters is centred with (9 - n) div 2 leading
// spaces: "AB" gets 3, 7 characters get 1, 8 or more none.
QString centredTwoLine(const QString &line);

// A picture as lit (1) and unlit (0) pixels, row by row.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width * height), 0)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool lit(int column, int row) const { return m_pixels[index(column, row)] != 0; }
    // Pixels outside the canvas are not drawn.
    void light(int column, int row)
    {
        if (column >= 0 && row >= 0 && column < m_width && row < m_height)
            m_pixels[index(column, row)] = 1;
    }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row * m_width + column); }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

// Draws two lines (already centred) on the model's canvas.
PixelCanvas composeTwoLineText(const TwoLineGeometry &geometry, const QString &line1, const QString &line2);
