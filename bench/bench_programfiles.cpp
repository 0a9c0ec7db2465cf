// veltrano-bench-programfiles: saving and opening a full normal program of 44
// items, 8 of them texts with their ten model pictures each (88 pictures
// written by an opening, with the items' own picture). The table file is
// committed durably; the pictures are the editor's working files and are not
// synced one by one. Both should stay under 30 ms.
//
//   veltrano-bench-programfiles [--benchmark_filter=...]   (medians of 15 runs)

#include "program/bmppicture.h"
#include "program/itemkinds.h"
#include "program/placeholderpicture.h"
#include "program/programfilereader.h"
#include "program/programfilewriter.h"
#include "program/textpicturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int TextItems = 8;
constexpr int Items = 44;
constexpr int AnimationItems = 15; // the normal program's animation limit

// A rendered one-line text: 480 pixels wide, 16 (24 for the HD models) high,
// 4 bits per pixel as the renderer writes it.
void writeRenderedPicture(const QString &path, int height)
{
    QImage picture(480, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int x = 0; x < picture.width(); x += 3)
        picture.setPixel(x, height / 2, qRgb(255, 0, 0));
    QList<QRgb> palette(16, qRgb(0, 0, 0));
    palette[1] = qRgb(255, 0, 0);
    picture.convertToFormat(QImage::Format_Indexed8, palette).save(path, "BMP");
}

// The program and its home folder, made once.
struct Setup {
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    ProgramModel model{home.root(), &writeTextPlaceholder};
    QString path = dir.filePath(QStringLiteral("full.db"));

    Setup()
    {
        writeBlackPixelPicture(home.file(QStringLiteral("1.bmp")));
        model.CurrentProgram = Program::Normal;
        for (int item = 0; item < Items; ++item) {
            if (item < TextItems)
                addText();
            else if (item < TextItems + AnimationItems)
                model.createAnimationItem(1 + item, QStringLiteral("Animination %1").arg(item));
            else
                model.createItem(static_cast<TLedProgram>(1 + item % 3));
            model.commitPending();
        }
        const Result<void> saved =
            saveProgramFile(path, model, Program::Normal, {home, QString(128, QLatin1Char('0')), false});
        if (!saved)
            qFatal("the program to read cannot be written: %s", qPrintable(saved.error().message));
    }

    // The files an opening writes: each text item's own picture and its ten.
    QStringList writtenPictures()
    {
        QStringList files;
        for (int item = 0; item < model.itemCount(Program::Normal); ++item) {
            const ProgramItem &text = model.itemAt(Program::Normal, item);
            if (!isTextCode(text.nameint))
                continue;
            files.append(text.dirstr);
            for (const QString &code : renderedModelCodes())
                files.append(modelPictureFile(text.dirstr, code));
        }
        return files;
    }

    void addText()
    {
        model.createItem(TLedProgram::mbtext);
        ProgramItem &text = model.itemAt(Program::Normal, model.CurrentItemIndex);
        text.datastring = QStringLiteral("Pharmacie ouverte 7 jours sur 7");
        for (const QString &code : renderedModelCodes())
            writeRenderedPicture(modelPictureFile(text.dirstr, code),
                                 code.startsWith(QLatin1String("HD")) ? 24 : 16);
    }
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

void saveProgram(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        const Result<void> saved = saveProgramFile(s.path, s.model, Program::Normal,
                                                   {s.home, QString(128, QLatin1Char('0')), false});
        if (!saved)
            state.SkipWithError(saved.error().message.toStdString().c_str());
    }
}

// Each opening writes its 88 pictures anew: the ones of the last are
// removed first, outside the measure.
void openProgram(benchmark::State &state)
{
    Setup &s = setup();
    const QStringList pictures = s.writtenPictures();
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString &picture : pictures)
            QFile::remove(picture);
        state.ResumeTiming();
        const Result<StagedProgram> read = readProgramFile(s.path, s.model, Program::Normal, s.home);
        if (!read) {
            state.SkipWithError(read.error().message.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(applyProgramFile(*read, s.model, s.home));
    }
}

} // namespace

BENCHMARK(saveProgram)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(openProgram)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the SQLite driver is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
