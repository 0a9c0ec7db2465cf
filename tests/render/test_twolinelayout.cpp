/*
 * Tests the two-line pixel text: per-model geometry, composing two lines onto a PixelCanvas,
 * centring, splitting item text and the pixel font tables. The Layouts table gives each model's
 * expected canvas size and cell placement. expectedCanvas redraws from that table without using
 * the layout code, and picture turns canvases into text so differences show as readable rows. The
 * pixel font tests check that glyphs are drawn, distinct and in table order.
 */
#include "render/pixelfonts.h"
#include "render/twolinelayout.h"

#include "program/textpicturefiles.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Cell k of a line starts at margin + k * (width + gap), and a line's rows run from its First to
// its Last row inclusive. For HD1, with margin 2, width 7 and gap 0, cell 3 starts at column 23.
struct CellLayout {
    const char *model;
    int canvasWidth;
    int canvasHeight;
    int margin;
    int width;
    int gap;
    int line1First;
    int line1Last;
    int line2First;
    int line2Last;
};

// The six models with 48 x 16 canvases share the 5-wide font layout; the HD models each differ.
// Eight characters fill LD0 exactly, since 8 * 6 = 48, and HD3 exactly, since 8 * 9 = 72.
const CellLayout Layouts[] = {
    {"LD0", 48, 16, 0, 5, 1, 0, 6, 8, 14},   {"LD1", 48, 16, 0, 5, 1, 0, 6, 8, 14},
    {"GB0", 48, 16, 0, 5, 1, 0, 6, 8, 14},   {"GB1", 48, 16, 0, 5, 1, 0, 6, 8, 14},
    {"CF0", 48, 16, 0, 5, 1, 0, 6, 8, 14},   {"FP0", 48, 16, 0, 5, 1, 0, 6, 8, 14},
    {"HD1", 72, 24, 2, 7, 0, 3, 10, 13, 20}, {"HD2", 72, 24, 6, 5, 1, 5, 11, 12, 18},
    {"HD3", 72, 24, 0, 8, 1, 2, 9, 14, 21},  {"HD4", 72, 24, 4, 8, 0, 3, 10, 12, 19},
};

// The canvas the layout's cells should give: each character's glyph at its
// cell, nothing elsewhere.
PixelCanvas expectedCanvas(const CellLayout &layout, PixelFont font, const QString &line1,
                           const QString &line2)
{
    PixelCanvas canvas(layout.canvasWidth, layout.canvasHeight);
    const std::pair<const QString *, int> lines[] = {{&line1, layout.line1First},
                                                     {&line2, layout.line2First}};
    for (const auto &[line, top] : lines) {
        for (qsizetype k = 0; k < line->size(); ++k) {
            // A glyph's columns beyond its lit pixels are never drawn, so the gap columns stay
            // unlit.
            const int left = layout.margin + static_cast<int>(k) * (layout.width + layout.gap);
            const int glyph = pixelFontGlyphIndex(line->at(k).unicode());
            for (int row = 0; row < pixelFontRows(font); ++row)
                for (int column = 0; column < layout.width; ++column)
                    if (pixelFontLit(font, glyph, row, column))
                        canvas.light(left + column, top + row);
        }
    }
    return canvas;
}

// One text line per canvas row, '#' for lit and '.' for unlit, each ending with a newline.
std::string picture(const PixelCanvas &canvas)
{
    std::string text;
    for (int row = 0; row < canvas.height(); ++row) {
        for (int column = 0; column < canvas.width(); ++column)
            text += canvas.lit(column, row) ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(TwoLineLayout, CellsSitAtTheirColumnsAndRowsOnEveryModel)
{
    for (const CellLayout &layout : Layouts) {
        SCOPED_TRACE(layout.model);
        const auto geometry = twoLineGeometry(QString::fromLatin1(layout.model));
        ASSERT_TRUE(geometry);
        EXPECT_EQ(pixelFontWidth(geometry->font), layout.width);
        EXPECT_EQ(pixelFontRows(geometry->font), layout.line1Last - layout.line1First + 1);
        EXPECT_EQ(pixelFontRows(geometry->font), layout.line2Last - layout.line2First + 1);
        const QString line1 = QStringLiteral("ABCDEFGH");
        const QString line2 = QStringLiteral("01234567");
        // Eight different characters per line make a misplaced cell show up as a wrong glyph, not
        // just a shifted one.
        const PixelCanvas drawn = composeTwoLineText(*geometry, line1, line2);
        ASSERT_EQ(drawn.width(), layout.canvasWidth);
        ASSERT_EQ(drawn.height(), layout.canvasHeight);
        EXPECT_EQ(picture(drawn), picture(expectedCanvas(layout, geometry->font, line1, line2)));
    }
    // Each model the renderer outputs must have a geometry, not only those in Layouts.
    for (const QString &model : renderedModelCodes())
        EXPECT_TRUE(twoLineGeometry(model)) << model.toStdString();
}

TEST(TwoLineLayout, TheLastRowsOfEachLineAreUsed)
{
    // "g" reaches the bottom row of its line in every font, "H" the top one.
    for (const CellLayout &layout : Layouts) {
        SCOPED_TRACE(layout.model);
        const PixelCanvas drawn = composeTwoLineText(*twoLineGeometry(QString::fromLatin1(layout.model)),
                                                     QStringLiteral("gH"), QStringLiteral("gH"));
        for (const int first : {layout.line1First, layout.line2First}) {
            const int last = first + (first == layout.line1First ? layout.line1Last - layout.line1First
                                                                 : layout.line2Last - layout.line2First);
            bool topLit = false;
            bool bottomLit = false;
            for (int column = 0; column < layout.canvasWidth; ++column) {
                topLit = topLit || drawn.lit(column, first);
                bottomLit = bottomLit || drawn.lit(column, last);
                EXPECT_FALSE(first > 0 && drawn.lit(column, first - 1) && first - 1 != layout.line1Last);
            }
            EXPECT_TRUE(topLit) << first;
            EXPECT_TRUE(bottomLit) << last;
        }
    }
}

TEST(TwoLineLayout, ShortLinesAreCentredWithLeadingSpaces)
{
    // The cases fit a padding of (9 - n) / 2 with integer division for a line of n characters
    // below 8. That gives 4 for "", 3 for "AB" and 1 for seven letters. Eight or more characters
    // get no padding.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("AB"), 3},
        {QStringLiteral("ABCDEFG"), 1},
        {QStringLiteral("ABCDEFGH"), 0},
        {QStringLiteral("ABCDEFGHIJ"), 0},
        {QString(), 4},
        {QStringLiteral("A"), 4},
        {QStringLiteral("ABC"), 3},
        {QStringLiteral("ABCD"), 2},
    };
    for (const auto &[line, spaces] : cases)
        EXPECT_EQ(centredTwoLine(line), QString(spaces, QLatin1Char(' ')) + line) << line.toStdString();
}

TEST(TwoLineLayout, AnItemTextGivesItsFirstTwoLines)
{
    // Both "\r\n" and "\n" end a line, and lines after the second are dropped. Missing lines come
    // back empty, so the result always has two entries in these cases.
    EXPECT_EQ(twoLineTexts(QStringLiteral("AB\r\nCD")), (QStringList{"AB", "CD"}));
    EXPECT_EQ(twoLineTexts(QStringLiteral("AB\nCD\r\nEF")), (QStringList{"AB", "CD"}));
    EXPECT_EQ(twoLineTexts(QStringLiteral("AB")), (QStringList{"AB", ""}));
    EXPECT_EQ(twoLineTexts(QString()), (QStringList{"", ""}));
}

// A character with no glyph index (-1) leaves its cell as blank as a space does, and the cells
// after it keep their places.
TEST(TwoLineLayout, ACharacterOutsideTheSetLeavesItsCellBlank)
{
    const TwoLineGeometry geometry = *twoLineGeometry(QStringLiteral("LD0"));
    const PixelCanvas withUnknown =
        composeTwoLineText(geometry, QStringLiteral("A-B"), QStringLiteral("é!Z"));
    const PixelCanvas withSpace = composeTwoLineText(geometry, QStringLiteral("A B"), QStringLiteral("  Z"));
    EXPECT_EQ(picture(withUnknown), picture(withSpace));
    EXPECT_EQ(pixelFontGlyphIndex(u'-'), -1);
    EXPECT_EQ(pixelFontGlyphIndex(u'é'), -1);
}

TEST(PixelFonts, EveryGlyphIsDrawnAndDistinct)
{
    // In each font only the space glyph has no lit pixel. Collecting shapes in a set proves that
    // no two glyphs are drawn alike.
    for (const PixelFont font : {PixelFont::Font5x7, PixelFont::Font7x8, PixelFont::Font8x8}) {
        SCOPED_TRACE(pixelFontWidth(font));
        std::set<std::vector<bool>> shapes;
        for (int glyph = 0; glyph < PixelFontGlyphCount; ++glyph) {
            std::vector<bool> shape;
            for (int row = 0; row < pixelFontRows(font); ++row)
                for (int column = 0; column < pixelFontWidth(font); ++column)
                    shape.push_back(pixelFontLit(font, glyph, row, column));
            const bool any = std::find(shape.begin(), shape.end(), true) != shape.end();
            EXPECT_EQ(any, glyph != pixelFontGlyphIndex(u' ')) << glyph;
            shapes.insert(shape);
        }
        EXPECT_EQ(shapes.size(), static_cast<std::size_t>(PixelFontGlyphCount));
    }
}

TEST(PixelFonts, GlyphsAreInTheTableOrder)
{
    // A glyph's index is its position here: capitals, small letters, digits and then space.
    const QString order = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ");
    for (qsizetype k = 0; k < order.size(); ++k)
        EXPECT_EQ(pixelFontGlyphIndex(order.at(k).unicode()), k);
    // The 8 x 8 font is the clock's: its "0" has the slashed row 7C CE.
    const int zero = pixelFontGlyphIndex(u'0');
    // Reads the first two rows of the 8 x 8 font's "0" as sixteen '#' or '.' characters.
    std::string rows;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column)
            rows += pixelFontLit(PixelFont::Font8x8, zero, row, column) ? '#' : '.';
    EXPECT_EQ(rows, ".#####..##..###.");
}

} // namespace
