/*
 * Checks the glyph tables directly: exact bytes for the characters the cross shows, the degree
 * signs by the bounding boxes of their ring and C, and the italic digits by their lit pixel count
 * and blank last row. Each byte is one row of 8 pixels with bit 7 leftmost. The italic table is
 * stored inverted, so its lit pixels are its clear bits.
 */
#include "render/glyphs.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> glyphBytes(const std::uint8_t *table, int index, int size)
{
    // Glyph `index` fills `size` consecutive bytes, counted from the table's first character.
    return std::vector<std::uint8_t>(table + index * size, table + (index + 1) * size);
}

TEST(Glyphs, TheRowsTheCrossShowsAreExact)
{
    using Bytes = std::vector<std::uint8_t>;
    // The plain tables index from space (0x20); the italic table indexes from '/' (0x2F) with 32
    // bytes per glyph.
    EXPECT_EQ(glyphBytes(Font8x8.data(), '2' - 0x20, 8),
              (Bytes{0x78, 0xCC, 0x0C, 0x38, 0x60, 0xCC, 0xFC, 0x00}));
    EXPECT_EQ(glyphBytes(Font8x8.data(), '0' - 0x20, 8),
              (Bytes{0x7C, 0xCE, 0xDE, 0xF6, 0xE6, 0xC6, 0x7C, 0x00}));
    EXPECT_EQ(glyphBytes(Font8x8.data(), ':' - 0x20, 8),
              (Bytes{0x00, 0x18, 0x18, 0x00, 0x00, 0x18, 0x18, 0x00}));
    EXPECT_EQ(glyphBytes(Font8x16.data(), '2' - 0x20, 16),
              (Bytes{0x00, 0x00, 0x7C, 0xC6, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0xC6, 0xFE, 0x00, 0x00, 0x00,
                     0x00}));
    EXPECT_EQ(glyphBytes(Font16x16.data(), ':' - 0x2F, 32),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFC, 0xF8, 0xF8, 0xFC, 0xFF, 0xFF, 0xFC, 0xF8,
                     0xF8, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x7F,
                     0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// A degree sign as text rows, block-major bytes unfolded.
std::vector<std::string> degreeRows(const std::uint8_t *bytes, int blocks)
{
    // Each block adds 8 characters to every row, so two blocks give 16-character rows and three
    // give 24.
    std::vector<std::string> rows(16);
    for (int block = 0; block < blocks; ++block) {
        for (int row = 0; row < 16; ++row) {
            for (int bit = 7; bit >= 0; --bit)
                rows[row] += (bytes[block * 16 + row] >> bit) & 1 ? '#' : '.';
        }
    }
    return rows;
}

struct Box {
    // The box starts empty, top above bottom, so the first lit cell sets all four edges; with no
    // lit cell it stays that way.
    int top = 99, bottom = -1, left = 99, right = -1;
};

// The bounding box of the lit cells in columns first..last.
Box litBox(const std::vector<std::string> &rows, int first, int last)
{
    Box box;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = first; c <= last; ++c) {
            if (rows[r][c] == '#') {
                box.top = std::min(box.top, r);
                box.bottom = std::max(box.bottom, r);
                box.left = std::min(box.left, c);
                box.right = std::max(box.right, c);
            }
        }
    }
    return box;
}

TEST(Glyphs, DegreeSignsHaveTheirRingAndTheirC)
{
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        int ringLast; // the ring lies in columns 0..ringLast, the C right of it
        Box ring;     // rows and columns of the ring or dot
        int cTop, cBottom, cWidth;
    };
    const Case cases[] = {
        {"small", degreeRows(DegreeGlyphs.small.data(), 2), 4, {3, 4, 2, 3}, 4, 10, 7},
        {"medium", degreeRows(DegreeGlyphs.medium.data(), 2), 5, {2, 5, 1, 4}, 3, 12, 7},
        {"large", degreeRows(DegreeGlyphs.large.data(), 3), 6, {0, 3, 2, 5}, 1, 15, 10},
    };
    for (const Case &c : cases) {
        const Box ring = litBox(c.rows, 0, c.ringLast);
        EXPECT_EQ(ring.top, c.ring.top) << c.name;
        EXPECT_EQ(ring.bottom, c.ring.bottom) << c.name;
        EXPECT_EQ(ring.left, c.ring.left) << c.name;
        EXPECT_EQ(ring.right, c.ring.right) << c.name;
        // The C is searched from the column after the ring to the end of the rows.
        const Box letter = litBox(c.rows, c.ringLast + 1, static_cast<int>(c.rows[0].size()) - 1);
        EXPECT_EQ(letter.top, c.cTop) << c.name;
        EXPECT_EQ(letter.bottom, c.cBottom) << c.name;
        EXPECT_EQ(letter.right - letter.left + 1, c.cWidth) << c.name;
    }
    // The small sign's C sits at columns 5..11.
    const Box smallC = litBox(degreeRows(DegreeGlyphs.small.data(), 2), 5, 15);
    EXPECT_EQ(smallC.left, 5);
    EXPECT_EQ(smallC.right, 11);
}

TEST(Glyphs, EveryItalicDigitIsDrawnAndStaysInsideItsRows)
{
    // The 12 glyphs checked run from '/' to ':'.
    for (int index = 0; index < 12; ++index) {
        int lit = 0;
        // The complement's popcount counts the clear bits, which are the lit pixels.
        for (int byte = 0; byte < 32; ++byte)
            lit += std::popcount(static_cast<std::uint8_t>(~Font16x16[index * 32 + byte]));
        EXPECT_GT(lit, 20) << "glyph " << index; // stored inverted: mostly set bits
        EXPECT_LT(lit, 160) << "glyph " << index;
        // Byte 15 is the last row of the left half.
        EXPECT_EQ(Font16x16[index * 32 + 15], 0xFF) << "glyph " << index; // bottom row blank
    }
}

} // namespace
