/*
 * Tests the time, date and temperature faces. Each show function rasterises its text into the
 * 16-row source bitmap in a font chosen by the font code. It stops the preview timers once and
 * returns a hand-off saying how the player goes on: entry effect, scrolling text or static face.
 * The tests check source widths, where glyph rows land, and that rows equal the font tables, the
 * italic one stored inverted. They also cover the degree sign, the centring of static faces, and
 * the state a moving face leaves behind.
 */
#include "render/faces.h"
#include "render/glyphs.h"
#include "render/painters.h"

#include <gtest/gtest.h>

#include <string>

using namespace ledmatrix;

namespace {

// Counts stopPreviewTimers calls so each test can require one per face shown.
class CountingTimers final : public PreviewTimers
{
public:
    void stopPreviewTimers() override { ++stops; }
    int stops = 0;
};

enum class Face { Time, Date, Temperature };

// A fixed time and date keep the rasterised text the same on every run.
FaceHandOff show(Face face, PreviewState &state, const FaceOptions &options, CountingTimers &timers)
{
    switch (face) {
    case Face::Time:
        return showTimeFace(state, timers, options, QTime(9, 5));
    case Face::Date:
        return showDateFace(state, timers, options, QDate(2026, 5, 1));
    case Face::Temperature:
        return showTemperatureFace(state, timers, options);
    }
    return {};
}

// Source row `row`, columns first..first + 7, as a byte with bit 7 leftmost.
int sourceByte(const TMyArray &source, int row, int first)
{
    // Column `first` goes to bit 7, matching the table bytes it is compared with.
    int byte = 0;
    for (int g = 0; g < 8; ++g)
        byte |= sourceAt(source, row, first + g) << (7 - g);
    return byte;
}

bool bandLit(const PreviewState &state, int column, int bandRow)
{
    // Only LitColour counts as lit; any other colour is off.
    return state.canvas.at(column, BandFirstRow + bandRow) == LitColour;
}

TEST(Faces, WidthsFontsAndPlayback)
{
    struct Case {
        Face face;
        int fontCode;
        bool shortDate;
        int width;
        FacePlayback playback;
    };
    // Widths are 8 columns per character for codes 32 and 48 and 16 for code 64. "09:05" takes 40
    // or 80 columns, and the long date 80 or 160. Codes 7 and 0 behave like 32. Font 64 and the
    // long date scroll, and the short date is static.
    const Case cases[] = {
        {Face::Time, 32, false, 40, FacePlayback::EntryEffect},
        {Face::Time, 48, false, 40, FacePlayback::EntryEffect},
        {Face::Time, 64, false, 80, FacePlayback::ScrollingText},
        {Face::Time, 7, false, 40, FacePlayback::EntryEffect},
        {Face::Date, 32, false, 80, FacePlayback::ScrollingText},
        {Face::Date, 32, true, 40, FacePlayback::StaticFace},
        {Face::Date, 48, true, 40, FacePlayback::StaticFace},
        {Face::Date, 64, true, 40, FacePlayback::StaticFace},
        {Face::Date, 64, false, 160, FacePlayback::ScrollingText},
        {Face::Temperature, 32, false, 32, FacePlayback::EntryEffect},
        {Face::Temperature, 48, false, 32, FacePlayback::EntryEffect},
        {Face::Temperature, 64, false, 56, FacePlayback::ScrollingText},
        {Face::Temperature, 0, false, 32, FacePlayback::EntryEffect},
    };
    for (const Case &c : cases) {
        PreviewState state;
        CountingTimers timers;
        FaceOptions options;
        options.fontCode = c.fontCode;
        options.shortDate = c.shortDate;
        // These options are the same in every case; a scrolling hand-off then reports 95 ms.
        options.entryEffect = 3;
        options.speedCode = 5;
        const FaceHandOff handOff = show(c.face, state, options, timers);
        const std::string label = std::to_string(static_cast<int>(c.face)) + "/" + std::to_string(c.fontCode);
        EXPECT_EQ(state.sourceWidth, c.width) << label;
        EXPECT_EQ(state.sourceBitmap.size(), 16u) << label;
        EXPECT_EQ(handOff.playback, c.playback) << label;
        if (c.playback == FacePlayback::ScrollingText) {
            EXPECT_EQ(handOff.intervalMs, 95) << label;
        }
        // Every show call stops the preview timers exactly once, whatever the playback.
        EXPECT_EQ(timers.stops, 1) << label;
    }
}

TEST(Faces, GlyphsSitInTheirBandRows)
{
    struct Case {
        int fontCode;
        int firstRow;
        int lastRow;
    };
    // The glyphs of "08:08" leave their font's last row blank.
    const Case cases[] = {{32, 4, 10}, {48, 3, 12}, {64, 1, 14}};
    for (const Case &c : cases) {
        PreviewState state;
        CountingTimers timers;
        FaceOptions options;
        options.fontCode = c.fontCode;
        options.entryEffect = 3;
        showTimeFace(state, timers, options, QTime(8, 8)); // "08:08"
        int first = 16, last = -1;
        // The scan over every source cell finds the topmost and bottommost lit rows.
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < state.sourceWidth; ++column) {
                if (sourceAt(state.sourceBitmap, row, column)) {
                    first = std::min(first, row);
                    last = std::max(last, row);
                }
            }
        }
        EXPECT_EQ(first, c.firstRow) << c.fontCode;
        EXPECT_EQ(last, c.lastRow) << c.fontCode;
    }
}

TEST(Faces, GlyphRowsComeFromTheTables)
{
    PreviewState state;
    CountingTimers timers;
    FaceOptions options;
    options.entryEffect = 3;

    options.fontCode = 32; // "09:05": 8 rows from band row 4
    showTimeFace(state, timers, options, QTime(9, 5));
    for (int r = 0; r < 8; ++r) {
        // Plain glyphs are indexed from space (0x20) at 8 bytes each. ':' is the third character,
        // so it starts at column 16.
        EXPECT_EQ(sourceByte(state.sourceBitmap, 4 + r, 0), Font8x8[('0' - 0x20) * 8 + r]) << r;
        EXPECT_EQ(sourceByte(state.sourceBitmap, 4 + r, 16), Font8x8[(':' - 0x20) * 8 + r]) << r;
    }

    options.fontCode = 48; // "12:30": glyph rows 0..14 at band rows 1..15
    showTimeFace(state, timers, options, QTime(12, 30));
    // Column 8 holds the "2" of "12:30"; band row 0 above it stays blank.
    EXPECT_EQ(sourceByte(state.sourceBitmap, 0, 8), 0);
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(sourceByte(state.sourceBitmap, 1 + r, 8), Font8x16[('2' - 0x20) * 16 + r]) << r;

    options.fontCode = 64; // the italic ':' is stored inverted, right half in bytes 16..31
    showTimeFace(state, timers, options, QTime(12, 30));
    // Italic glyphs are indexed from '/' (0x2F) at 32 bytes each: 16 left-half rows, then 16
    // right-half rows. ':' is the third 16-column character, so it starts at column 32.
    const std::uint8_t *colon = Font16x16.data() + (':' - 0x2F) * 32;
    for (int r = 0; r < 16; ++r) {
        // Each source byte is the complement of its table byte.
        EXPECT_EQ(sourceByte(state.sourceBitmap, r, 32), static_cast<std::uint8_t>(~colon[r])) << r;
        EXPECT_EQ(sourceByte(state.sourceBitmap, r, 40), static_cast<std::uint8_t>(~colon[16 + r])) << r;
    }
}

TEST(Faces, CharactersWithoutAGlyphAreUnlit)
{
    // Neither 'A' nor the space has an italic glyph, so columns 0..31 stay unlit while the 9
    // lights its 16 columns. The 8x8 font does draw 'A'.
    const TMyArray italic = rasteriseFace(QStringLiteral("A 9"), FaceFont::Font16x16);
    const TMyArray plain = rasteriseFace(QStringLiteral("A 9"), FaceFont::Font8x8);
    int italicLetter = 0, plainLetter = 0, italicDigit = 0;
    for (int row = 0; row < 16; ++row) {
        for (int g = 0; g < 16; ++g) {
            italicLetter += sourceAt(italic, row, g) + sourceAt(italic, row, 16 + g);
            italicDigit += sourceAt(italic, row, 32 + g);
        }
        for (int g = 0; g < 8; ++g)
            plainLetter += sourceAt(plain, row, g);
    }
    EXPECT_EQ(italicLetter, 0);
    EXPECT_GT(italicDigit, 0);
    EXPECT_GT(plainLetter, 0);
    // A character with no glyph still takes its 8 columns, all unlit.
    EXPECT_EQ(rasteriseFace(QStringLiteral("\u00e9"), FaceFont::Font8x16), blankSource(16, 8));
}

TEST(Faces, TheDegreeSignFollowsTheDigits)
{
    struct Case {
        int fontCode;
        int signColumn;
        const std::uint8_t *glyph;
        int blocks;
    };
    // Two digits of 8 or 16 columns come first, so the sign starts at column 16 or 32. It is two
    // 8-column blocks for codes 32 and 48 and three for code 64.
    const Case cases[] = {{32, 16, DegreeGlyphs.small.data(), 2},
                          {48, 16, DegreeGlyphs.medium.data(), 2},
                          {64, 32, DegreeGlyphs.large.data(), 3}};
    for (const Case &c : cases) {
        PreviewState state;
        CountingTimers timers;
        FaceOptions options;
        options.fontCode = c.fontCode;
        showTemperatureFace(state, timers, options);
        EXPECT_EQ(state.sourceWidth, c.signColumn + 8 * c.blocks);
        for (int block = 0; block < c.blocks; ++block) {
            for (int row = 0; row < 16; ++row)
                EXPECT_EQ(sourceByte(state.sourceBitmap, row, c.signColumn + 8 * block),
                          c.glyph[block * 16 + row])
                    << c.fontCode << " block " << block << " row " << row;
        }
    }
}

TEST(Faces, StaticFacesArePaintedCentred)
{
    struct Case {
        Face face;
        int entryEffect;
        bool shortDate;
        int firstColumn; // lit band cells lie in these columns and rows
        int lastColumn;
    };
    // With these options the face is painted straight onto the band. A 40-column text is centred
    // in the 48 columns at 4..43, and the 32-column temperature at 8..39.
    const Case cases[] = {
        {Face::Time, 1, false, 4, 43},
        {Face::Date, 3, true, 4, 43},
        {Face::Temperature, 1, false, 8, 39},
    };
    for (const Case &c : cases) {
        PreviewState state;
        CountingTimers timers;
        FaceOptions options;
        options.entryEffect = c.entryEffect;
        options.shortDate = c.shortDate;
        options.fontCode = 32;
        show(c.face, state, options, timers);
        int lit = 0;
        for (int column = 0; column < GridSize; ++column) {
            for (int row = 0; row < 16; ++row) {
                if (!bandLit(state, column, row))
                    continue;
                ++lit;
                EXPECT_TRUE(column >= c.firstColumn && column <= c.lastColumn) << column;
                EXPECT_TRUE(row >= 3 && row <= 11) << row;
            }
        }
        // More than 40 lit cells shows that the text was painted, not just left blank.
        EXPECT_GT(lit, 40);
    }
    // "09:05": the "0" starts at band column 4, row 4 (7C = .#####..).
    PreviewState state;
    CountingTimers timers;
    FaceOptions options;
    options.fontCode = 32;
    showTimeFace(state, timers, options, QTime(9, 5));
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(bandLit(state, 4 + g, 4), g >= 1 && g <= 5) << g;
}

TEST(Faces, MovingFacesLeaveTheCrossClearedForThePlayer)
{
    // The state is dirtied first so each reset checked below can be seen.
    PreviewState state;
    state.canvas.set(24, 24, CornerColour);
    state.bandBuffer.set(0, 0, 1);
    state.stepIndex = 12;
    state.effectRunning = 1;
    state.ledStruct.style = 9;
    state.ledStruct.Fontname = QStringLiteral("Courier");
    state.ledStruct.ismid = 1;
    CountingTimers timers;
    FaceOptions options;
    options.entryEffect = 5;
    options.stayCode = 7;
    options.speedCode = 2;
    options.invert = true;
    options.crossOption = true;
    const FaceHandOff handOff = showTemperatureFace(state, timers, options);

    EXPECT_EQ(handOff.playback, FacePlayback::EntryEffect);
    EXPECT_EQ(handOff.entryEffect, 5);
    EXPECT_EQ(handOff.stayCode, 7);
    EXPECT_EQ(handOff.speedCode, 2);
    // 32 columns: two 8-column digits plus the two-block degree sign.
    EXPECT_EQ(handOff.engine.contentWidth, 32);
    EXPECT_EQ(state.ledStruct.style, 0);
    EXPECT_EQ(state.ledStruct.Fontname, QStringLiteral("Arial"));
    EXPECT_EQ(state.ledStruct.ismid, 0);
    EXPECT_EQ(state.stepIndex, 0);
    EXPECT_EQ(state.effectRunning, 0);
    EXPECT_EQ(state.invertDisplay, 1);
    EXPECT_TRUE(state.crossOption);
    // The expected canvas is cleared with the same invert and cross options, so the face must
    // apply them before clearing.
    PreviewState cleared;
    cleared.invertDisplay = 1;
    cleared.crossOption = true;
    clearCross(cleared);
    EXPECT_EQ(state.canvas, cleared.canvas);
    // The band buffer comes back all zero, dropping the cell set above.
    EXPECT_EQ(state.bandBuffer, BandBuffer{});
}

} // namespace
