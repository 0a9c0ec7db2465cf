/*
 * Maps letters, digits and the space to glyph indices 0..62 and reads glyph rows from three
 * tables, one bit per pixel; pixelFontLit checks the bounds before any table is read.
 */
#include "render/pixelfonts.h"

#include "render/glyphs.h"

namespace {

// The character of a glyph index: the inverse of pixelFontGlyphIndex.
char characterOfGlyph(int glyphIndex)
{
    if (glyphIndex < 26)
        return static_cast<char>('A' + glyphIndex);
    if (glyphIndex < 52)
        return static_cast<char>('a' + glyphIndex - 26);
    if (glyphIndex < 62)
        return static_cast<char>('0' + glyphIndex - 52);
    // Index 62, the space, and any other index come back as a space.
    return ' ';
}

std::uint8_t glyphRow(PixelFont font, int glyphIndex, int row)
{
    switch (font) {
    case PixelFont::Font5x7:
        // Seven bytes per glyph in this table, eight in the other two.
        return PixelFont5x7[static_cast<std::size_t>(glyphIndex * 7 + row)];
    case PixelFont::Font7x8:
        return PixelFont7x8[static_cast<std::size_t>(glyphIndex * 8 + row)];
    case PixelFont::Font8x8:
        break;
    }
    // The clock's face is indexed by character code from the space on.
    return Font8x8[static_cast<std::size_t>((characterOfGlyph(glyphIndex) - ' ') * 8 + row)];
}

} // namespace

int pixelFontGlyphIndex(char16_t character)
{
    if (character >= u'A' && character <= u'Z')
        return character - u'A';
    if (character >= u'a' && character <= u'z')
        return 26 + (character - u'a');
    if (character >= u'0' && character <= u'9')
        return 52 + (character - u'0');
    if (character == u' ')
        return 62;
    return -1;
}

int pixelFontWidth(PixelFont font)
{
    switch (font) {
    case PixelFont::Font5x7:
        return 5;
    case PixelFont::Font7x8:
        return 7;
    case PixelFont::Font8x8:
        break;
    }
    return 8;
}

int pixelFontRows(PixelFont font)
{
    return font == PixelFont::Font5x7 ? 7 : 8;
}

bool pixelFontLit(PixelFont font, int glyphIndex, int row, int column)
{
    // Glyphs, rows or columns out of range read as unlit instead of indexing past a table; the -1
    // that pixelFontGlyphIndex returns for other characters ends here.
    if (glyphIndex < 0 || glyphIndex >= PixelFontGlyphCount || row < 0 || row >= pixelFontRows(font) ||
        column < 0 || column >= pixelFontWidth(font))
        return false;
    // Bit 7 is column 0, so a five-wide glyph uses only bits 7..3.
    return (glyphRow(font, glyphIndex, row) >> (7 - column)) & 1;
}
