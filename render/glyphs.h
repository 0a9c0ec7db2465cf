#pragma once

#include <array>
#include <cstdint>

// The three bitmap fonts of the clock, date and temperature faces. A glyph row
// is one byte per 8 columns, bit 7 on the left.

// Codes 0x20..0x7E, indexed by code - 0x20: 8 rows of one byte each.
extern const std::array<std::uint8_t, 760> Font8x8;
// Codes 0x20..0x7E, indexed by code - 0x20: 16 rows of one byte each.
extern const std::array<std::uint8_t, 1520> Font8x16;
// The italic digit face: "/" (0x2F) to ":" (0x3A), indexed by code - 0x2F.
// Bytes 0..15 are the left 8 columns of rows 0..15, bytes 16..31 the right 8;
// stored inverted, a 0 bit is lit.
extern const std::array<std::uint8_t, 384> Font16x16;

// The degree-Celsius sign that follows the temperature digits, in blocks of
// 8 columns by 16 rows (byte = block * 16 + row), not inverted: small after
// Font8x8 digits, medium after Font8x16, large (three blocks) after Font16x16.
struct DegreeGlyphTables {
    std::array<std::uint8_t, 32> small;
    std::array<std::uint8_t, 32> medium;
    std::array<std::uint8_t, 48> large;
};
extern const DegreeGlyphTables DegreeGlyphs;
