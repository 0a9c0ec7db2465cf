#!/usr/bin/env python3
"""Writes render/glyphtables.cpp, the bitmap fonts of the clock, date and
temperature faces, from the Debian console fonts of console-setup-linux.

    apt-get install console-setup-linux      # only to run this script
    python3 tools/glyphs/generate_glyphs.py [OUTPUT]

The build does not run this script: the generated file is kept in the
repository. Sources:
  Font8x8    Arabic-VGA8   (its ASCII half is the CGA-style 8x8 face)
  Font8x16   Lat15-VGA16
  Font16x16  Lat15-VGA32x16 digits, squeezed to 14 rows and slanted
  DegreeGlyphs  drawn here, with the "C" of the 8x8 and 8x16 faces
A few glyphs the cross's own firmware draws differently are fixed below
(OVERRIDES_*); the script refuses to write when a fixed row is off.
"""

import gzip
import struct
import sys
from pathlib import Path

FONT_DIR = Path("/usr/share/consolefonts")
ROOT = Path(__file__).resolve().parents[2]
DEFAULT_OUTPUT = ROOT / "render" / "glyphtables.cpp"

FIRST, LAST = 0x20, 0x7E
ITALIC_CHARS = "/0123456789:"

# Rows the cross itself shows; these must come out exactly.
OVERRIDES_8X8 = {
    "0": "7C CE DE F6 E6 C6 7C 00",
    ":": "00 18 18 00 00 18 18 00",
}
REQUIRED_8X8 = {"2": "78 CC 0C 38 60 CC FC 00", **OVERRIDES_8X8}
REQUIRED_8X16 = {"2": "00 00 7C C6 06 0C 18 30 60 C0 C6 FE 00 00 00 00"}
# Stored form (inverted): left halves of rows 0..15, then right halves.
OVERRIDE_16X16_COLON = (
    "FF FF FF FC F8 F8 FC FF FF FC F8 F8 FC FF FF FF "
    "FF FF FF FF 7F 7F FF FF FF FF 7F 7F FF FF FF FF"
)

DEGREE_SMALL_RING = ["##", "##"]  # a 2 by 2 dot
DEGREE_RING = [".##.", "#..#", "#..#", ".##."]
LARGE_C = [
    "..######..",
    ".########.",
    "###....###",
    "###.....##",
    "###.......",
    "###.......",
    "###.......",
    "###.......",
    "###.......",
    "###.......",
    "###.......",
    "###.....##",
    "###....###",
    ".########.",
    "..######..",
]


def load_psf(path):
    """Returns (width, height, glyph byte strings, {code point: glyph index})."""
    data = gzip.open(path).read()
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + k * height : 4 + (k + 1) * height] for k in range(count)]
        table, pos = {}, 4 + count * height
        for index in range(count if mode & 2 else 0):
            while True:
                code = struct.unpack_from("<H", data, pos)[0]
                pos += 2
                if code == 0xFFFF:
                    break
                if code != 0xFFFE:
                    table.setdefault(code, index)
        return 8, height, glyphs, table
    magic, _, header, flags, count, size, height, width = struct.unpack_from("<8I", data, 0)
    if magic != 0x864AB572:
        raise SystemExit(f"{path}: not a PSF font")
    glyphs = [data[header + k * size : header + (k + 1) * size] for k in range(count)]
    table, pos = {}, header + count * size
    for index in range(count if flags & 1 else 0):
        end = data.index(b"\xff", pos)
        for char in data[pos:end].split(b"\xfe")[0].decode("utf-8"):
            table.setdefault(ord(char), index)
        pos = end + 1
    return width, height, glyphs, table


def glyph(font, char):
    _, _, glyphs, table = font
    if ord(char) not in table:
        raise SystemExit(f"no glyph for {char!r}")
    return glyphs[table[ord(char)]]


def hex_bytes(text):
    return bytes.fromhex(text.replace(" ", ""))


def ascii_table(font, overrides):
    out = bytearray()
    for code in range(FIRST, LAST + 1):
        char = chr(code)
        out += hex_bytes(overrides[char]) if char in overrides else glyph(font, char)
    return bytes(out)


def tall_rows(font, char):
    data = glyph(font, char)
    return [int.from_bytes(data[r * 2 : r * 2 + 2], "big") for r in range(32)]


def italic_rows(font, char, used):
    """A digit of the 16 x 32 font as 16 rows of 16 bits: the rows the digits
    use squeezed into rows 1..14 (each new row ORs the old rows it covers, so
    thin strokes survive), then slanted right by up to 3 columns toward the top."""
    rows = tall_rows(font, char)[used[0] : used[1] + 1]
    squeezed = [0] * 16
    for k in range(14):
        first, last = k * len(rows) / 14, (k + 1) * len(rows) / 14
        for r in range(int(first), min(len(rows), -int(-last // 1))):
            squeezed[1 + k] |= rows[r]
    return [((value << 1) >> ((15 - r) // 5)) & 0xFFFF for r, value in enumerate(squeezed)]


def italic_table(font):
    digits = ITALIC_CHARS.replace(":", "")
    lit = [r for r in range(32) if any(tall_rows(font, char)[r] for char in digits)]
    used = (lit[0], lit[-1])
    out = bytearray()
    for char in ITALIC_CHARS:
        if char == ":":
            out += hex_bytes(OVERRIDE_16X16_COLON)
            continue
        rows = italic_rows(font, char, used)
        out += bytes((~(v >> 8)) & 0xFF for v in rows) + bytes((~v) & 0xFF for v in rows)
    return bytes(out)


def stamp(canvas, art, top, left):
    for r, line in enumerate(art):
        for c, mark in enumerate(line):
            if mark == "#":
                canvas[top + r][left + c] = 1


def glyph_art(data, rows):
    return ["".join("#" if data[r] >> (7 - c) & 1 else "." for c in range(8)) for r in rows]


def block_major(canvas, blocks):
    """Blocks of 8 columns by 16 rows, byte = block * 16 + row, bit 7 leftmost."""
    out = bytearray()
    for block in range(blocks):
        for row in canvas:
            out.append(sum(row[block * 8 + c] << (7 - c) for c in range(8)))
    return bytes(out)


def degree_glyphs(font8, font16):
    small = [[0] * 16 for _ in range(16)]
    stamp(small, DEGREE_SMALL_RING, 3, 2)
    stamp(small, glyph_art(glyph(font8, "C"), range(7)), 4, 5)
    medium = [[0] * 16 for _ in range(16)]
    stamp(medium, DEGREE_RING, 2, 1)
    stamp(medium, glyph_art(glyph(font16, "C"), range(2, 12)), 3, 6)
    large = [[0] * 24 for _ in range(16)]
    stamp(large, DEGREE_RING, 0, 2)
    stamp(large, LARGE_C, 1, 8)
    return block_major(small, 2), block_major(medium, 2), block_major(large, 3)


def check(name, table, size, required, bytes_per_glyph, first=FIRST):
    if len(table) != size:
        raise SystemExit(f"{name}: {len(table)} bytes, expected {size}")
    for char, text in required.items():
        at = (ord(char) - first) * bytes_per_glyph
        if table[at : at + bytes_per_glyph] != hex_bytes(text):
            raise SystemExit(f"{name}: glyph {char!r} differs from the cross's rows")


def cpp_array(name, data, per_line, comment=None):
    lines = []
    for at in range(0, len(data), per_line):
        chunk = ", ".join(f"0x{b:02X}" for b in data[at : at + per_line])
        note = f" // {comment(at)}" if comment else ""
        lines.append(f"    {chunk},{note}")
    return f"const std::array<std::uint8_t, {len(data)}> {name} = {{\n" + "\n".join(lines) + "\n};\n"


def char_note(bytes_per_glyph, first, per_line):
    def note(at):
        if at % bytes_per_glyph:
            return "" if per_line >= bytes_per_glyph else "..."
        code = first + at // bytes_per_glyph
        return repr(chr(code)) if code != 0x27 else '"\'"'
    return note


HEADER = """\
// Generated by tools/glyphs/generate_glyphs.py; edit the script, not this file.
//
// Glyph bitmaps from the Debian console fonts of console-setup-linux
// (Arabic-VGA8, Lat15-VGA16, Lat15-VGA32x16). The package states: "All
// console fonts are public domain by nature." The degree-Celsius signs and
// the rows the cross shows itself (8x8 "0" and ":", the italic ":") are drawn
// in the script. The 8x16 and 16x32 VGA fonts come from u_vga16.bdf, whose
// notice follows:
//
// Copyright (C) 2000, 2001 by Dmitry Bolkhovityanov.  All Rights Reserved.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of this software and associated documentation files (the "Software"), to deal
// in the Software without restriction, including without limitation the rights
// to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
// copies of the Software, and to permit persons to whom the Software is
// furnished to do so, subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in
// all copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
// FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.  IN NO EVENT SHALL THE
// XFREE86 PROJECT BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
// IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
// CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
//
// Except as contained in this notice, the name of Dmitry Bolkhovityanov shall
// not be used in advertising or otherwise to promote the sale, use or other
// dealings in this Software without prior written authorization from the
// Dmitry Bolkhovityanov.

#include "render/glyphs.h"

// clang-format off
"""


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUTPUT
    vga8 = load_psf(FONT_DIR / "Arabic-VGA8.psf.gz")
    vga16 = load_psf(FONT_DIR / "Lat15-VGA16.psf.gz")
    vga32 = load_psf(FONT_DIR / "Lat15-VGA32x16.psf.gz")

    font8x8 = ascii_table(vga8, OVERRIDES_8X8)
    font8x16 = ascii_table(vga16, {})
    font16x16 = italic_table(vga32)
    small, medium, large = degree_glyphs(vga8, vga16)

    check("Font8x8", font8x8, 760, REQUIRED_8X8, 8)
    check("Font8x16", font8x16, 1520, REQUIRED_8X16, 16)
    check("Font16x16", font16x16, 384, {":": OVERRIDE_16X16_COLON}, 32, ord("/"))

    text = HEADER
    text += cpp_array("Font8x8", font8x8, 8, char_note(8, FIRST, 8)) + "\n"
    text += cpp_array("Font8x16", font8x16, 16, char_note(16, FIRST, 16)) + "\n"
    text += cpp_array("Font16x16", font16x16, 16, char_note(32, ord("/"), 16)) + "\n"
    text += "const DegreeGlyphTables DegreeGlyphs = {\n"
    for name, data in (("small", small), ("medium", medium), ("large", large)):
        body = ",\n".join(
            "        " + ", ".join(f"0x{b:02X}" for b in data[at : at + 16]) for at in range(0, len(data), 16)
        )
        text += f"    // {name}\n    {{{{\n{body},\n    }}}},\n"
    text += "};\n"
    output.write_text(text)
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
