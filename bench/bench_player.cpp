// veltrano-bench-player: the cost of one preview tick as the editor runs it:
// the player's tick for an item's entry effect (transition step, band paint
// asking the driving timer before each cell, hold and end checks) and the
// whole cross drawn into the off-screen picture. The fastest face timer ticks
// every 5 ms; a tick must stay under 100 microseconds.
//
//   veltrano-bench-player [--benchmark_filter=...]   (medians of 9 runs)

#include "program/itemkinds.h"
#include "render/crosspicture.h"
#include "render/itempreview.h"

#include <benchmark/benchmark.h>

namespace {

ProgramStore oneItem(std::uint8_t kind, int effect)
{
    ProgramStore list(Program::Normal);
    list.appendPending(QStringLiteral("1"));
    ProgramItem &item = list.itemAt(0);
    item.nameint = kind;
    item.inmodeint = static_cast<std::uint8_t>(effect);
    item.showlab_1 = 48;
    item.stoptime = 1;
    item.inspeed = 1;
    list.commitPending();
    return list;
}

// One tick of a time item with each entry effect, played again and again.
void playerTick(benchmark::State &run)
{
    const int effect = static_cast<int>(run.range(0));
    PreviewState state;
    ManualPreviewClock clock(QDateTime(QDate(2026, 5, 1), QTime(12, 34)));
    ItemPreview preview(state, clock);
    preview.player().autoplay = true; // the item starts again at its end
    const ProgramStore list = oneItem(kindcode::Time, effect);
    preview.play(list, 0);
    QImage picture;
    for (auto _ : run) {
        stepEnabledTimer(preview.player(), clock);
        crosspicture::paint(state.canvas, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

BENCHMARK(playerTick)
    ->DenseRange(1, 18)
    ->ArgName("effect")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
