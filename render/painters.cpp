/*
 * Paints the preview cross cell by cell. clearCross restores the white corners, the black band and
 * the arms, while the band painters read the source bitmap or the band buffer into rows 16..31.
 * Each band painter asks its driving timer before every cell. Once that timer is off, the painter
 * clears the cross and returns false, so a caller sees either a finished band or a clean cross.
 */
#include "render/painters.h"

#include <algorithm>

using namespace ledmatrix;

const std::array<std::uint16_t, 16> CrossArmPattern = {
    0x0FF0, 0x0FF0, 0x0C30, 0x0C30, 0xFC3F, 0xFC3F, 0xC003, 0xC003,
    0xC003, 0xC003, 0xFC3F, 0xFC3F, 0x0C30, 0x0C30, 0x0FF0, 0x0FF0,
};

namespace {

constexpr int BandColumns = GridSize;

CellColour drawnColour(bool lit, std::uint8_t invert, CellColour litColour = LitColour)
{
    // Lit and invert act as an exclusive or: on an inverted display a lit cell comes out unlit,
    // and an unlit one in litColour.
    return lit != (invert != 0) ? litColour : UnlitColour;
}

// The colour of the cells no glyph lights: lit on an inverted display.
CellColour backgroundColour(std::uint8_t invert)
{
    return invert != 0 ? LitColour : UnlitColour;
}

void paintBandCell(PreviewState &state, int column, int bandRow, CellColour colour)
{
    state.canvas.set(column, BandFirstRow + bandRow, colour);
}

// Before each cell of a timer-driven painter: a stopped timer leaves a clean
// cross rather than a half-painted band.
bool timerStopped(PreviewState &state, const DrivingTimer &timer)
{
    // No timer, or one still enabled, lets the painter go on.
    if (!timer || timer())
        return false;
    clearCross(state);
    return true;
}

} // namespace

void clearCross(PreviewState &state)
{
    state.bandBuffer.clear();
    state.stepIndex = 0;
    state.effectRunning = 0;
    // This loop paints the arm cells black too; paintArms below overwrites them, so it must come
    // last.
    for (int column = 0; column < GridSize; ++column) {
        for (int row = 0; row < GridSize; ++row)
            state.canvas.set(column, row, isCornerCell(column, row) ? CornerColour : UnlitColour);
    }
    paintArms(state, state.crossOption);
}

void paintArms(PreviewState &state, bool option)
{
    for (int column = 0; column < ArmColumns; ++column) {
        for (int row = 0; row < ArmColumns; ++row) {
            // Column 0 reads bit 15 and column 15 reads bit 0, matching the pattern's
            // leftmost-bit-first rows.
            const int bit = 15 - column;
            const bool lit = option && ((CrossArmPattern[static_cast<std::size_t>(row)] >> bit) & 1);
            const CellColour colour = drawnColour(lit, state.invertDisplay);
            state.canvas.set(ArmFirstColumn + column, row, colour);
            // The bottom arm repeats the top arm row for row, 32 grid rows lower.
            state.canvas.set(ArmFirstColumn + column, BottomArmFirstRow + row, colour);
        }
    }
}

bool paintCentred(PreviewState &state, int width, const DrivingTimer &timer, CellColour lit)
{
    // Truncated toward zero: content wider than the band shows its middle.
    const int offset = (BandColumns - width) / 2;
    for (int column = 0; column < BandColumns; ++column) {
        // Example: width 40 gives offset 4, so columns 4..43 show source columns 0..39; width 50
        // gives offset -1, and every column shows source column + 1.
        const bool inside = offset <= column && column <= BandColumns - 1 - offset;
        for (int row = 0; row < BandRows; ++row) {
            if (timerStopped(state, timer))
                return false;
            const bool cellLit = inside && sourceAt(state.sourceBitmap, row, column - offset) != 0;
            paintBandCell(state, column, row, drawnColour(cellLit, state.invertDisplay, lit));
        }
    }
    return true;
}

bool paintCentredUnlit(PreviewState &state, int width, const DrivingTimer &timer)
{
    // Clamped at zero, so content wider than the band paints columns 0..47 and nothing outside the
    // canvas.
    const int offset = std::max((BandColumns - width) / 2, 0);
    const CellColour unlit = backgroundColour(state.invertDisplay);
    for (int column = offset; column <= BandColumns - 1 - offset; ++column) {
        for (int row = 0; row < BandRows; ++row) {
            if (timerStopped(state, timer))
                return false;
            paintBandCell(state, column, row, unlit);
        }
    }
    return true;
}

bool paintSource(PreviewState &state, const DrivingTimer &timer)
{
    for (int column = 0; column < BandColumns; ++column) {
        for (int row = 0; row < BandRows; ++row) {
            if (timerStopped(state, timer))
                return false;
            const bool lit = sourceAt(state.sourceBitmap, row, column) != 0;
            paintBandCell(state, column, row, drawnColour(lit, state.invertDisplay));
        }
    }
    return true;
}

bool paintBand(PreviewState &state, int viewport, int offset, int blankColumns, const DrivingTimer &timer)
{
    const CellColour unlit = backgroundColour(state.invertDisplay);
    // Blank columns beyond 47 are clipped; they are painted before the buffer columns, which may
    // then cover them.
    for (int column = 0; column < blankColumns && column < BandColumns; ++column) {
        for (int row = 0; row < BandRows; ++row) {
            if (timerStopped(state, timer))
                return false;
            paintBandCell(state, column, row, unlit);
        }
    }
    for (int k = 0; k < BandColumns; ++k) {
        const int column = offset + k;
        // Example: offset -5 skips k 0..4, and band column 0 shows buffer column viewport + 5.
        if (column < 0 || column >= BandColumns)
            continue; // clipped by the canvas
        for (int row = 0; row < BandRows; ++row) {
            if (timerStopped(state, timer))
                return false;
            const bool lit = state.bandBuffer.get(row, viewport + k) != 0;
            paintBandCell(state, column, row, drawnColour(lit, state.invertDisplay));
        }
    }
    return true;
}
