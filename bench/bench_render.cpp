// veltrano-bench-render: the cost of one preview tick per transition style:
// one transition step, the band painted from the buffer cell by cell (asking
// the driving timer before each cell), and the whole cross drawn into the
// off-screen picture. The preview ticks every 19 ms at the fastest, so one
// tick must stay well under a millisecond.
//
//   veltrano-bench-render [--benchmark_filter=...]   (medians of 9 runs)

#include "render/crosspicture.h"
#include "render/faces.h"
#include "render/painters.h"
#include "render/transition.h"

#include <benchmark/benchmark.h>

namespace {

class NoTimers final : public PreviewTimers
{
public:
    void stopPreviewTimers() override {}
};

// SourceWidth, last entry step and band painting as the player sets them.
struct StylePlay {
    int width;
    int entrySteps;
    int viewport;
    int offset;
};

StylePlay playOf(int style)
{
    switch (style) {
    case 0:
    case 1:
        return {40, 42, 0, 0};
    case 8:
    case 9:
        return {16, 16, 11, 0};
    case 11:
    case 12:
        return {16, 16, 0, 4};
    case 13:
        return {8, 8, 0, 4};
    case 14:
        return {48, 48, 0, 4};
    default:
        return {16, 24, 0, 0};
    }
}

PreviewState timeFace()
{
    PreviewState state;
    NoTimers timers;
    FaceOptions options;
    options.entryEffect = 3;
    showTimeFace(state, timers, options, QTime(12, 34));
    return state;
}

void previewTick(benchmark::State &run)
{
    const int style = static_cast<int>(run.range(0));
    const StylePlay play = playOf(style);
    PreviewState state = timeFace();
    state.sourceWidth = play.width;
    state.ledStruct.x = 8;
    state.ledStruct.y = 15;
    QImage picture;
    crosspicture::paint(state.canvas, picture);
    const DrivingTimer timerEnabled = [] { return true; };
    int i = 0;
    for (auto _ : run) {
        const TransitionPart part = partAtStep(i, play.entrySteps);
        TextAndTimeEngine.transitionStep(state, part == TransitionPart::Exit ? i - play.entrySteps : i, part,
                                         style);
        paintBand(state, play.viewport, play.offset, play.offset, timerEnabled);
        crosspicture::paint(state.canvas, picture);
        benchmark::DoNotOptimize(picture.constBits());
        i = (i + 1) % (2 * play.entrySteps);
    }
}

void pictureOnly(benchmark::State &run)
{
    PreviewState state = timeFace();
    QImage picture;
    for (auto _ : run) {
        crosspicture::paint(state.canvas, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

BENCHMARK(previewTick)
    ->DenseRange(0, 14)
    ->ArgName("style")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(pictureOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
