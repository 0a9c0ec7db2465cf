/*
 * Checks how crosspicture turns a grid of cross cells into a 192 x 192 image at a pitch of 4
 * pixels per cell. Column c is drawn at x 4c+1..4c+3 and row r at y 4r..4r+2, with a one-pixel gap
 * left and below. Gaps are black, except in the corner blocks, which are white gaps included. One
 * test compares every pixel with CrossCells::pixelAt. Another shows paint resizing and
 * reformatting a picture it is given.
 */
#include "render/crosspicture.h"
#include "render/painters.h"

#include <gtest/gtest.h>

using namespace ledmatrix;

namespace {

TEST(CrossPicture, CellsAreThreePixelSquaresWithAGapRightAndBelow)
{
    PreviewState state;
    // After clearCross, non-corner cells paint black.
    clearCross(state);
    state.canvas.set(10, 20, LitColour);
    const QImage picture = crosspicture::render(state.canvas);
    ASSERT_EQ(picture.size(), QSize(192, 192));

    // Alpha is masked off so only the RGB part is compared.
    auto rgb = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFFu; };
    // For cell (10, 20): x 41..43 and y 80..82.
    for (int x = 41; x <= 43; ++x) {
        for (int y = 80; y <= 82; ++y)
            EXPECT_EQ(rgb(x, y), 0x00FF00u) << x << "," << y;
    }
    // x 40 and 44 are gap columns, y 83 is this cell's gap row, and y 79 is the gap row of the
    // cell above.
    for (auto [x, y] : {std::pair{40, 80}, {44, 80}, {41, 83}, {43, 79}, {45, 81}})
        EXPECT_EQ(rgb(x, y), 0x000000u) << x << "," << y;
}

TEST(CrossPicture, CornerSquaresAreWhiteGapsIncluded)
{
    PreviewState state;
    clearCross(state);
    const QImage picture = crosspicture::render(state.canvas);
    auto rgb = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFFu; };
    struct Probe {
        int x;
        int y;
        QRgb colour;
    };
    // Corner blocks span x and y 0..63 and 128..191, gaps included. At x or y 64 or 127, just
    // outside them, pixels are black.
    const Probe probes[] = {
        {0, 0, 0xFFFFFF},    {63, 63, 0xFFFFFF},   {60, 10, 0xFFFFFF},   {128, 0, 0xFFFFFF},
        {191, 63, 0xFFFFFF}, {0, 128, 0xFFFFFF},   {191, 191, 0xFFFFFF}, {64, 0, 0x000000},
        {0, 64, 0x000000},   {127, 191, 0x000000}, {65, 0, 0x000000},    {100, 100, 0x000000},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(rgb(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(CrossPicture, EveryPixelIsTheColourOfItsCellOrGap)
{
    CrossCells cells;
    // Corner, lit and fade colours are mixed so pixelAt is checked against varied cells.
    for (int c = 0; c < GridSize; ++c) {
        for (int r = 0; r < GridSize; ++r)
            cells.set(c, r,
                      isCornerCell(c, r)         ? CornerColour
                      : (c * 7 + r * 3) % 5 == 0 ? LitColour
                                                 : fadeColour(c + r));
    }
    const QImage picture = crosspicture::render(cells);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFFu, cells.pixelAt(x, y)) << x << "," << y;
    }
}

TEST(CrossPicture, RepaintingReusesThePicture)
{
    CrossCells cells;
    QImage picture(10, 10, QImage::Format_ARGB32);
    // A 10 x 10 ARGB picture comes back 192 x 192 in RGB32.
    crosspicture::paint(cells, picture);
    EXPECT_EQ(picture.size(), QSize(192, 192));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    cells.set(0, 0, LitColour);
    crosspicture::paint(cells, picture);
    // Cell (0, 0) starts at x 1, so pixel (1, 0) shows the new colour.
    EXPECT_EQ(picture.pixel(1, 0) & 0xFFFFFFu, 0x00FF00u);
}

} // namespace
