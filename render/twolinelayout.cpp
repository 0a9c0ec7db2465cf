/*
 * Draws a two-line item onto a fixed per-model pixel canvas. twoLineGeometry looks the model code
 * up in a table of ten codes, several of which share one small canvas. twoLineTexts cuts the text
 * into exactly two lines, centredTwoLine pads short ones, and composeTwoLineText draws each line
 * at its top row.
 */
#include "render/twolinelayout.h"

#include <QRegularExpression>

namespace {

struct ModelGeometry {
    const char *code;
    TwoLineGeometry geometry;
};

// A 48 by 16 canvas, margin 0, gap 1, lines at rows 0 and 8.
constexpr TwoLineGeometry SmallCanvas{48, 16, 0, 1, 0, 8, PixelFont::Font5x7};

constexpr ModelGeometry Geometries[] = {
    {"LD0", SmallCanvas},
    {"LD1", SmallCanvas},
    {"GB0", SmallCanvas},
    {"GB1", SmallCanvas},
    {"HD1", {72, 24, 2, 0, 3, 13, PixelFont::Font7x8}},
    {"HD2", {72, 24, 6, 1, 5, 12, PixelFont::Font5x7}},
    {"HD3", {72, 24, 0, 1, 2, 14, PixelFont::Font8x8}},
    {"HD4", {72, 24, 4, 0, 3, 12, PixelFont::Font8x8}},
    {"CF0", SmallCanvas},
    {"FP0", SmallCanvas},
};

constexpr int CentredBelow = 8;

void drawLine(PixelCanvas &canvas, const TwoLineGeometry &geometry, const QString &line, int top)
{
    const int width = pixelFontWidth(geometry.font);
    const int rows = pixelFontRows(geometry.font);
    for (qsizetype k = 0; k < line.size(); ++k) {
        const int left = geometry.margin + static_cast<int>(k) * (width + geometry.gap);
        // Cells that start at or past the right edge end the line. A cell that starts inside but
        // overruns is clipped pixel by pixel by light.
        if (left >= canvas.width())
            break;
        const int glyph = pixelFontGlyphIndex(line.at(k).unicode());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < width; ++column) {
                if (pixelFontLit(geometry.font, glyph, row, column))
                    canvas.light(left + column, top + row);
            }
        }
    }
}

} // namespace

std::optional<TwoLineGeometry> twoLineGeometry(const QString &modelCode)
{
    for (const ModelGeometry &entry : Geometries) {
        if (modelCode == QLatin1String(entry.code))
            return entry.geometry;
    }
    return std::nullopt;
}

QStringList twoLineTexts(const QString &text)
{
    // "A\r\nB\nC" splits into A, B, C. An empty text gives one empty line, which is padded to two
    // below.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QStringList lines = text.split(lineBreak);
    while (lines.size() < 2)
        lines.append(QString());
    // After padding there are at least two lines, so exactly two are returned.
    return lines.mid(0, 2);
}

QString centredTwoLine(const QString &line)
{
    const auto length = line.size();
    if (length >= CentredBelow)
        return line;
    return QString((9 - length) / 2, QLatin1Char(' ')) + line;
}

PixelCanvas composeTwoLineText(const TwoLineGeometry &geometry, const QString &line1, const QString &line2)
{
    // The canvas starts all unlit; only glyph pixels are lit.
    PixelCanvas canvas(geometry.canvasWidth, geometry.canvasHeight);
    drawLine(canvas, geometry, line1, geometry.line1Top);
    drawLine(canvas, geometry, line2, geometry.line2Top);
    return canvas;
}
