/*
 * Checks the painters that fill the cross canvas. The corners lie outside columns and rows 16..31,
 * the arms are columns 16..31 above and below the band, and the band is rows 16..31 across the
 * grid. Each test paints a fresh PreviewState and compares cells with exact colours: lit cells are
 * Green and unlit cells Black, unless invertDisplay swaps them. A DrivingTimer is asked before
 * each cell, and in the cases tested a false answer makes the painter return false and leave the
 * state as clearCross would.
 */
#include "render/painters.h"
#include "tests/render/rendertestsupport.h"

#include <gtest/gtest.h>

using namespace ledmatrix;
using rendertest::numberedSource;
using rendertest::shownColumn;

namespace {

constexpr CellColour Green = 0x00FF00;
constexpr CellColour Black = 0x000000;
constexpr CellColour White = 0xFFFFFF;

// True for the top and bottom arms: columns 16..31 in rows above 16 or below 31, which leaves out
// the band between them.
bool isArmCell(int column, int row)
{
    return column >= 16 && column <= 31 && (row < 16 || row > 31);
}

// Band rows start at canvas row 16, so bandRow 5 reads canvas row 21.
CellColour bandCell(const PreviewState &state, int column, int bandRow)
{
    return state.canvas.at(column, 16 + bandRow);
}

TEST(ClearCross, PaintsWhiteCornersABlackCrossAndResetsThePlayer)
{
    PreviewState state;
    state.bandBuffer.set(3, 50, 1);
    state.bandBuffer.set(40, 2, 1);
    state.stepIndex = 17;
    state.effectRunning = 1;
    state.invertDisplay = 1; // the band is black after clearing, inverted or not
    state.canvas.set(20, 20, Green);
    // clearCross must also empty the band buffer, zero the step and the running flag, and repaint
    // (20,20), which lies in the band.
    clearCross(state);

    EXPECT_EQ(state.bandBuffer, BandBuffer{});
    EXPECT_EQ(state.stepIndex, 0);
    EXPECT_EQ(state.effectRunning, 0);
    for (int c = 0; c < GridSize; ++c) {
        for (int r = 0; r < GridSize; ++r) {
            const bool corner = (c < 16 || c > 31) && (r < 16 || r > 31);
            // The arms carry no lit cells here, so inversion shows every arm cell Green.
            const CellColour expected = corner ? White : isArmCell(c, r) ? Green : Black;
            ASSERT_EQ(state.canvas.at(c, r), expected) << c << "," << r;
        }
    }
}

TEST(PaintArms, BothArmsShowTheHollowCrossOrNothingWithInversionSwapping)
{
    // Rows of the top arm, columns 16..31, when the option is on.
    const char *pattern[16] = {
        "....########....", "....########....", "....##....##....", "....##....##....",
        "######....######", "######....######", "##............##", "##............##",
        "##............##", "##............##", "######....######", "######....######",
        "....##....##....", "....##....##....", "....########....", "....########....",
    };
    // The bottom arm repeats the top pattern 32 rows lower rather than mirroring it; with the
    // option off no arm cell is lit.
    for (const bool option : {false, true}) {
        for (const std::uint8_t invert : {0, 1}) {
            PreviewState state;
            state.invertDisplay = invert;
            paintArms(state, option);
            for (int i = 0; i < 16; ++i) {
                for (int k = 0; k < 16; ++k) {
                    const bool lit = option && pattern[i][k] == '#';
                    // Green when lit differs from the inversion flag: with the option off and
                    // invert 1, every arm cell is Green.
                    const CellColour expected = lit != (invert != 0) ? Green : Black;
                    ASSERT_EQ(state.canvas.at(16 + k, i), expected) << option << invert << i << k;
                    ASSERT_EQ(state.canvas.at(16 + k, 32 + i), expected) << option << invert << i << k;
                }
            }
        }
    }
}

TEST(PaintCentred, CentresWithTruncationAndShowsTheMiddleOfWideContent)
{
    struct Case {
        int width;
        int firstColumn; // first band column showing content
        int lastColumn;
        int firstSource; // the source column at firstColumn
    };
    // Content of width w starts at band column (48 - w) / 2 with integer division, so the odd
    // spare column goes right: w = 41 gives 3, columns 3..43. Wider content starts at source
    // column (w - 48) / 2, so w = 80 starts at 16.
    const Case cases[] = {
        {48, 0, 47, 0}, {40, 4, 43, 0}, {41, 3, 43, 0},  {50, 0, 47, 1},
        {49, 0, 47, 0}, {32, 8, 39, 0}, {80, 0, 47, 16}, {1, 23, 23, 0},
    };
    for (const Case &c : cases) {
        PreviewState state;
        state.sourceBitmap = numberedSource(c.width);
        paintCentred(state, c.width);
        for (int column = 0; column < GridSize; ++column) {
            const bool inside = column >= c.firstColumn && column <= c.lastColumn;
            const int expected = inside ? c.firstSource + column - c.firstColumn : -1;
            EXPECT_EQ(shownColumn(state, column), expected) << "width " << c.width << " column " << column;
        }
    }
}

TEST(PaintCentred, InversionLightsTheMarginsAndTheUnlitContent)
{
    PreviewState state;
    state.invertDisplay = 1;
    state.sourceBitmap = blankSource(16, 40);
    paintCentred(state, 40);
    for (int column = 0; column < GridSize; ++column) {
        for (int row = 0; row < 16; ++row)
            ASSERT_EQ(bandCell(state, column, row), Green) << column << "," << row;
    }

    // The state is reused, so this paint must overwrite the first; the one lit cell lands at
    // column (48 - 1) / 2 = 23 and turns Black.
    state.sourceBitmap = rendertest::sourceFrom({"#"});
    paintCentred(state, 1);
    EXPECT_EQ(bandCell(state, 23, 0), Black);
    EXPECT_EQ(bandCell(state, 23, 1), Green);
    EXPECT_EQ(bandCell(state, 22, 0), Green);
}

TEST(PaintCentred, FadeDrawsLitCellsAndInvertedMarginsDimmed)
{
    // The green channel drops by the argument: 255 - 100 = 155 = 0x9B.
    const CellColour dimmed = fadeColour(100);
    EXPECT_EQ(dimmed, 0x009B00u);
    EXPECT_EQ(fadeColour(0), Green);
    EXPECT_EQ(fadeColour(255), Black);

    PreviewState state;
    state.sourceBitmap = rendertest::sourceFrom({"#."});
    // The empty braces pass no timer; the fade colour replaces Green only on the lit '#', while
    // the '.' and the margins stay Black.
    paintCentred(state, 2, {}, dimmed);
    EXPECT_EQ(bandCell(state, 23, 0), dimmed);
    EXPECT_EQ(bandCell(state, 24, 0), Black);
    EXPECT_EQ(bandCell(state, 0, 0), Black);

    state.invertDisplay = 1;
    // Inverted, the '#' turns Black and both the '.' and the margins take the dimmed colour.
    paintCentred(state, 2, {}, dimmed);
    EXPECT_EQ(bandCell(state, 23, 0), Black);
    EXPECT_EQ(bandCell(state, 24, 0), dimmed);
    EXPECT_EQ(bandCell(state, 0, 0), dimmed);
}

TEST(PaintSource, ShowsTheFirst48ColumnsWithoutCentring)
{
    PreviewState state;
    state.sourceBitmap = numberedSource(60);
    // Source column n lands on band column n, with no centring even when the source is wider than
    // the band.
    paintSource(state);
    for (int column = 0; column < GridSize; ++column)
        EXPECT_EQ(shownColumn(state, column), column);

    state.sourceBitmap = numberedSource(10); // a short source reads unlit past its end
    paintSource(state);
    EXPECT_EQ(shownColumn(state, 9), 9);
    EXPECT_EQ(shownColumn(state, 10), -1);
}

TEST(PaintBand, ViewportOffsetAndBlankMargin)
{
    struct Case {
        int viewport;
        int offset;
        int blank;
        std::uint8_t invert;
    };
    // With viewport 11, band column 0 shows buffer column 11, which is unlit because 11 % 3 != 0,
    // and column 1 shows 12, which is lit. Offset 4 leaves band columns 0..3 unlit.
    const Case cases[] = {{0, 0, 0, 0}, {11, 0, 0, 0}, {7, 0, 0, 1}, {0, 4, 4, 0}, {0, 8, 48, 1}};
    for (const Case &c : cases) {
        PreviewState state;
        state.invertDisplay = c.invert;
        // Band cells the painter must overwrite start out white.
        for (int column = 0; column < GridSize; ++column) {
            for (int row = 0; row < 16; ++row)
                state.canvas.set(column, 16 + row, White);
        }
        for (int k = 0; k < BandBuffer::Columns; ++k)
            state.bandBuffer.set(5, k, k % 3 == 0 ? 1 : 0);
        paintBand(state, c.viewport, c.offset, c.blank);
        const CellColour lit = c.invert ? Black : Green;
        const CellColour unlit = c.invert ? Green : Black;
        for (int column = 0; column < GridSize; ++column) {
            const int k = column - c.offset;
            const bool fromBuffer = k >= 0;
            const CellColour expected5 = !fromBuffer ? unlit : (c.viewport + k) % 3 == 0 ? lit : unlit;
            EXPECT_EQ(bandCell(state, column, 5), expected5)
                << c.viewport << "/" << c.offset << " " << column;
            // Buffer row 6 is empty, so its white cells must all be repainted unlit.
            EXPECT_EQ(bandCell(state, column, 6), unlit) << c.viewport << "/" << c.offset << " " << column;
        }
    }
}

TEST(PaintBand, CellsRightOfTheBandAreClipped)
{
    PreviewState state;
    clearCross(state);
    // Rows 0, 15, 32 and 47 lie outside the band and must match this copy afterwards.
    const CrossCells before = state.canvas;
    for (int k = 0; k < BandBuffer::Columns; ++k)
        state.bandBuffer.set(0, k, 1);
    // Offset 8 leaves columns 0..7 as the unlit margin; buffer columns that would fall past the
    // last band column are dropped, not wrapped.
    paintBand(state, 0, 8, 0);
    for (int column = 0; column < GridSize; ++column)
        EXPECT_EQ(bandCell(state, column, 0), column < 8 ? Black : Green) << column;
    // Nothing outside the band changed.
    for (int row : {0, 15, 32, 47})
        for (int column = 0; column < GridSize; ++column)
            EXPECT_EQ(state.canvas.at(column, row), before.at(column, row));
}

TEST(Painters, AStoppedTimerLeavesAFreshlyClearedCross)
{
    enum class Painter { Centred, Source, Band };
    for (const Painter painter : {Painter::Centred, Painter::Source, Painter::Band}) {
        // 0 stops before the first cell and 767 = 48 * 16 - 1 stops before the last, so every
        // stopping point must restore the cleared cross.
        for (const int cellsBeforeStop : {0, 1, 200, 767}) {
            PreviewState state;
            state.crossOption = true;
            state.invertDisplay = 1;
            state.sourceBitmap = numberedSource(48);
            state.bandBuffer.set(2, 2, 1);
            state.stepIndex = 9;
            state.effectRunning = 1;
            int asked = 0;
            const DrivingTimer timer = [&] { return asked++ < cellsBeforeStop; };
            bool finished = true;
            switch (painter) {
            case Painter::Centred:
                finished = paintCentred(state, 48, timer);
                break;
            case Painter::Source:
                finished = paintSource(state, timer);
                break;
            case Painter::Band:
                finished = paintBand(state, 0, 4, 4, timer);
                break;
            }
            // The reference uses the same cross option and inversion, because both shape the
            // cleared canvas.
            PreviewState cleared;
            cleared.crossOption = true;
            cleared.invertDisplay = 1;
            clearCross(cleared);
            EXPECT_FALSE(finished);
            EXPECT_EQ(state.canvas, cleared.canvas) << static_cast<int>(painter) << " " << cellsBeforeStop;
            EXPECT_EQ(state.bandBuffer, BandBuffer{});
            EXPECT_EQ(state.stepIndex, 0);
            EXPECT_EQ(state.effectRunning, 0);
        }
    }
}

TEST(Painters, ARunningTimerIsAskedBeforeEveryCell)
{
    PreviewState state;
    state.sourceBitmap = numberedSource(48);
    int asked = 0;
    EXPECT_TRUE(paintCentred(state, 48, [&] { return ++asked > 0; }));
    // A 48-wide centred source leaves no margin, so the timer is asked once per cell: 48 * 16 =
    // 768.
    EXPECT_EQ(asked, 48 * 16);
    asked = 0;
    EXPECT_TRUE(paintBand(state, 0, 4, 4, [&] { return ++asked > 0; }));
    // Offset 4 gives four margin columns and 44 buffer columns, and cells of both kinds ask the
    // timer.
    EXPECT_EQ(asked, 4 * 16 + 44 * 16);
}

} // namespace
