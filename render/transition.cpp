/*
 * Advances a band transition by one step on a buffer of BandBuffer::Rows by BandBuffer::Columns
 * bytes. transitionStep turns the style number into a handler and bundles the buffer, the source
 * bitmap, the widths, the step index and the clamped column band into a Step. Each handler first
 * moves the existing content one step, using shiftColumns, shiftRows or its own diagonal loops.
 * During the entry it then copies the next source slice into the row or column the content comes
 * from; during the exit it only shifts or clears.
 */
#include "render/transition.h"

#include <algorithm>
#include <optional>

// Every shift copies from positions not yet overwritten: a row or column takes
// its neighbour in the direction the content comes from, so the loops run
// against the direction of movement. Bytes a shift vacates keep their value
// unless a style clears them.

namespace {

constexpr int LastRow = BandBuffer::Rows - 1;       // 47
constexpr int LastColumn = BandBuffer::Columns - 1; // 63
// The band proper is rows 0..15. Styles that rise from the bottom enter at this row and shift only
// the rows above it.
constexpr int BandLastRow = 15;
// The 48 columns the band shows; shifts that stop here leave columns 48..63 untouched.
constexpr int ShownLastColumn = 47;

// Built afresh for each call; b refers to the state's band buffer, so handlers write into it
// directly.
struct Step {
    BandBuffer &b;
    const TMyArray &source;
    int W;  // SourceWidth
    int SW; // content width
    int M;  // side margin
    int LW; // width of blinds and wipe
    // The step index; handlers turn it into the source row or column to enter and, for the
    // diagonals, the entry column.
    int i;
    // x..y is the column band already clamped to 0..63 by transitionStep; only styles 11 and 12
    // use it.
    int x;
    int y;

    std::uint8_t s(int row, int column) const { return sourceAt(source, row, column); }

    // Columns first..last of rows rowFirst..rowLast take column c + delta.
    void shiftColumns(int rowFirst, int rowLast, int first, int last, int delta) const
    {
        for (int r = rowFirst; r <= rowLast; ++r) {
            // The loop direction makes each column read before it is overwritten: with delta 2,
            // column 0 takes column 2 before column 2 takes column 4.
            if (delta > 0) {
                for (int c = first; c <= last; ++c)
                    b.put(r, c, b.get(r, c + delta));
            } else {
                for (int c = last; c >= first; --c)
                    b.put(r, c, b.get(r, c + delta));
            }
        }
    }
    // Rows first..last take row r + delta in columns columnFirst..columnLast.
    void shiftRows(int first, int last, int delta, int columnFirst, int columnLast) const
    {
        auto copy = [&](int r) {
            for (int c = columnFirst; c <= columnLast; ++c)
                b.put(r, c, b.get(r + delta, c));
        };
        // With delta -1 the rows run downward, so row 47 takes row 46 before row 46 takes row 45.
        if (delta > 0) {
            for (int r = first; r <= last; ++r)
                copy(r);
        } else {
            for (int r = last; r >= first; --r)
                copy(r);
        }
    }
    // Row `row` takes content-wide source row `sourceRow` from column `start`.
    void enterContentRow(int row, int start, int sourceRow) const
    {
        // The SW source bytes land in columns start..start+SW-1. With SW 40 and M 4 that is
        // columns 4..43, centred in the 48 shown.
        for (int m = 0; m < SW; ++m)
            b.put(row, start + m, s(sourceRow, m));
    }
};

void slideLeft(const Step &t, bool exhausted)
{
    if (exhausted) {
        t.shiftColumns(0, LastRow, 0, 45, 2);
        return;
    }
    // Each entry step moves every row two columns left and fills columns 44 and 45 of rows 0..15
    // from source columns i and i+1. The exit shift reaches column 45, so it pulls in whatever
    // columns 46 and 47 hold.
    t.shiftColumns(0, LastRow, 0, 43, 2);
    for (int r = 0; r <= BandLastRow; ++r) {
        t.b.set(r, 44, t.s(r, t.i));
        t.b.set(r, 45, t.s(r, t.i + 1));
    }
}

void slideRight(const Step &t, bool exhausted)
{
    if (exhausted) {
        t.shiftColumns(0, LastRow, 2, ShownLastColumn, -2);
        return;
    }
    t.shiftColumns(0, LastRow, 4, ShownLastColumn, -2);
    for (int r = 0; r <= BandLastRow; ++r) {
        // The source is read from its right end: with W 48 and i 0, columns 2 and 3 take source
        // columns 46 and 47.
        t.b.set(r, 2, t.s(r, t.W - t.i - 2));
        t.b.set(r, 3, t.s(r, t.W - t.i - 1));
        t.b.set(r, 0, 0);
        t.b.set(r, 1, 0);
    }
}

void dropFromTop(const Step &t, bool exhausted)
{
    t.shiftRows(1, LastRow, -1, 0, ShownLastColumn);
    // Source rows enter last first: with W 48, step 0 enters source row 47.
    if (!exhausted)
        t.enterContentRow(0, t.M, t.W - t.i - 1);
}

void riseFromBottom(const Step &t, bool exhausted)
{
    // Only band rows move up; row 15 then takes source row i.
    t.shiftRows(0, BandLastRow - 1, 1, 0, ShownLastColumn);
    if (!exhausted)
        t.enterContentRow(BandLastRow, t.M, t.i);
}

void closeToCentre(const Step &t, bool exhausted)
{
    // The left half moves right and the right half moves left, so the old bytes of columns 23 and
    // 24 are overwritten each step and lost.
    t.shiftColumns(0, BandLastRow, 1, 23, -1);
    t.shiftColumns(0, BandLastRow, 24, 46, 1);
    if (exhausted)
        return;
    // With SW 40: step 0 writes source columns 19 and 20 at the edges, and step 19 writes columns
    // 0 and 39. From step 20 on, column 0 is zeroed.
    const bool entering = t.i <= t.SW / 2 - 1;
    for (int r = 0; r <= BandLastRow; ++r) {
        t.b.set(r, 0, entering ? t.s(r, t.SW / 2 - 1 - t.i) : 0);
        // Column 47 keeps its last byte once nothing enters.
        if (entering)
            t.b.set(r, 47, t.s(r, t.SW / 2 + t.i));
    }
}

void openFromCentre(const Step &t, bool exhausted)
{
    if (exhausted) {
        // The halves move outward while columns 23 and 24 are zeroed, so a blank gap grows from
        // the centre.
        t.shiftColumns(0, BandLastRow, 0, 22, 1);
        t.shiftColumns(0, BandLastRow, 25, ShownLastColumn, -1);
        for (int r = 0; r <= BandLastRow; ++r) {
            t.b.set(r, 23, 0);
            t.b.set(r, 24, 0);
        }
        return;
    }
    // Only columns 4..43 move, leaving four columns at each side. The centre takes source columns
    // i and SW-1-i, e.g. 0 and 39 at step 0 with SW 40; after step SW/2-1 the content only shifts.
    t.shiftColumns(0, BandLastRow, 4, 22, 1);
    t.shiftColumns(0, BandLastRow, 25, 43, -1);
    if (t.i > t.SW / 2 - 1)
        return;
    for (int r = 0; r <= BandLastRow; ++r) {
        t.b.set(r, 23, t.s(r, t.i));
        t.b.set(r, 24, t.s(r, t.SW - 1 - t.i));
    }
}

void diagonalFromTopRight(const Step &t, bool exhausted)
{
    if (exhausted) { // content moves up and right
        // Ascending rows read row r+1 before it is itself rewritten.
        for (int r = 0; r <= LastRow; ++r) {
            for (int k = 0; k <= ShownLastColumn; ++k)
                t.b.set(r, k, t.b.get(r + 1, k - 1));
        }
        return;
    }
    // Descending rows read row n-1 before it is overwritten. All 64 columns move, so content
    // entered right of column 47 travels into view.
    for (int n = LastRow; n >= 1; --n) { // content moves down and left
        for (int k = 0; k <= LastColumn; ++k)
            t.b.put(n, k - 1, t.b.get(n - 1, k));
    }
    // The 48 bytes of row 0 from the entry column move the same way; the full
    // row shift above has already done so, which makes this a repeat.
    const int start = t.M + 15 - t.i;
    for (int k = start; k < start + 48; ++k)
        t.b.put(1, k - 1, t.b.get(0, k));
    // The entry column M+15-i moves left one column per step, like the diagonal. With M 4, a row
    // entered at step 0 in column 19 moves 15 down and 15 left, reaching row 15 at column 4 = M at
    // step 15, the step where start is also 4.
    t.enterContentRow(0, start, t.W - 1 - t.i);
}

void diagonalFromBottomRight(const Step &t, bool exhausted)
{
    if (exhausted) { // content moves down and right
        for (int r = LastRow - 1; r >= 0; --r) {
            for (int c = ShownLastColumn - 1; c >= 0; --c)
                t.b.set(r + 1, c + 1, t.b.get(r, c));
        }
        return;
    }
    // This loop stops at row 14, so band row 15 reaches row 14 only through the 48-column copy
    // below.
    for (int n = 1; n <= BandLastRow - 1; ++n) { // content moves up and left
        for (int k = 0; k < LastColumn; ++k)
            t.b.set(n - 1, k, t.b.get(n, k + 1));
    }
    const int start = t.M + 15 - t.i;
    for (int k = start; k < start + 48; ++k)
        t.b.put(BandLastRow - 1, k - 1, t.b.get(BandLastRow, k));
    // With the same start, a row entered at row 15 reaches row 0 at column M.
    t.enterContentRow(BandLastRow, start, t.i);
}

void diagonalFromTopLeft(const Step &t, bool exhausted)
{
    if (exhausted) { // content moves up and left
        // Ascending rows read row r+1 before it is rewritten.
        for (int r = 0; r <= LastRow - 1; ++r) {
            for (int k = 0; k < LastColumn; ++k)
                t.b.set(r, k, t.b.get(r + 1, k + 1));
        }
        return;
    }
    // Each byte is zeroed once copied, so column 0 and the rest of row 0 end blank. Row 0 then
    // takes source row W-1-i from column i, so the block's left edge moves right one column per
    // step.
    for (int n = LastRow; n >= 1; --n) { // content moves down and right, clearing behind
        for (int k = 0; k < LastColumn; ++k) {
            t.b.set(n, k + 1, t.b.get(n - 1, k));
            t.b.set(n - 1, k, 0);
        }
    }
    t.enterContentRow(0, t.i, t.W - 1 - t.i);
}

// The exit of styles 9 and 10: content moves down and left.
void diagonalDownLeft(const Step &t)
{
    // Descending rows: row r+1 has already served as a source before row r writes into it.
    for (int r = LastRow - 1; r >= 0; --r) {
        for (int c = LastColumn; c >= 1; --c)
            t.b.set(r + 1, c - 1, t.b.get(r, c));
    }
}

void diagonalFromBottomLeft(const Step &t, bool exhausted)
{
    if (exhausted) {
        diagonalDownLeft(t);
        return;
    }
    // Content moves up and right, clearing behind; row 0 is never written,
    // so source row 0 never shows.
    for (int n = 1; n <= BandLastRow - 1; ++n) {
        for (int k = 1; k < LastColumn; ++k) {
            t.b.set(n, k, t.b.get(n + 1, k - 1));
            t.b.set(n + 1, k - 1, 0);
        }
    }
    // Row 15 takes source row i from column i, so the left edge moves right one column per step.
    t.enterContentRow(BandLastRow, t.i, t.i);
}

void diagonalFromBottomLeftUncleared(const Step &t, bool exhausted)
{
    if (exhausted) {
        diagonalDownLeft(t);
        return;
    }
    // Rows 0..14 move up and right without clearing; row 0 is written here, unlike style 9.
    for (int n = 1; n <= BandLastRow - 1; ++n) {
        for (int k = 0; k < LastColumn; ++k)
            t.b.set(n - 1, k + 1, t.b.get(n, k));
    }
    // For each column, row 15's byte moves up to row 14 before the source byte replaces it. This
    // copies 48 source columns from column i, not SW.
    for (int c = t.i; c <= t.i + 47; ++c) {
        t.b.put(BandLastRow - 1, c + 1, t.b.get(BandLastRow, c));
        t.b.put(BandLastRow, c, t.s(t.i, c - t.i));
    }
}

void columnBandDrops(const Step &t, bool exhausted)
{
    t.shiftRows(1, LastRow, -1, t.x, t.y);
    // Only columns x..y move. Once i reaches W, steps only shift.
    if (exhausted || t.i >= t.W)
        return;
    for (int c = t.x; c <= t.y; ++c)
        t.b.put(0, c, t.s(t.W - 1 - t.i, c));
}

void columnBandRises(const Step &t, bool exhausted)
{
    // Rows 0..15 within x..y move up; row 15 takes source row i at the same columns.
    t.shiftRows(0, BandLastRow - 1, 1, t.x, t.y);
    if (exhausted)
        return;
    for (int c = t.x; c <= t.y; ++c)
        t.b.put(BandLastRow, c, t.s(t.i, c));
}

void blinds(const Step &t, bool exhausted)
{
    if (exhausted) {
        t.b.clear();
        return;
    }
    for (int r = 0; r <= BandLastRow; ++r) {
        // Example with LW 48: six slats. Step 0 writes columns 7, 15, ..., 47 and step 7 writes 0,
        // 8, ..., 40, so eight steps fill each slat right to left.
        for (int k = 0; k < t.LW / 8; ++k) {
            const int c = 8 * k + 7 - t.i;
            t.b.put(r, c, t.s(r, c));
        }
    }
}

void wipe(const Step &t, bool exhausted)
{
    // Example with LW 48: entry step 0 writes column 47 and step 47 column 0. Exit step 48 clears
    // column 0 and step 95 clears column 47.
    const int c = exhausted ? t.i - t.LW : t.LW - 1 - t.i;
    for (int r = 0; r <= BandLastRow; ++r)
        t.b.put(r, c, exhausted ? 0 : t.s(r, c));
}

std::optional<TransitionStyle> styleOf(int style)
{
    // The enumerators are contiguous 0..14, so any int in range casts to a valid style.
    if (style < static_cast<int>(TransitionStyle::SlideLeft) ||
        style > static_cast<int>(TransitionStyle::Wipe))
        return std::nullopt;
    return static_cast<TransitionStyle>(style);
}

} // namespace

void TransitionEngine::transitionStep(PreviewState &state, int i, TransitionPart part, int style) const
{
    const bool exhausted = part == TransitionPart::Exit;
    const std::optional<TransitionStyle> known = styleOf(style);
    if (!known)
        return;
    // Columns of the band outside the buffer are neither read nor written.
    const int x = std::max(state.ledStruct.x, 0);
    const int y = std::min(state.ledStruct.y, LastColumn);
    const Step t{
        state.bandBuffer, state.sourceBitmap, state.sourceWidth, contentWidth, margin(), wipeWidth, i, x, y};
    switch (*known) {
    case TransitionStyle::SlideLeft:
        return slideLeft(t, exhausted);
    case TransitionStyle::SlideRight:
        return slideRight(t, exhausted);
    case TransitionStyle::DropFromTop:
        return dropFromTop(t, exhausted);
    case TransitionStyle::RiseFromBottom:
        return riseFromBottom(t, exhausted);
    case TransitionStyle::CloseToCentre:
        return closeToCentre(t, exhausted);
    case TransitionStyle::OpenFromCentre:
        return openFromCentre(t, exhausted);
    case TransitionStyle::DiagonalFromTopRight:
        return diagonalFromTopRight(t, exhausted);
    case TransitionStyle::DiagonalFromBottomRight:
        return diagonalFromBottomRight(t, exhausted);
    case TransitionStyle::DiagonalFromTopLeft:
        return diagonalFromTopLeft(t, exhausted);
    case TransitionStyle::DiagonalFromBottomLeft:
        return diagonalFromBottomLeft(t, exhausted);
    case TransitionStyle::DiagonalFromBottomLeftUncleared:
        return diagonalFromBottomLeftUncleared(t, exhausted);
    case TransitionStyle::ColumnBandDrops:
        return columnBandDrops(t, exhausted);
    case TransitionStyle::ColumnBandRises:
        return columnBandRises(t, exhausted);
    case TransitionStyle::Blinds:
        return blinds(t, exhausted);
    case TransitionStyle::Wipe:
        return wipe(t, exhausted);
    }
}
