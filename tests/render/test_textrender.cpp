/*
 * Tests the renderer that turns a program item's text into one BMP picture per display model
 * inside a temporary home folder. A fixture builds one-line and two-line items and a render
 * context. Each test calls RenderTextItem and checks the returned outcome against the files left
 * on disk: pictures, refusal, field update, preview starts and errors. Helpers count lit red
 * pixels and list model codes in outcome order. Together the tests cover the chosen font, how
 * picture widths round to model units, the 4-bit BMP layout, width limits per cross choice, style
 * flags, preview sources and path handling.
 */
#include "render/onelinetext.h"
#include "render/textpicturefile.h"
#include "render/textrender.h"

#include "program/textpicturefiles.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture for each test, so every test gets its own empty QTemporaryDir as home
// and sees no files from other tests.
class TextRender : public ::testing::Test
{
protected:
    // Fixed values for the other fields keep renders comparable, so each test changes only what it
    // overrides. With inmodeint 3 the preview test expects a left slide.
    ProgramItem oneLineItem(const QString &text, int sizeCode = 9) const
    {
        ProgramItem item;
        item.nameint = 241;
        item.datastring = text;
        item.fontsize = sizeCode;
        // Size code 17 is paired with 160, the value the style test treats as the bold font code.
        // Every other size code gets 96.
        item.showlab_1 = sizeCode == 17 ? 160 : 96;
        item.dirstr = QStringLiteral("Texte.0_1.bmp");
        item.inmodeint = 3;
        item.inspeed = 3;
        item.stoptime = 5;
        return item;
    }

    // Starts from the one-line item and changes only nameint, Font5x7 and inmodeint. The two-line
    // test expects a Static preview for every model from this combination.
    ProgramItem twoLineItem(const QString &text) const
    {
        ProgramItem item = oneLineItem(text);
        item.nameint = 246;
        item.Font5x7 = 1;
        item.inmodeint = 1;
        return item;
    }

    // SomeNotLarge is the choice under which the tests expect the 720-pixel refusal. AllLarge, the
    // default, moves the refusal to the HD models at 1080.
    TextRenderContext context(ChosenCrosses crosses = ChosenCrosses::AllLarge) const
    {
        return TextRenderContext{HomeFolder(home.path()), crosses};
    }

    QString pathOf(const QString &name) const { return home.filePath(name); }

    // Reads back the BMP written for one model. The name comes from modelPictureFile; the
    // file-name check expects "Texte.0_1.bmp" and "LD0" to give "Texte.0_1_LD0.bmp". A missing
    // file gives a null image with zero size.
    QImage pictureOf(const QString &model, const QString &dirstr = QStringLiteral("Texte.0_1.bmp")) const
    {
        return QImage(pathOf(modelPictureFile(dirstr, model)), "BMP");
    }

    // Adds up isLitRed of each pixel's red channel over the whole picture. An empty or null image
    // gives 0.
    static int litPixels(const QImage &picture)
    {
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                lit += isLitRed(qRed(picture.pixel(x, y)));
        return lit;
    }

    // Keeps the outcome's order, so comparing against renderedModelCodes() also checks the order
    // in which models were rendered.
    static QStringList modelsOf(const TextRenderOutcome &outcome)
    {
        QStringList models;
        for (const RenderedPicture &picture : outcome.pictures)
            models.append(picture.modelCode);
        return models;
    }

    QTemporaryDir home;
};

TEST_F(TextRender, TheFontIsArialOrItsMetricTwin)
{
    // Size 10 is the point size LD0 draws at, per the later 80-letter case.
    const QString family = QFontInfo(oneLineFont(oneLineItem({}), 10)).family();
    EXPECT_TRUE(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"))
        << family.toStdString();
}

// A text exactly `width` pixels wide in the LD0 font of size code 9, made of
// letters of different widths; empty when no mix of them gives it.
QString textOfWidth(const QFont &font, int width)
{
    // Tries up to 7 'a' and then up to 19 'i' in that order and returns the first mix whose
    // horizontalAdvance matches. For width 0 the first try, an empty string, already matches, so
    // an empty result can also mean width 0.
    const QFontMetrics metrics(font);
    for (int wide = 0; wide < 8; ++wide) {
        for (int narrow = 0; narrow < 20; ++narrow) {
            const QString text = QString(wide, QLatin1Char('a')) + QString(narrow, QLatin1Char('i'));
            if (metrics.horizontalAdvance(text) == width)
                return text;
        }
    }
    return {};
}

// A text 48 pixels wide gets a 96-wide picture, while one 47 wide gets 48. So the width is the
// next multiple of 48 strictly above the text width, which leaves at least one unlit column after
// the text.
TEST_F(TextRender, ATextOneUnitWideTakesTwoUnits)
{
    const QFont font = oneLineFont(oneLineItem({}), 10);
    for (const auto &[textWidth, pictureWidth] : {std::pair{48, 96}, std::pair{47, 48}}) {
        const QString text = textOfWidth(font, textWidth);
        ASSERT_FALSE(text.isEmpty()) << textWidth;
        const TextRenderOutcome outcome = RenderTextItem(oneLineItem(text), context());
        // One picture per rendered model, LD0 first. The size is checked both in the outcome and
        // in the file read back.
        ASSERT_EQ(outcome.pictures.size(), 10u);
        EXPECT_EQ(outcome.pictures.front().modelCode, "LD0");
        EXPECT_EQ(outcome.pictures.front().size, QSize(pictureWidth, 16)) << text.toStdString();
        EXPECT_EQ(pictureOf(QStringLiteral("LD0")).size(), QSize(pictureWidth, 16));
    }
}

// HD models are 24 high and are built from 72-column units; all others are 16 high with 48-column
// units. More than 20 lit pixels shows the text was really drawn and not just a blank canvas.
TEST_F(TextRender, EveryModelHasItsFileHeightAndUnit)
{
    const TextRenderOutcome outcome = RenderTextItem(oneLineItem(QStringLiteral("Pharmacie")), context());
    EXPECT_EQ(modelsOf(outcome), renderedModelCodes());
    for (const RenderedPicture &picture : outcome.pictures) {
        SCOPED_TRACE(picture.modelCode.toStdString());
        const bool hd = picture.modelCode.startsWith(QLatin1String("HD"));
        EXPECT_EQ(picture.size.height(), hd ? 24 : 16);
        EXPECT_EQ(picture.size.width() % (hd ? 72 : 48), 0);
        EXPECT_EQ(picture.file, "Texte.0_1_" + picture.modelCode + ".bmp");
        const QImage file = pictureOf(picture.modelCode);
        EXPECT_EQ(file.size(), picture.size);
        EXPECT_GT(litPixels(file), 20);
    }
    // Nothing else is left in the folder: the temporary files were renamed.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 10);
}

// Checks the raw header of the HD3 file. The header is 14 bytes, the info block 40, and the
// 16-entry palette 4 bytes each, so pixels start at byte 118.
TEST_F(TextRender, OneLinePicturesAreFourBitBitmaps)
{
    RenderTextItem(oneLineItem(QStringLiteral("Garde")), context());
    const QByteArray bytes = testsupport::readBytes(pathOf(QStringLiteral("Texte.0_1_HD3.bmp")));
    ASSERT_GT(bytes.size(), 118);
    EXPECT_EQ(bytes.left(2), "BM");
    // Reads a little-endian 16-bit value from two bytes at the given offset.
    const auto word = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    EXPECT_EQ(word(28), 4);                // bits per pixel
    EXPECT_EQ(word(46), 16);               // colours in the palette
    EXPECT_EQ(word(10), 14 + 40 + 16 * 4); // pixels right after the palette
    const QImage picture = pictureOf(QStringLiteral("HD3"));
    // At 4 bits per pixel a row takes width / 2 bytes, padded to a multiple of 4. A 72-wide
    // picture gives 36 bytes per row and a 118 + 36 * 24 = 982-byte file.
    const int rowBytes = (picture.width() / 2 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 118 + rowBytes * picture.height());
    // Red and black only.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_TRUE(picture.pixel(x, y) == qRgb(255, 0, 0) || picture.pixel(x, y) == qRgb(0, 0, 0));
}

// 160 letters exceed LD0's 720-pixel limit when a cross is not large. The whole render is refused:
// there are no pictures and no files. The field update drops the last character and caps the field
// at 159 so the user cannot type past the limit again.
TEST_F(TextRender, AnFpCrossRefusesTheLastCharacterPast720)
{
    const QString text(160, QLatin1Char('a'));
    const TextRenderOutcome outcome = RenderTextItem(oneLineItem(text), context(ChosenCrosses::SomeNotLarge));
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->modelCode, "LD0");
    EXPECT_EQ(outcome.refusal->limit, 720);
    EXPECT_GE(outcome.refusal->textWidth, 720);
    EXPECT_TRUE(outcome.pictures.empty());
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(outcome.field);
    EXPECT_EQ(outcome.field->text, QString(159, QLatin1Char('a')));
    EXPECT_EQ(outcome.field->limit, TextFieldUpdate::Limit::Set);
    EXPECT_EQ(outcome.field->maxLength, 159);
    EXPECT_TRUE(outcome.field->caretToEnd);
}

// With all crosses large, the small models are cut to fit and not refused. Rendering stops at
// HD1's refusal, so only the four models before it give pictures.
TEST_F(TextRender, WithLargeCrossesOnlyTheSmallModelsAreCutAndHdRefusesPast1080)
{
    const QString text(160, QLatin1Char('a'));
    const TextRenderOutcome outcome = RenderTextItem(oneLineItem(text), context(ChosenCrosses::AllLarge));
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->modelCode, "HD1");
    EXPECT_EQ(outcome.refusal->limit, 1080);
    EXPECT_GE(outcome.refusal->textWidth, 1080);
    EXPECT_EQ(modelsOf(outcome), (QStringList{"LD0", "LD1", "GB0", "GB1"}));
    // LD0 holds the longest prefix below 1080 pixels: 22 units of 48 plus one.
    EXPECT_EQ(outcome.pictures.front().size, QSize(1104, 16));
    // The field is still trimmed to 159 characters, as in the 720 case.
    EXPECT_EQ(outcome.field->text.size(), 159);
}

// Under SomeNotLarge the text fits LD0, so nothing is refused. HD3 is cut to one 720-wide picture
// of 10 units of 72. The field's length limit is removed rather than set, and its text stays
// whole.
TEST_F(TextRender, WithAnFpCrossTheHdModelsAreCutSilently)
{
    // 80 letters fit below 720 at LD0's 10 points, not at HD3's 16.
    const QString text(80, QLatin1Char('a'));
    const TextRenderOutcome outcome = RenderTextItem(oneLineItem(text), context(ChosenCrosses::SomeNotLarge));
    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(modelsOf(outcome), renderedModelCodes());
    EXPECT_EQ(outcome.pictures[6].modelCode, "HD3");
    EXPECT_EQ(outcome.pictures[6].size, QSize(720, 24));
    ASSERT_TRUE(outcome.field);
    EXPECT_EQ(outcome.field->text, text);
    EXPECT_EQ(outcome.field->limit, TextFieldUpdate::Limit::Remove);
}

TEST_F(TextRender, StyleFlagsAndOutlineChangeThePicture)
{
    const QString text = QStringLiteral("WMW");
    // Renders the item and returns the HD3 picture that render just overwrote.
    const auto hd3 = [&](const ProgramItem &item) {
        RenderTextItem(item, context());
        return pictureOf(QStringLiteral("HD3"));
    };
    const QImage plain = hd3(oneLineItem(text, 16));
    ProgramItem bold = oneLineItem(text, 16);
    bold.showlab_1 = 160; // the font code that draws bold
    const QImage boldPicture = hd3(bold);
    const QImage outline = hd3(oneLineItem(text, 17)); // HD3 draws 16 and 17 at 24 points
    // Bold lights more pixels than plain text. An outline lights some pixels, but fewer than bold.
    EXPECT_GT(litPixels(boldPicture), litPixels(plain));
    EXPECT_GT(litPixels(outline), 0);
    EXPECT_LT(litPixels(outline), litPixels(boldPicture));
    // At HD3's 24 points the underline falls below the picture; at LD0's 10 it shows.
    RenderTextItem(oneLineItem(text), context());
    const int plainLd0 = litPixels(pictureOf(QStringLiteral("LD0")));
    ProgramItem underlined = oneLineItem(text);
    underlined.fontunderline = 1;
    RenderTextItem(underlined, context());
    EXPECT_GT(litPixels(pictureOf(QStringLiteral("LD0"))), plainLd0);
    ProgramItem italic = oneLineItem(text, 16);
    italic.fontItalic = 1;
    // Italic only has to change the picture; the pixel count may stay the same.
    EXPECT_NE(hd3(italic), plain);
}

// A pixel counts as lit from red 160 up, whatever its green and blue: (159, 255, 255) stays 0 and
// (160, 0, 0) becomes 1. The source is indexed [row][column], so pixel (47, 15) is source[15][47].
TEST_F(TextRender, LoadBitmapToSourceLightsFromRed160)
{
    QImage picture(48, 16, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(3, 2, qRgb(159, 255, 255));
    picture.setPixel(4, 2, qRgb(160, 0, 0));
    picture.setPixel(47, 15, qRgb(255, 0, 0));
    const QString path = pathOf(QStringLiteral("probe.bmp"));
    ASSERT_TRUE(picture.save(path, "BMP"));
    const TMyArray source = LoadBitmapToSource(path);
    ASSERT_EQ(source.size(), 16u);
    ASSERT_EQ(source[0].size(), 48u);
    EXPECT_EQ(source[2][3], 0);
    EXPECT_EQ(source[2][4], 1);
    EXPECT_EQ(source[15][47], 1);
    int lit = 0;
    for (const auto &row : source)
        for (std::uint8_t cell : row)
            lit += cell;
    EXPECT_EQ(lit, 2);
    // A missing file leaves the preview dark.
    EXPECT_EQ(LoadBitmapToSource(pathOf(QStringLiteral("missing.bmp"))), blankSource(16, 48));
}

// In-mode 3 gives a left slide over the whole LD0 picture, and in-mode 4 gives the same slide with
// style 1. Speed code 5 is expected to map to a 95 ms timer.
TEST_F(TextRender, OneLineTextsHandTheLd0PictureToThePreview)
{
    ProgramItem item = oneLineItem(QStringLiteral("Pharmacie de garde"));
    item.inmodeint = 3;
    item.inspeed = 5;
    TextRenderOutcome outcome = RenderTextItem(item, context());
    ASSERT_EQ(outcome.previewStarts.size(), 1u);
    const TextPreviewStart &slide = outcome.previewStarts.front();
    const QImage ld0 = pictureOf(QStringLiteral("LD0"));
    EXPECT_EQ(slide.motion, TextPreviewMotion::SlideLeft);
    EXPECT_EQ(slide.style, 0);
    EXPECT_EQ(slide.sourceWidth, ld0.width());
    EXPECT_EQ(slide.textTimerIntervalMs, 95);
    EXPECT_EQ(slide.source, sourceFromPicture(ld0, 16, ld0.width()));
    EXPECT_GT(ld0.width(), 48);

    item.inmodeint = 4;
    EXPECT_EQ(RenderTextItem(item, context()).previewStarts.front().style, 1);

    // A blink previews only the first 48 columns, even though the LD0 picture is wider. Stay and
    // speed codes pass through unchanged from stoptime and inspeed.
    item.inmodeint = 2;
    item.stoptime = 7;
    outcome = RenderTextItem(item, context());
    ASSERT_EQ(outcome.previewStarts.size(), 1u);
    const TextPreviewStart &blink = outcome.previewStarts.front();
    EXPECT_EQ(blink.motion, TextPreviewMotion::Blink);
    EXPECT_EQ(blink.source, LoadBitmapToSource(pathOf(QStringLiteral("Texte.0_1_LD0.bmp"))));
    EXPECT_EQ(blink.sourceWidth, 48);
    EXPECT_EQ(blink.stayCode, 7);
    EXPECT_EQ(blink.speedCode, 5);

    item.inmodeint = 9; // a transition: the player starts it when the item is played
    EXPECT_TRUE(RenderTextItem(item, context()).previewStarts.empty());
}

// Only the first two lines are kept, so "X" is dropped from the pictures and from the field text.
// Each picture is one unit. Every model's preview start shows the same LD0 source, statically.
TEST_F(TextRender, TwoLineTextsCentreTheirLinesAndRestartThePreviewAtEveryModel)
{
    const TextRenderOutcome outcome =
        RenderTextItem(twoLineItem(QStringLiteral("AB\r\nGarde24h\r\nX")), context());
    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(modelsOf(outcome), renderedModelCodes());
    for (const RenderedPicture &picture : outcome.pictures) {
        const bool hd = picture.modelCode.startsWith(QLatin1String("HD"));
        EXPECT_EQ(picture.size, hd ? QSize(72, 24) : QSize(48, 16)) << picture.modelCode.toStdString();
    }
    EXPECT_EQ(outcome.shownLines, (QStringList{"   AB", "Garde24h"}));
    ASSERT_TRUE(outcome.field);
    EXPECT_EQ(outcome.field->text, "AB\r\nGarde24h");
    ASSERT_EQ(outcome.previewStarts.size(), 10u);
    const TMyArray ld0 = LoadBitmapToSource(pathOf(QStringLiteral("Texte.0_1_LD0.bmp")));
    for (const TextPreviewStart &start : outcome.previewStarts) {
        EXPECT_EQ(start.motion, TextPreviewMotion::Static);
        EXPECT_EQ(start.source, ld0);
    }
    // "AB" centred by three spaces: "A" starts at column 18 of the first line.
    EXPECT_EQ(ld0[3][17], 0);
    int litInA = 0;
    for (int row = 0; row < 7; ++row)
        for (int column = 18; column < 23; ++column)
            litInA += ld0[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    EXPECT_GT(litInA, 8);
}

// A relative folder that does not exist makes every model's write fail. That gives ten errors and
// no pictures, each error starting with the file's relative path and ": ".
TEST_F(TextRender, AFileThatCannotBeWrittenIsReported)
{
    ProgramItem item = oneLineItem(QStringLiteral("Garde"));
    item.dirstr = QStringLiteral("no such folder/Texte.0_1.bmp");
    const TextRenderOutcome outcome = RenderTextItem(item, context());
    EXPECT_TRUE(outcome.pictures.empty());
    ASSERT_EQ(outcome.errors.size(), 10);
    EXPECT_TRUE(outcome.errors.front().startsWith("no such folder/Texte.0_1_LD0.bmp: "))
        << outcome.errors.front().toStdString();
}

// An absolute dirstr is not joined to home, so every file lands in the other folder and home stays
// empty.
TEST_F(TextRender, AFullPathStaysAsItIs)
{
    QTemporaryDir elsewhere;
    ProgramItem item = oneLineItem(QStringLiteral("Garde"));
    item.dirstr = elsewhere.filePath(QStringLiteral("Texte.0_1.bmp"));
    const TextRenderOutcome outcome = RenderTextItem(item, context());
    EXPECT_EQ(outcome.pictures.size(), 10u);
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("Texte.0_1_FP0.bmp"))));
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
