#include "tests/render/playerfixture.h"
#include "tests/render/rendertestsupport.h"

#include "render/painters.h"

using namespace ledmatrix;

namespace {

class NoTimers final : public PreviewTimers
{
public:
    void stopPreviewTimers() override {}
};

enum class Face { Time, Temperature };

std::uint8_t codeOf(Face face)
{
    return face == Face::Time ? kindcode::Time : kindcode::Temperature;
}

// The face standing still, centred, as the static effect paints it; moved
// `shift` columns to the right.
std::vector<CellColour> centredFace(Face face, int shift = 0)
{
    PreviewState painted;
    NoTimers timers;
    FaceOptions options;
    options.entryEffect = 1;
    if (face == Face::Time)
        showTimeFace(painted, timers, options, QTime(9, 5));
    else
        showTemperatureFace(painted, timers, options);
    std::vector<CellColour> cells = bandCells(painted);
    std::vector<CellColour> shifted(cells.size(), UnlitColour);
    for (int row = 0; row < BandRows; ++row) {
        for (int column = shift; column < GridSize; ++column)
            shifted[static_cast<std::size_t>(row * GridSize + column)] =
                cells[static_cast<std::size_t>(row * GridSize + column - shift)];
    }
    return shifted;
}

using Player = PlayerFixture;

// Each entry effect brings the face in, holds it where the cross shows it for
// the stay time, takes it out, and ends the item when its step passes the
// end point.
TEST_F(Player, EntryHoldAndExitOfTheTransitionEffects)
{
    struct Case {
        Face face;
        int code;
        int ticksIn;  // until the hold
        int ticksOut; // after the hold, until the item ends
        int shift;    // of the held face from the centre
    };
    const Case cases[] = {
        {Face::Time, 3, 21, 24, 0}, // steps 0, 2 .. 40; out 42 .. 88 (> W + 48 = 88)
        {Face::Time, 4, 22, 23, 2}, // holds at columns 6..45
        {Face::Temperature, 3, 19, 22, 0},  {Face::Temperature, 4, 19, 22, 0}, {Face::Time, 5, 16, 17, 0},
        {Face::Time, 6, 16, 17, 0},         {Face::Time, 9, 16, 17, 0},        {Face::Time, 10, 16, 17, 0},
        {Face::Time, 11, 16, 17, 0}, // shown through the viewport at column 11
        {Face::Temperature, 11, 16, 17, 0}, {Face::Time, 12, 16, 17, 0},       {Face::Time, 18, 48, 49, 0},
        {Face::Temperature, 5, 16, 17, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "code " << c.code << (c.face == Face::Time ? " time" : " temperature"));
        list.clear();
        const int stayCode = 1;
        addItem(codeOf(c.face), c.code, 32, stayCode);
        player().autoplay = true;
        preview.play(list, 0);
        EXPECT_EQ(ticksWhilePhase(EffectPhase::Entering), c.ticksIn);
        EXPECT_EQ(band(state), centredFace(c.face, c.shift));

        const qint64 holdStart = clock.nowMs();
        EXPECT_GT(ticksWhilePhase(EffectPhase::Holding), 0);
        EXPECT_GE(clock.nowMs() - holdStart, stayCode * 2000);
        EXPECT_LT(clock.nowMs() - holdStart - player().intervalMs(*player().enabledTimer()), stayCode * 2000);
        EXPECT_EQ(band(state), centredFace(c.face, c.shift)) << "nothing moves while the face holds";

        const int nextBefore = preview.nextItemCount();
        EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > nextBefore; }), c.ticksOut);
    }
}

TEST_F(Player, CodesSevenAndEightHoldAtTheirOwnSteps)
{
    struct Case {
        Face face;
        int code;
        int ticksIn;
        int ticksOut;
    };
    const Case cases[] = {
        {Face::Time, 7, 24, 24},        // hold at 24, end at 48
        {Face::Time, 8, 20, 28},        // hold at 20
        {Face::Temperature, 8, 16, 32}, // hold at 16
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        list.clear();
        addItem(codeOf(c.face), c.code);
        player().autoplay = true;
        preview.play(list, 0);
        EXPECT_EQ(ticksWhilePhase(EffectPhase::Entering), c.ticksIn);
        ticksWhilePhase(EffectPhase::Holding);
        const int nextBefore = preview.nextItemCount();
        EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > nextBefore; }), c.ticksOut);
    }
}

// Codes 13 and 14 bring five bands of eight columns in one after another
// (four on a temperature face), hold, and take them out the same way.
TEST_F(Player, ColumnBandsTakeEightyTicksInAndEightyOut)
{
    struct Case {
        Face face;
        int code;
        int ticks;
    };
    const Case cases[] = {
        {Face::Time, 13, 80},
        {Face::Time, 14, 80},
        {Face::Temperature, 13, 64},
        {Face::Temperature, 14, 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " ticks " << c.ticks);
        list.clear();
        addItem(codeOf(c.face), c.code, 32, 1, 2);
        player().autoplay = true;
        preview.play(list, 0);
        EXPECT_EQ(player().intervalMs(*player().enabledTimer()), 10); // speed code 2 x 5 ms
        EXPECT_EQ(ticksUntil([&] { return player().phase() == EffectPhase::Holding; }), c.ticks);
        EXPECT_EQ(band(state), centredFace(c.face));
        EXPECT_EQ(ticksUntil([&] { return player().phase() == EffectPhase::Leaving; }) * 10, 2000);
        EXPECT_EQ(ticksUntil([&] { return player().phase() == EffectPhase::Holding; }), c.ticks);
        for (int row = 0; row < BandRows; ++row)
            EXPECT_NE(band(state)[static_cast<std::size_t>(row * GridSize + 24)], LitColour);
        const int nextBefore = preview.nextItemCount();
        step();
        EXPECT_EQ(preview.nextItemCount(), nextBefore + 1) << "the tick after the bands have left";
    }
}

TEST_F(Player, BlindsOpenHoldCloseAtOnceAndOpenAgainBeforeTheItemEnds)
{
    for (const Face face : {Face::Time, Face::Temperature}) {
        list.clear();
        addItem(codeOf(face), 15, 32, 3);
        player().autoplay = true;
        preview.play(list, 0);
        EXPECT_EQ(ticksWhilePhase(EffectPhase::Entering), 8);
        EXPECT_EQ(band(state), centredFace(face));
        const qint64 holdStart = clock.nowMs();
        ticksWhilePhase(EffectPhase::Holding);
        EXPECT_GE(clock.nowMs() - holdStart, 6000);
        EXPECT_EQ(state.bandBuffer, BandBuffer{}) << "the blinds closed at once";
        EXPECT_EQ(player().stepIndex(), 0);
        const int nextBefore = preview.nextItemCount();
        EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > nextBefore; }), 8);
    }
}

// The fade brings the face from dark to full green in 17 ticks of 15 levels,
// holds it, and fades it out again.
TEST_F(Player, FadeTakesSeventeenTicksInStepsOfFifteen)
{
    addItem(kindcode::Time, 16, 32, 1);
    player().autoplay = true;
    preview.play(list, 0);
    // Band row 4, column 5: a lit cell of the "0" of 09:05 in the 8x8 font.
    const auto litCell = [&] { return state.canvas.at(5, BandFirstRow + 4); };
    for (int tick = 1; tick <= 17; ++tick) {
        step();
        EXPECT_EQ(litCell(), fadeColour(255 - 15 * tick)) << "tick " << tick;
        EXPECT_EQ(state.canvas.at(0, BandFirstRow + 4), UnlitColour);
    }
    EXPECT_EQ(litCell(), LitColour);
    EXPECT_EQ(player().phase(), EffectPhase::Entering);
    step();
    EXPECT_EQ(player().phase(), EffectPhase::Holding);
    EXPECT_EQ(litCell(), LitColour) << "the hold paints nothing";
    ticksWhilePhase(EffectPhase::Holding);
    step();
    EXPECT_EQ(litCell(), fadeColour(30));
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 0; }), 16);
}

TEST_F(Player, TimerIntervalsFollowTheEffectAndTheSpeedCode)
{
    struct Case {
        int code;
        int speedCode;
        int intervalMs;
    };
    const Case cases[] = {{1, 3, 57},  {3, 5, 95},  {4, 1, 19},  {5, 3, 30},  {12, 7, 70},
                          {13, 3, 15}, {14, 2, 10}, {15, 3, 57}, {16, 2, 38}, {18, 7, 35}};
    for (const Case &c : cases) {
        list.clear();
        addItem(kindcode::Time, c.code, 32, 5, c.speedCode);
        preview.play(list, 0);
        EXPECT_EQ(player().enabledTimer(), PreviewTimer::TimeDraw) << c.code;
        EXPECT_EQ(player().intervalMs(PreviewTimer::TimeDraw), c.intervalMs) << c.code;
    }
}

TEST_F(Player, CodesZeroAndSeventeenDoNothing)
{
    for (const int code : {0, 17}) {
        list.clear();
        addItem(kindcode::Time, code, 32, 1);
        player().autoplay = true;
        preview.play(list, 0);
        const CrossCells before = state.canvas;
        step(500);
        EXPECT_EQ(state.canvas, before) << code;
        EXPECT_EQ(player().stepIndex(), 0);
        EXPECT_EQ(preview.nextItemCount(), 0);
    }
}

// A static face only watches its stay time; a blinking one alternates the
// face and the dark band. Either moves on after the stay time, with autoplay.
TEST_F(Player, StaticAndBlinkingFacesEndAfterTheStayTime)
{
    addItem(kindcode::Time, 2, 32, 3, 5);
    player().autoplay = true;
    preview.play(list, 0);
    step();
    EXPECT_EQ(band(state), centredFace(Face::Time));
    step();
    EXPECT_EQ(band(state), std::vector<CellColour>(48 * 16, UnlitColour));
    const int ticks = ticksUntil([&] { return preview.nextItemCount() > 0; }) + 2;
    EXPECT_EQ(ticks, 64); // 6000 ms of 95 ms ticks

    list.clear();
    addItem(kindcode::Time, 1, 32, 1, 5);
    preview.play(list, 0);
    EXPECT_EQ(band(state), centredFace(Face::Time));
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 1; }), 22); // 2000 ms of 95 ms ticks
    EXPECT_EQ(band(state), centredFace(Face::Time));
}

TEST_F(Player, WithoutAutoplayAnItemRunsAgainAndTheProgramStays)
{
    addItem(kindcode::Time, 3, 32, 1);
    preview.play(list, 0);
    step(300);
    EXPECT_EQ(preview.nextItemCount(), 0);
    EXPECT_NE(player().enabledTimer(), std::nullopt);
}

// NextItem walks the active list and comes back to the first item; with one
// item it plays that item again from the start.
TEST_F(Player, NextItemWalksTheListCyclically)
{
    addItem(kindcode::Time, 1, 32, 1);
    player().autoplay = true;
    preview.play(list, 0);
    ASSERT_GT(ticksUntil([&] { return preview.nextItemCount() == 1; }), 0);
    EXPECT_EQ(preview.currentIndex(), 0);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::TimeDraw);

    addItem(kindcode::Temperature, 3, 32, 1);
    addItem(kindcode::Time, 16, 32, 1);
    std::vector<int> visited;
    preview.setItemClick([&](int index) {
        visited.push_back(index);
        preview.play(list, index);
    });
    ticksUntil([&] { return visited.size() == 4; }, 100000);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::TemperatureDraw);
}

// The item being created plays before it is committed; past it the preview
// stops.
TEST_F(Player, ThePendingItemPlaysAndNothingBeyondIt)
{
    addItem(kindcode::Time, 1);
    const int pending = list.appendPending(QStringLiteral("pending"));
    list.itemAt(pending).nameint = kindcode::Temperature;
    list.itemAt(pending).inmodeint = 1;
    preview.play(list, pending);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::TemperatureDraw);
    preview.play(list, pending + 1);
    EXPECT_EQ(player().enabledTimer(), std::nullopt);
}

// The text timer: the renderer's whole picture slides in from the right two
// columns a tick, out to the left, and the item ends once the step passes
// its width + 48.
TEST_F(Player, ScrollingTextRunsOnTheTextTimer)
{
    player().autoplay = true;
    player().playScrollingText(rendertest::numberedSource(60), 60, 0, 3 * 19);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::ShowText);
    EXPECT_EQ(player().intervalMs(PreviewTimer::ShowText), 57);
    step(10); // i = 0 .. 18: source columns 0..19 at band columns 26..45
    EXPECT_EQ(rendertest::shownColumn(state, 26), 0);
    EXPECT_EQ(rendertest::shownColumn(state, 45), 19);
    EXPECT_EQ(rendertest::shownColumn(state, 46), -1);
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 0; }), 45); // i = 20 .. 108
}

TEST_F(Player, ScrollingTextWithoutAutoplayComesInAgain)
{
    player().playScrollingText(rendertest::numberedSource(10), 10, 1, 19);
    step(31); // i = 0 .. 58 passes 10 + 48; then i = 0 again
    EXPECT_EQ(player().stepIndex(), 2);
    EXPECT_EQ(preview.nextItemCount(), 0);
    // Sliding right, the last columns come in first.
    EXPECT_EQ(rendertest::shownColumn(state, 2), 8);
    EXPECT_EQ(rendertest::shownColumn(state, 3), 9);
}

TEST_F(Player, StillTextBlinksOrStands)
{
    const TMyArray picture = rendertest::numberedSource(48);
    player().autoplay = true;
    player().playStillText(picture, 1, 1, 3);
    EXPECT_EQ(rendertest::shownColumn(state, 0), 0);
    EXPECT_EQ(rendertest::shownColumn(state, 47), 47);
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 0; }), 36); // 2000 ms of 57 ms

    player().playStillText(picture, 2, 1, 3);
    EXPECT_EQ(rendertest::shownColumn(state, 10), -1);
    step();
    EXPECT_EQ(rendertest::shownColumn(state, 10), 10);
    step();
    EXPECT_EQ(rendertest::shownColumn(state, 10), -1);
}

// The text renderer's preview starts, made by hand: each motion runs on its
// timer with the start's values.
TEST_F(Player, TextPreviewStartsRunByTheirMotion)
{
    struct Case {
        TextPreviewMotion motion;
        PreviewTimer timer;
        int intervalMs;
        int shownAtColumn5; // source column shown at band column 5 right after the start
    };
    const Case cases[] = {
        {TextPreviewMotion::Static, PreviewTimer::TimeDraw, 5 * 19, 5},
        {TextPreviewMotion::Blink, PreviewTimer::TimeDraw, 5 * 19, -1},
        {TextPreviewMotion::SlideLeft, PreviewTimer::ShowText, 38, -1},
        {TextPreviewMotion::SlideRight, PreviewTimer::ShowText, 38, -1},
    };
    for (const Case &c : cases) {
        TextPreviewStart start;
        start.motion = c.motion;
        const bool slide = c.timer == PreviewTimer::ShowText;
        start.source = rendertest::numberedSource(slide ? 96 : 48);
        start.sourceWidth = slide ? 96 : 48;
        start.style = c.motion == TextPreviewMotion::SlideRight ? 1 : 0;
        start.stayCode = 3;
        start.speedCode = 5;
        start.textTimerIntervalMs = 38;
        player().playTextPreview(start);
        EXPECT_EQ(player().enabledTimer(), c.timer);
        EXPECT_EQ(player().intervalMs(c.timer), c.intervalMs);
        EXPECT_EQ(rendertest::shownColumn(state, 5), c.shownAtColumn5);
        EXPECT_EQ(state.sourceWidth, start.sourceWidth);
        if (slide) {
            EXPECT_EQ(state.ledStruct.style, start.style);
        }
    }
}

// What the band's picture box was last asked to do.
class RecordingBox final : public AnimationBox
{
public:
    void playAnimation(const QString &file, int speedPercent) override
    {
        playing = true;
        this->file = file;
        percent = speedPercent;
    }
    void stopAnimation() override { playing = false; }

    bool playing = false;
    QString file;
    int percent = 0;
};

class AnimationPlayer : public PlayerFixture
{
protected:
    AnimationPlayer()
    {
        const IniValues settings(IniDocument::parse(QStringLiteral("[AnimationList]\nGBList=7,3\n")));
        catalogue =
            AnimationCatalogue::build(settings, IniValues(IniDocument()), QStringLiteral("ENGLISH"), {});
        preview.setCatalogue(&catalogue);
        preview.setAnimationBox(&box);
    }

    AnimationCatalogue catalogue;
    RecordingBox box;
};

// The hold timer adds its interval at each tick; the program moves on once
// the stay time is reached, whatever the interval and without autoplay.
TEST_F(AnimationPlayer, TheHoldAdvancesTheProgramAfterTheStayTime)
{
    struct Case {
        int intervalMs;
        int nextAtMs;
    };
    const Case cases[] = {{1000, 10000}, {57, 10032}, {300, 10200}, {10000, 10000}, {7, 10003}};
    const int position = 2;
    addItem(static_cast<std::uint8_t>(position), 0, 0, 5, 3);
    for (const Case &c : cases) {
        preview.play(list, 0);
        player().startAnimationHold(5, c.intervalMs);
        const qint64 start = clock.nowMs();
        const int nextBefore = preview.nextItemCount();
        ticksUntil([&] { return preview.nextItemCount() > nextBefore; }, 100000);
        EXPECT_EQ(clock.nowMs() - start, c.nextAtMs) << c.intervalMs;
    }
    EXPECT_EQ(box.file, QStringLiteral("video/3.gif"));
    EXPECT_EQ(box.percent, 153);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::PreView);
    EXPECT_EQ(player().intervalMs(PreviewTimer::PreView), 1000);
}

TEST_F(AnimationPlayer, StillVariantSpeedAndMissingEntries)
{
    const int moving = addItem(1, 0, 0, 1, 1);
    const int still = addItem(1, 0, 0, 1, 7);
    list.itemAt(still).Check_BB = 1;
    const int missing = addItem(3, 0, 0, 1, 3); // beyond the two animations of the list

    preview.play(list, moving);
    EXPECT_TRUE(box.playing);
    EXPECT_EQ(box.file, QStringLiteral("video/7.gif"));
    EXPECT_EQ(box.percent, 305);
    preview.play(list, still);
    EXPECT_EQ(box.file, QStringLiteral("video/Ani_Static/7.gif"));
    EXPECT_EQ(box.percent, 70);
    preview.play(list, missing);
    EXPECT_FALSE(box.playing);
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 0; }), 2) << "the empty box still holds";
    EXPECT_EQ(preview.currentIndex(), moving);
}

// Starting any item stops every timer and the animation, resets the player,
// clears the cross and runs exactly one timer.
TEST_F(AnimationPlayer, StartingAnItemStartsAfresh)
{
    const int bands = addItem(kindcode::Time, 13);
    const int animation = addItem(1, 0);
    const int date = addItem(kindcode::Date, 1, 32, 1);
    list.itemAt(date).Check_BB = 1; // the short date, standing still

    preview.play(list, bands);
    step(40);
    preview.play(list, animation);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::PreView);
    EXPECT_FALSE(player().isEnabled(PreviewTimer::TimeDraw));
    EXPECT_EQ(player().stepIndex(), 0);
    EXPECT_EQ(state.bandBuffer, BandBuffer{});
    EXPECT_EQ(band(state), std::vector<CellColour>(48 * 16, UnlitColour));
    EXPECT_TRUE(box.playing);

    preview.play(list, date);
    EXPECT_FALSE(box.playing);
    EXPECT_EQ(player().enabledTimer(), PreviewTimer::TimeDraw);
    EXPECT_FALSE(player().isEnabled(PreviewTimer::PreView));
    EXPECT_EQ(rendertest::shownColumn(state, 0), -1);
    EXPECT_NE(band(state), std::vector<CellColour>(48 * 16, UnlitColour)) << "the short date is painted";
    // A short date stands for its stay time and lets the program move on.
    player().autoplay = true;
    EXPECT_EQ(ticksUntil([&] { return preview.nextItemCount() > 0; }), 36);
    EXPECT_EQ(preview.currentIndex(), bands);
}

} // namespace
