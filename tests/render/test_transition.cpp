/*
 * Tests TransitionEngine::transitionStep, which performs step i of an entry or exit transition on
 * a PreviewState. Each step shifts the band buffer in a direction fixed by the style and fills the
 * edge it uncovers from sourceBitmap, with reads outside the source giving unlit cells.
 * TextAndTimeEngine and TemperatureEngine are both exercised; they differ in contentWidth and
 * wipeWidth. The rendertest helpers build numbered sources and read back which source column a
 * buffer column holds, with -1 for unlit. The cases pin each style's direction, where content ends
 * up, edge reads and styles outside 0 to 14.
 */
#include "render/transition.h"
#include "tests/render/rendertestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rendertest::bufferedColumn;
using rendertest::bufferRow;
using rendertest::numberedSource;
using rendertest::sourceFrom;

namespace {

constexpr TransitionPart In = TransitionPart::Entry;
constexpr TransitionPart Out = TransitionPart::Exit;

struct Cell {
    int row;
    int column;
};

// Scans row by row over BandBuffer::Rows x Columns, so cells come out in row-major order.
std::vector<Cell> litCells(const BandBuffer &buffer)
{
    std::vector<Cell> cells;
    for (int r = 0; r < BandBuffer::Rows; ++r) {
        for (int c = 0; c < BandBuffer::Columns; ++c) {
            if (buffer.at(r, c) != 0)
                cells.push_back({r, c});
        }
    }
    return cells;
}

// Runs steps first, first + step, ... up to last.
void run(const TransitionEngine &engine, PreviewState &state, int style, int first, int last,
         TransitionPart part, int step = 1)
{
    // Last is inclusive: first 0, last 40 and step 2 run the 21 steps 0, 2, ..., 40.
    for (int i = first; i <= last; i += step)
        engine.transitionStep(state, i, part, style);
}

// Every style moves the content of the buffer by a fixed direction; with an
// empty source a single lit byte shows the direction and which rows move.
TEST(TransitionStep, EachStyleMovesTheBufferItsOwnWay)
{
    // Cases where from equals to show rows or columns a style leaves alone. Examples are style 2
    // at column 50, styles 3 and 4 at row 30, and styles 11 and 12 at column 20 outside the 8 to
    // 15 band. Styles -1, 14, 15 and 99 move nothing here.
    struct Case {
        int style;
        TransitionPart part;
        Cell from;
        Cell to; // {-1, -1}: the byte is gone
    };
    const Case cases[] = {
        {0, In, {5, 10}, {5, 8}},     {0, Out, {5, 10}, {5, 8}},     {0, In, {30, 10}, {30, 8}},
        {0, Out, {5, 2}, {5, 0}},     {1, In, {5, 10}, {5, 12}},     {1, Out, {30, 10}, {30, 12}},
        {1, In, {5, 46}, {-1, -1}},   {2, In, {5, 10}, {6, 10}},     {2, Out, {30, 10}, {31, 10}},
        {2, In, {5, 50}, {5, 50}},    {3, In, {5, 10}, {4, 10}},     {3, Out, {5, 10}, {4, 10}},
        {3, In, {30, 10}, {30, 10}},  {4, In, {5, 10}, {5, 11}},     {4, Out, {5, 30}, {5, 29}},
        {4, In, {30, 10}, {30, 10}},  {5, In, {5, 10}, {5, 9}},      {5, In, {5, 30}, {5, 31}},
        {5, Out, {5, 1}, {5, 0}},     {5, Out, {5, 46}, {5, 47}},    {6, In, {5, 10}, {6, 9}},
        {6, In, {30, 60}, {31, 59}},  {6, Out, {5, 10}, {4, 11}},    {7, In, {5, 10}, {4, 9}},
        {7, Out, {5, 10}, {6, 11}},   {8, In, {5, 10}, {6, 11}},     {8, In, {30, 10}, {31, 11}},
        {8, Out, {5, 10}, {4, 9}},    {9, In, {5, 10}, {4, 11}},     {9, Out, {5, 10}, {6, 9}},
        {9, Out, {5, 60}, {6, 59}},   {10, In, {5, 10}, {4, 11}},    {10, Out, {5, 10}, {6, 9}},
        {11, In, {5, 10}, {6, 10}},   {11, Out, {5, 10}, {6, 10}},   {11, In, {5, 20}, {5, 20}},
        {12, In, {5, 10}, {4, 10}},   {12, Out, {5, 10}, {4, 10}},   {12, In, {5, 20}, {5, 20}},
        {13, In, {30, 10}, {30, 10}}, {13, Out, {30, 60}, {-1, -1}}, {14, In, {5, 10}, {5, 10}},
        {-1, In, {5, 10}, {5, 10}},   {15, Out, {5, 10}, {5, 10}},   {99, In, {5, 10}, {5, 10}},
    };
    for (const Case &c : cases) {
        // A fresh state per case, so only this case's byte is lit. ledStruct x 8 and y 15 set the
        // column band that styles 11 and 12 work in.
        PreviewState state;
        state.ledStruct.x = 8;
        state.ledStruct.y = 15;
        state.bandBuffer.set(c.from.row, c.from.column, 1);
        // Step 30 keeps the entering slice of the empty source away from the byte.
        TextAndTimeEngine.transitionStep(state, 30, c.part, c.style);
        const std::vector<Cell> lit = litCells(state.bandBuffer);
        const std::string label = "style " + std::to_string(c.style) + (c.part == Out ? " exit" : " entry") +
                                  " from " + std::to_string(c.from.row) + "," + std::to_string(c.from.column);
        if (c.to.row < 0) {
            EXPECT_TRUE(lit.empty()) << label;
            continue;
        }
        ASSERT_EQ(lit.size(), 1u) << label;
        EXPECT_EQ(lit[0].row, c.to.row) << label;
        EXPECT_EQ(lit[0].column, c.to.column) << label;
    }
}

// Step 0 of style 0 puts the 2-column source at columns 44 and 45 and leaves 46 and 47 unlit. Step
// 2 shifts everything left by 2 and reads source columns 2 and 3, past the source, so the new edge
// stays unlit.
TEST(TransitionStep, SlideLeftBringsTwoColumnsAndLeavesTheLastTwoUnlit)
{
    PreviewState state;
    state.sourceBitmap = sourceFrom({"##", ".#", "#."});
    state.sourceWidth = 2;
    TextAndTimeEngine.transitionStep(state, 0, In, 0);
    EXPECT_EQ(bufferRow(state.bandBuffer, 0, 40, 47), "....##..");
    EXPECT_EQ(bufferRow(state.bandBuffer, 1, 40, 47), ".....#..");
    EXPECT_EQ(bufferRow(state.bandBuffer, 2, 40, 47), "....#...");
    TextAndTimeEngine.transitionStep(state, 2, In, 0); // past the source: unlit
    EXPECT_EQ(bufferRow(state.bandBuffer, 0, 40, 47), "..##....");
}

// Both slides, after steps 0 to 40 by 2, hold source column j at buffer column j + 4, with 4 unlit
// columns on each side. The right slide starts from a copy of the left state with a cleared
// buffer, so only the style differs.
TEST(TransitionStep, SlidesPlaceTheContentWhereThePlayerHoldsIt)
{
    PreviewState left;
    left.sourceBitmap = numberedSource(40);
    left.sourceWidth = 40;
    run(TextAndTimeEngine, left, 0, 0, 40, In, 2);
    PreviewState right = left;
    right.bandBuffer.clear();
    run(TextAndTimeEngine, right, 1, 0, 40, In, 2);
    for (int j = 0; j < 40; ++j) {
        EXPECT_EQ(bufferedColumn(left.bandBuffer, j + 4), j);
        EXPECT_EQ(bufferedColumn(right.bandBuffer, j + 4), j);
    }
    for (int c : {0, 1, 2, 3, 44, 45, 46, 47}) {
        EXPECT_EQ(bufferedColumn(left.bandBuffer, c), -1) << c;
        EXPECT_EQ(bufferedColumn(right.bandBuffer, c), -1) << c;
    }
    // Style 1 at i = W + 2 reads source columns -2 and -1: unlit.
    run(TextAndTimeEngine, right, 1, 42, 42, In);
    for (int j = 0; j < 40; ++j)
        EXPECT_EQ(bufferedColumn(right.bandBuffer, j + 6), j);
    EXPECT_EQ(bufferedColumn(right.bandBuffer, 2), -1);
    EXPECT_EQ(bufferedColumn(right.bandBuffer, 3), -1);
}

TEST(TransitionStep, RowAndDiagonalEntriesCompleteInSixteenSteps)
{
    // The second lit column lands at firstColumn + contentWidth - 2, so it checks how wide each
    // engine's content is.
    struct Case {
        int style;
        const TransitionEngine *engine;
        int firstColumn; // where source column 0 lands
        int firstRow;    // the first band row holding its source row
    };
    const Case cases[] = {
        {2, &TextAndTimeEngine, 4, 0}, {3, &TextAndTimeEngine, 4, 0},  {6, &TextAndTimeEngine, 4, 0},
        {7, &TextAndTimeEngine, 4, 0}, {8, &TextAndTimeEngine, 15, 0}, {9, &TextAndTimeEngine, 15, 1},
        {2, &TemperatureEngine, 8, 0}, {6, &TemperatureEngine, 8, 0},  {9, &TemperatureEngine, 15, 1},
    };
    for (const Case &c : cases) {
        const int width = c.engine->contentWidth;
        PreviewState state;
        state.sourceBitmap = blankSource(16, width);
        // Each source row r is lit at column r and at width - 2, so a misplaced row or column
        // shows in the diagonal.
        for (int r = 0; r < 16; ++r) // row r lit at column r and near the end
            state.sourceBitmap[r][r] = state.sourceBitmap[r][width - 2] = 1;
        state.sourceWidth = 16;
        // Sixteen steps, 0 to 15, must complete the entry for every listed style. For styles 9
        // with a firstRow of 1, band row 0 stays empty.
        run(*c.engine, state, c.style, 0, 15, In);
        for (int r = 0; r < 16; ++r) {
            std::string expected(64, '.');
            if (r >= c.firstRow) {
                expected[c.firstColumn + r] = '#';
                expected[c.firstColumn + width - 2] = '#';
            }
            // Only columns 0 to 47 are compared. With the temperature engine, firstColumn 8 plus a
            // width near 40 still fits within them.
            EXPECT_EQ(bufferRow(state.bandBuffer, r, 0, 47), expected.substr(0, 48))
                << "style " << c.style << " width " << width << " row " << r;
        }
    }
}

// With sourceWidth 16, style 4 needs steps 0 to 23 and style 5 needs steps 0 to 19 to end at the
// same place: source column j at buffer column j + 4.
TEST(TransitionStep, CentreStylesTakeHalfTheContentWidthOfColumns)
{
    for (int style : {4, 5}) {
        PreviewState state;
        state.sourceBitmap = numberedSource(40);
        state.sourceWidth = 16;
        run(TextAndTimeEngine, state, style, 0, style == 4 ? 23 : 19, In);
        for (int j = 0; j < 40; ++j)
            EXPECT_EQ(bufferedColumn(state.bandBuffer, j + 4), j) << "style " << style << " column " << j;
        for (int c : {0, 1, 2, 3})
            EXPECT_EQ(bufferedColumn(state.bandBuffer, c), -1) << "style " << style << " column " << c;
    }
}

// Once style 4's entry has brought the source in, step 20 shifts each row right by one. It clears
// column 0 but keeps column 47, which duplicates column 46's old value.
TEST(TransitionStep, CloseToCentreOnlyShiftsOnceTheSourceIsIn)
{
    PreviewState state;
    state.sourceBitmap = numberedSource(40);
    state.sourceWidth = 16;
    run(TextAndTimeEngine, state, 4, 0, 19, In);
    const BandBuffer before = state.bandBuffer;
    TextAndTimeEngine.transitionStep(state, 20, In, 4);
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(state.bandBuffer.at(r, 0), 0);
        EXPECT_EQ(state.bandBuffer.at(r, 1), before.at(r, 0));
        EXPECT_EQ(state.bandBuffer.at(r, 46), before.at(r, 47));
        EXPECT_EQ(state.bandBuffer.at(r, 47), before.at(r, 47)); // not cleared
    }
    // The exit does not clear column 0 either.
    state.bandBuffer.set(0, 0, 1);
    // The exit shifts right too, so the lit column 0 is copied to column 1 and also stays lit.
    TextAndTimeEngine.transitionStep(state, 30, Out, 4);
    EXPECT_EQ(state.bandBuffer.at(0, 0), 1);
    EXPECT_EQ(state.bandBuffer.at(0, 1), 1);
}

// On a fully lit buffer, style 5's exit at step 20 unlights only columns 23 and 24, the middle
// pair of the 48.
TEST(TransitionStep, OpenFromCentreExitClearsTheMiddleColumns)
{
    PreviewState state;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 48; ++c)
            state.bandBuffer.set(r, c, 1);
    }
    TextAndTimeEngine.transitionStep(state, 20, Out, 5);
    std::string open(48, '#');
    open.replace(23, 2, "..");
    EXPECT_EQ(bufferRow(state.bandBuffer, 7, 0, 47), open);
}

// Style 10 at step 3 moves the byte at row 15, column 3 up and right to row 14, column 4 before
// filling row 15. Row 15 then reads 40 lit source columns from 3 to 42 and unlit past the source's
// end.
TEST(TransitionStep, DiagonalUnclearedReadsFortyEightSourceColumns)
{
    PreviewState state;
    state.sourceBitmap = blankSource(16, 40);
    for (auto &row : state.sourceBitmap)
        std::fill(row.begin(), row.end(), 1);
    state.sourceWidth = 16;
    state.bandBuffer.set(15, 3, 1);
    TextAndTimeEngine.transitionStep(state, 3, In, 10);
    EXPECT_EQ(bufferRow(state.bandBuffer, 15), "..." + std::string(40, '#') + std::string(21, '.'));
    EXPECT_EQ(state.bandBuffer.at(14, 4), 1); // row 15 moved up and right first
    EXPECT_EQ(bufferRow(state.bandBuffer, 14, 5, 63), std::string(59, '.'));
}

// With the band set to columns 8 to 15, styles 11 and 12 fill only those columns, and every other
// column reads -1.
TEST(TransitionStep, ColumnBandsFillOnlyTheirColumns)
{
    for (int style : {11, 12}) {
        PreviewState state;
        state.sourceBitmap = numberedSource(40);
        state.sourceWidth = 16;
        state.ledStruct.x = 8;
        state.ledStruct.y = 15;
        run(TextAndTimeEngine, state, style, 0, 15, In);
        for (int c = 0; c < 48; ++c)
            EXPECT_EQ(bufferedColumn(state.bandBuffer, c), c >= 8 && c <= 15 ? c : -1) << style << " " << c;
    }
    // Once the source is used up, style 11 only moves the band down.
    PreviewState state;
    state.sourceBitmap = numberedSource(40);
    state.sourceWidth = 16;
    state.ledStruct.x = 0;
    state.ledStruct.y = 7;
    run(TextAndTimeEngine, state, 11, 0, 15, In);
    // Step 16 equals sourceWidth, so style 11 has no source row left to bring in and only shifts
    // the band down. Row 0 is not cleared, and column 3 ends up at row 1.
    TextAndTimeEngine.transitionStep(state, 16, In, 11);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 3, 1), 3);
    EXPECT_EQ(bufferRow(state.bandBuffer, 0, 0, 7), "########"); // row 0 kept its content
}

// The blinds are 8-column cells, and step 0 reveals the last column, 7, of each cell up to
// wipeWidth. Steps 1 to 7 reveal the rest. The exit clears the whole buffer, including rows 20 and
// 47, which entries never touch.
TEST(TransitionStep, BlindsRevealOneColumnPerCellAndTheExitClearsEverything)
{
    for (const TransitionEngine *engine : {&TextAndTimeEngine, &TemperatureEngine}) {
        const int width = engine->wipeWidth;
        PreviewState state;
        state.sourceBitmap = numberedSource(56);
        state.sourceWidth = 8;
        engine->transitionStep(state, 0, In, 13);
        for (int c = 0; c < 64; ++c) {
            const bool revealed = c % 8 == 7 && c < width;
            EXPECT_EQ(bufferedColumn(state.bandBuffer, c), revealed ? c : -1) << width << " " << c;
        }
        run(*engine, state, 13, 1, 7, In);
        for (int c = 0; c < 64; ++c)
            EXPECT_EQ(bufferedColumn(state.bandBuffer, c), c < width ? c : -1) << width << " " << c;

        state.bandBuffer.set(47, 63, 1);
        state.bandBuffer.set(20, 50, 1);
        engine->transitionStep(state, 0, Out, 13);
        EXPECT_EQ(state.bandBuffer, BandBuffer{});
    }
}

// Style 14's entry reveals columns from the right: step 0 gives column 31 of the temperature
// engine's 32. Its exit clears column i - 32, so steps 0 to 31 do nothing, step 32 clears column 0
// and step 37 clears column 5.
TEST(TransitionStep, WipeEntersRightToLeftAndItsExitClearsLeftToRight)
{
    PreviewState state;
    state.sourceBitmap = numberedSource(40);
    state.sourceWidth = 32;
    TemperatureEngine.transitionStep(state, 0, In, 14);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 31), 31);
    run(TemperatureEngine, state, 14, 1, 31, In);
    for (int c = 0; c < 48; ++c)
        EXPECT_EQ(bufferedColumn(state.bandBuffer, c), c < 32 ? c : -1) << c;

    const BandBuffer full = state.bandBuffer;
    run(TemperatureEngine, state, 14, 0, 31, Out); // column i - 32 is negative
    EXPECT_EQ(state.bandBuffer, full);
    TemperatureEngine.transitionStep(state, 32, Out, 14);
    TemperatureEngine.transitionStep(state, 37, Out, 14);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 0), -1);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 1), 1);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 5), -1);
    EXPECT_EQ(bufferedColumn(state.bandBuffer, 6), 6);

    PreviewState text; // the text engine wipes 48 columns
    text.sourceBitmap = numberedSource(48);
    // The text engine's step 0 already reveals column 47, showing its wipe covers 48 columns.
    TextAndTimeEngine.transitionStep(text, 0, In, 14);
    EXPECT_EQ(bufferedColumn(text.bandBuffer, 47), 47);
}

TEST(TransitionStep, SourceReadsPastTheEdgesAreUnlit)
{
    // Each case uses a 16 x 4 all-lit source and picks a step that reads only outside it. For
    // example, style 0 at step 4 with width 4 reads columns 4 and 5, so any lit cell would mean an
    // out-of-range read.
    struct Case {
        int style;
        int i;
        int width; // SourceWidth
    };
    // Each reads source rows or columns outside a 16 x 4 all-lit source.
    const Case cases[] = {{0, 4, 4},   {1, 4, 4},    {1, 6, 4},  {2, 0, 40},  {3, 16, 16},
                          {11, 0, 40}, {12, 20, 16}, {13, 0, 8}, {14, 10, 32}};
    for (const Case &c : cases) {
        PreviewState state;
        state.sourceBitmap = blankSource(16, 4);
        for (auto &row : state.sourceBitmap)
            std::fill(row.begin(), row.end(), 1);
        state.sourceWidth = c.width;
        state.ledStruct.x = 8;
        state.ledStruct.y = 15;
        TextAndTimeEngine.transitionStep(state, c.i, In, c.style);
        EXPECT_TRUE(litCells(state.bandBuffer).empty()) << "style " << c.style << " i " << c.i;
    }
}

// Each of the four bad styles runs both an entry and an exit on the same state. The buffer must
// still match the diagonal pattern set before.
TEST(TransitionStep, OutOfRangeStylesLeaveTheBufferUnchanged)
{
    PreviewState state;
    state.sourceBitmap = numberedSource(40);
    state.sourceWidth = 40;
    for (int r = 0; r < 48; r += 3)
        state.bandBuffer.set(r, r, 1);
    const BandBuffer before = state.bandBuffer;
    for (int style : {-1, 15, 16, 255}) {
        for (TransitionPart part : {In, Out})
            TextAndTimeEngine.transitionStep(state, 3, part, style);
    }
    EXPECT_EQ(state.bandBuffer, before);
}

} // namespace
