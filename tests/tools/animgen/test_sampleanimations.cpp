/*
 * Checks the sample animations built for the demo data: every animation the demo settings'
 * catalogue offers, in each shipped language and for each of three catalogue choices, must have
 * both pictures among the sample files and a name; word samples must have a picture per language;
 * and encodeCrossAnimation must make a looping GIF whose every frame shows the LED band on the
 * cross picture. samplePaths gathers the generated file paths once per test, and expectPictureOf
 * compares one decoded picture with one frame.
 */
#include "app/settings/inifile.h"
#include "render/animationcatalogue.h"
#include "render/ledmatrix.h"
#include "tests/support/testsupport.h"
#include "tools/animgen/sampleanimations.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

using namespace ledmatrix;

namespace {

QString dataFile(const QString &relative)
{
    return testsupport::sourceDir() + QStringLiteral("/data/") + relative;
}

QSet<QString> samplePaths()
{
    QSet<QString> paths;
    for (const SampleFile &file : sampleAnimationFiles())
        paths.insert(file.path);
    return paths;
}

const char *const kLanguages[] = {"FRANCAIS", "ENGLISH", "NEDERLANDS", "ITALIANO"};
const CatalogueChoice kFamilies[] = {{true, false}, {false, false}, {false, true}};

// Every animation the installation's settings offer, in every family and
// shipped language, has its pictures and its name.
TEST(SampleAnimations, EveryAnimationOfTheDemoSettingsHasPicturesAndNames)
{
    const IniValues settings = IniFile(dataFile(QStringLiteral("vividivu.ini"))).snapshot();
    const QSet<QString> paths = samplePaths();
    for (const char *language : kLanguages) {
        const QString name = QString::fromLatin1(language);
        const IniValues names = IniFile(dataFile(QStringLiteral("language/%1.ini").arg(name))).snapshot();
        for (const CatalogueChoice family : kFamilies) {
            const AnimationCatalogue catalogue = AnimationCatalogue::build(settings, names, name, family);
            // More than five entries, so the per-entry checks below cannot pass on a nearly empty
            // catalogue.
            ASSERT_GT(catalogue.size(), 5) << language;
            for (const AnimationEntry &entry : catalogue.entries()) {
                SCOPED_TRACE(testing::Message() << language << " animation " << entry.number);
                EXPECT_TRUE(paths.contains(entry.file)) << entry.file.toStdString();
                EXPECT_TRUE(paths.contains(entry.staticFile)) << entry.staticFile.toStdString();
                // A name still starting with this prefix counts as missing, as the failure message
                // says.
                EXPECT_FALSE(entry.name.startsWith(QStringLiteral("Animination"))) << "no name";
            }
        }
    }
}

TEST(SampleAnimations, WordsHaveAPicturePerLanguage)
{
    const QSet<QString> paths = samplePaths();
    for (const int number : sampleAnimationNumbers()) {
        // The English picture must exist for exactly the numbers isWordSample accepts, neither
        // more nor fewer.
        const bool english = paths.contains(QStringLiteral("video/SAnimination/English/%1.gif").arg(number));
        EXPECT_EQ(english, isWordSample(number)) << number;
    }
    const SampleAnimation french = *sampleAnimation(14, SampleLanguage::Francais);
    const SampleAnimation italian = *sampleAnimation(14, SampleLanguage::Italiano);
    EXPECT_NE(french.frames, italian.frames);
    // 17 is not a sample number, so the lookup yields nothing.
    EXPECT_EQ(sampleAnimation(17), std::nullopt);
}

// A cell of the band is green in the picture exactly when it is lit in the
// frame; the rest of the cross is the drawn cross with its arms' pattern.
void expectPictureOf(const QImage &picture, const LedFrame &frame)
{
    ASSERT_EQ(picture.size(), QSize(PictureSize, PictureSize));
    for (int row = 0; row < LedFrame::Rows; ++row) {
        for (int column = 0; column < LedFrame::Columns; ++column) {
            // One pixel inside each cell, 2 across and 1 down from the cell's corner, stands for
            // the whole cell.
            const QRgb pixel = picture.pixel(column * Pitch + 2, (BandFirstRow + row) * Pitch + 1);
            // The mask drops alpha so that only the colour is compared.
            ASSERT_EQ(pixel & 0xFFFFFFu, frame.lit(column, row) ? 0x00FF00u : 0u) << column << ',' << row;
        }
    }
    EXPECT_EQ(picture.pixel(10, 10) & 0xFFFFFFu, 0xFFFFFFu);     // a corner
    EXPECT_EQ(picture.pixel(16 * Pitch + 2, 1) & 0xFFFFFFu, 0u); // arm cell (16, 0): unlit in the pattern
    EXPECT_EQ(picture.pixel(20 * Pitch + 2, 1) & 0xFFFFFFu, 0x00FF00u); // arm cell (20, 0): lit
}

TEST(SampleAnimations, GifsLoopAndShowTheFramesOnTheCross)
{
    for (const int number : {2, 7, 14}) {
        const SampleAnimation sample = *sampleAnimation(number);
        QByteArray bytes = encodeCrossAnimation(sample.frames, sample.delayCs);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        ASSERT_TRUE(reader.canRead()) << number;
        EXPECT_EQ(reader.imageCount(), sample.frames.size());
        // QImageReader reports -1 for a GIF that repeats endlessly.
        EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
        for (const LedFrame &frame : sample.frames) {
            const QImage picture = reader.read();
            // GIF delays are in hundredths of a second and the reader gives milliseconds: a delay
            // of 5 reads back as 50.
            EXPECT_EQ(reader.nextImageDelay(), sample.delayCs * 10);
            // Converting to RGB32 gives pixel() a plain colour whatever format the decoder chose.
            expectPictureOf(picture.convertToFormat(QImage::Format_RGB32), frame);
        }

        QByteArray still = encodeCrossAnimation({sample.still}, sample.delayCs);
        QBuffer stillBuffer(&still);
        QImageReader stillReader(&stillBuffer, "gif");
        EXPECT_EQ(stillReader.imageCount(), 1);
        expectPictureOf(stillReader.read().convertToFormat(QImage::Format_RGB32), sample.still);
    }
    // No frames give no bytes at all rather than an empty GIF.
    EXPECT_TRUE(encodeCrossAnimation({}, 10).isEmpty());
}

} // namespace
