// veltrano-bench-textrender: the cost of one keystroke in a text item: the
// item rendered for the ten cross models and the ten picture files written.
// The editor does this in the change event of its text field, so the median
// keystroke must stay under 3 ms.
//
//   veltrano-bench-textrender [--benchmark_filter=...]   (medians of 9 runs)
//
// bench/render_text_vs_imagemagick.sh compares the whole veltrano-cli
// render-text process with ImageMagick.

#include "render/textrender.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Typing changes the last character at every keystroke.
const QString Typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

void keystroke(benchmark::State &run, ProgramItem item, const QString &stem)
{
    QTemporaryDir home;
    const TextRenderContext context{HomeFolder(home.path()), ChosenCrosses::AllLarge};
    int typed = 0;
    for (auto _ : run) {
        item.datastring = stem + Typed.at(typed++ % Typed.size());
        const TextRenderOutcome outcome = RenderTextItem(item, context);
        if (outcome.pictures.size() != 10 || !outcome.errors.isEmpty())
            run.SkipWithError("a picture was not written");
        benchmark::DoNotOptimize(outcome.pictures.data());
    }
}

enum class Lines { One, Two };

ProgramItem textItem(Lines lines)
{
    const bool twoLine = lines == Lines::Two;
    ProgramItem item;
    item.nameint = twoLine ? 246 : 241;
    item.Font5x7 = twoLine ? 1 : 0;
    item.fontsize = 9;
    item.showlab_1 = 96;
    item.inmodeint = twoLine ? 1 : 3;
    item.inspeed = 3;
    item.stoptime = 5;
    item.dirstr = QStringLiteral("Texte.0_0.bmp");
    return item;
}

void oneLineKeystroke(benchmark::State &run)
{
    // 20 characters.
    keystroke(run, textItem(Lines::One), QStringLiteral("Pharmacie de garde "));
}

void twoLineKeystroke(benchmark::State &run)
{
    keystroke(run, textItem(Lines::Two), QStringLiteral("Garde24h\r\nOuvert "));
}

BENCHMARK(oneLineKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(twoLineKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
