/*
 * Tests the one-line text layout for each model code and the text preview helpers. Each rendered
 * model has a picture height, a width unit, four point sizes and a centring flag. Point sizes
 * become pixels, and picture width and vertical offset follow from the measured text. Still text
 * is painted onto the band of a cleared cross.
 */
#include "render/onelinegeometry.h"
#include "render/painters.h"
#include "render/textpreview.h"

#include "program/textpicturefiles.h"

#include <gtest/gtest.h>

namespace {

TEST(OneLineGeometry, EveryRenderedModelHasItsHeightUnitAndPlacement)
{
    struct Case {
        const char *model;
        int height;
        int unit;
        std::array<int, 4> points;
        bool centred;
    };
    const Case cases[] = {
        {"LD0", 16, 48, {10, 12, 16, 16}, false}, {"LD1", 16, 48, {9, 10, 12, 11}, true},
        {"GB0", 16, 48, {10, 12, 16, 16}, false}, {"GB1", 16, 48, {9, 10, 12, 11}, true},
        {"HD1", 24, 72, {12, 16, 20, 19}, true},  {"HD2", 24, 72, {10, 12, 14, 13}, false},
        {"HD3", 24, 72, {16, 20, 24, 24}, false}, {"HD4", 24, 72, {10, 12, 16, 16}, false},
        {"CF0", 16, 48, {10, 12, 16, 16}, false}, {"FP0", 16, 48, {9, 10, 12, 11}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const auto geometry = oneLineGeometry(QString::fromLatin1(c.model));
        ASSERT_TRUE(geometry);
        EXPECT_EQ(geometry->height, c.height);
        EXPECT_EQ(geometry->unit, c.unit);
        EXPECT_EQ(geometry->centred, c.centred);
        // Size codes 9, 12, 16 and 17 select the four point sizes in order.
        const int sizeCodes[] = {9, 12, 16, 17};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pointSizeFor(*geometry, sizeCodes[k]), c.points[static_cast<std::size_t>(k)]);
        // No size chosen (8) draws as the smallest size.
        EXPECT_EQ(pointSizeFor(*geometry, 8), c.points[0]);
        // Plain centring belongs to exactly the codes of "GB1LD1FP0HD1".
        EXPECT_EQ(c.centred, QStringLiteral("GB1LD1FP0HD1").contains(QLatin1String(c.model)));
    }
    // Every model the renderer writes has a geometry; others have none.
    for (const QString &model : renderedModelCodes())
        EXPECT_TRUE(oneLineGeometry(model)) << model.toStdString();
    EXPECT_FALSE(oneLineGeometry(QStringLiteral("LD2")));
}

TEST(OneLineGeometry, PointsBecomePixelsAtNinetySixDotsPerInch)
{
    // Pixels are points times 96 / 72, rounded to the nearest whole pixel: 11 pt is 14.67, which
    // gives 15.
    const std::pair<int, int> cases[] = {{9, 12},  {10, 13}, {11, 15}, {12, 16}, {13, 17},
                                         {14, 19}, {16, 21}, {19, 25}, {20, 27}, {24, 32}};
    for (const auto &[points, pixels] : cases)
        EXPECT_EQ(pixelSizeOfPoints(points), pixels) << points << " pt";
}

TEST(OneLineGeometry, PictureWidthAddsOneUnitAboveTheTextWidth)
{
    const struct {
        int textWidth;
        int unit;
        int width;
    } cases[] = {
        {47, 48, 48}, {48, 48, 96},  {0, 48, 48},    {95, 48, 96},     {96, 48, 144},
        {71, 72, 72}, {72, 72, 144}, {719, 48, 720}, {1079, 72, 1080},
    };
    // The text width is rounded down to whole units and one unit is added, so exactly 48 at unit
    // 48 gives 96, and 719 gives 14 * 48 + 48 = 720.
    for (const auto &c : cases)
        EXPECT_EQ(pictureWidth(c.textWidth, c.unit), c.width) << c.textWidth << " / " << c.unit;
}

TEST(OneLineGeometry, VerticalOffsetCentresOrRoundsTheHalfUp)
{
    // Height 19 in a 24-row picture leaves a gap of 5, so the centred model starts at 2 and the
    // other at 3. At height 25 the gap is -1, giving 0 and -1.
    const OneLineGeometry centred{24, 72, {12, 16, 20, 19}, true};
    const OneLineGeometry roundedHalf{24, 72, {16, 20, 24, 24}, false};
    const struct {
        int textHeight;
        int centredTop;
        int roundedHalfTop;
    } cases[] = {
        {24, 0, 0}, {19, 2, 3}, {18, 3, 3}, {25, 0, -1}, {27, -1, -2}, {30, -3, -3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.textHeight);
        EXPECT_EQ(verticalOffset(centred, c.textHeight), c.centredTop);
        EXPECT_EQ(verticalOffset(roundedHalf, c.textHeight), c.roundedHalfTop);
    }
}

TEST(OneLineGeometry, TheWidthLimitAndTheFamilyItBelongsTo)
{
    EXPECT_EQ(widthLimit(ChosenCrosses::SomeNotLarge), 720);
    EXPECT_EQ(widthLimit(ChosenCrosses::AllLarge), 1080);
    // Every HD model answers to the all-large limit and every other rendered model to the smaller
    // one.
    for (const QString &model : renderedModelCodes()) {
        const bool hd = model.startsWith(QLatin1String("HD"));
        EXPECT_EQ(limitBelongsTo(model, ChosenCrosses::SomeNotLarge), !hd) << model.toStdString();
        EXPECT_EQ(limitBelongsTo(model, ChosenCrosses::AllLarge), hd) << model.toStdString();
    }
}

TEST(TextPreview, LitFromRedOneHundredSixty)
{
    EXPECT_FALSE(isLitRed(0));
    EXPECT_FALSE(isLitRed(159));
    // A cell counts as lit once its red channel reaches 160.
    EXPECT_TRUE(isLitRed(160));
    EXPECT_TRUE(isLitRed(255));
}

TEST(TextPreview, EntryEffectsChooseTheMotion)
{
    EXPECT_EQ(oneLinePreviewMotion(1), TextPreviewMotion::Static);
    EXPECT_EQ(oneLinePreviewMotion(2), TextPreviewMotion::Blink);
    EXPECT_EQ(oneLinePreviewMotion(3), TextPreviewMotion::SlideLeft);
    EXPECT_EQ(oneLinePreviewMotion(4), TextPreviewMotion::SlideRight);
    for (int code : {0, 5, 12, 18})
        EXPECT_FALSE(oneLinePreviewMotion(code)) << code;
    // Two-line text blinks for code 2 and stands still for every other code tested.
    EXPECT_EQ(twoLinePreviewMotion(2), TextPreviewMotion::Blink);
    for (int code : {0, 1, 3, 4})
        EXPECT_EQ(twoLinePreviewMotion(code), TextPreviewMotion::Static) << code;
}

TEST(TextPreview, AStillShowsTheFirst48ColumnsOnTheBand)
{
    TextPreviewStart start;
    start.source = blankSource(16, 96);
    start.sourceWidth = 96;
    // The source is indexed row first, so these cells sit at the band's top-left and bottom-right
    // corners.
    start.source[0][0] = 1;
    start.source[15][47] = 1;
    start.source[7][48] = 1; // past the band
    PreviewState state;
    clearCross(state);
    showTextStill(state, start);
    EXPECT_EQ(state.sourceWidth, 96);
    int lit = 0;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 48; ++column)
            lit += state.canvas.at(column, ledmatrix::BandFirstRow + row) == ledmatrix::LitColour;
    // Only two cells are lit because column 48 lies past the band, yet sourceWidth keeps the full
    // 96.
    EXPECT_EQ(lit, 2);
    EXPECT_EQ(state.canvas.at(0, ledmatrix::BandFirstRow), ledmatrix::LitColour);
    EXPECT_EQ(state.canvas.at(47, ledmatrix::BandFirstRow + 15), ledmatrix::LitColour);
}

} // namespace
