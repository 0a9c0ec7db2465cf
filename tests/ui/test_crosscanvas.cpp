#include "render/faces.h"
#include "render/painters.h"
#include "ui/crosscanvas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QRgb rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

TEST(CrossCanvas, ShowsThePictureCentredInTheControl)
{
    CrossCanvas canvas;
    EXPECT_EQ(canvas.size(), QSize(195, 204));
    EXPECT_EQ(CrossCanvas::pictureOrigin(), QPoint(1, 6));

    PreviewState state;
    state.crossOption = true;
    clearCross(state);
    canvas.showCells(state.canvas);
    const QImage shot = canvas.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(195, 204));

    struct Probe {
        int x; // in the picture
        int y;
        QRgb colour;
    };
    const Probe probes[] = {
        {0, 0, 0xFFFFFF},     // top-left corner square
        {191, 191, 0xFFFFFF}, // bottom-right corner square
        {65, 64, 0x000000},   // band cell (16, 16)
        {81, 0, 0x00FF00},    // top arm cell (20, 0): lit by the arm pattern
        {65, 0, 0x000000},    // top arm cell (16, 0): unlit
        {81, 188, 0x00FF00},  // bottom arm cell (20, 47)
    };
    const QPoint origin = CrossCanvas::pictureOrigin();
    for (const Probe &p : probes)
        EXPECT_EQ(rgb(shot, origin.x() + p.x, origin.y() + p.y), p.colour) << p.x << "," << p.y;
    // The control around the picture is black.
    for (auto [x, y] : {std::pair{0, 0}, {194, 203}, {100, 2}, {100, 200}})
        EXPECT_EQ(rgb(shot, x, y), 0x000000u) << x << "," << y;
}

TEST(CrossCanvas, KeepsTheLastCellsUntilGivenNewOnes)
{
    CrossCanvas canvas;
    PreviewState state;
    clearCross(state);
    canvas.showCells(state.canvas);
    const QImage empty = canvas.picture();

    class NoTimers final : public PreviewTimers
    {
        void stopPreviewTimers() override {}
    } timers;
    FaceOptions options; // a static 8x8 time face
    showTimeFace(state, timers, options, QTime(9, 5));
    EXPECT_EQ(canvas.picture(), empty);
    canvas.showCells(state.canvas);
    EXPECT_NE(canvas.picture(), empty);
    // "0" of 09:05, row 0 (7C): band cell (5, 4) is lit, (4, 4) is not.
    EXPECT_EQ(rgb(canvas.picture(), 4 * 5 + 1, 4 * 20), 0x00FF00u);
    EXPECT_EQ(rgb(canvas.picture(), 4 * 4 + 1, 4 * 20), 0x000000u);
}

} // namespace
