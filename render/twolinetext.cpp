/*
 * Renders a two-line item for one model as a red-on-black picture file and pairs it with a preview
 * start. The lines are split, centred and drawn on the model's canvas, converted to an RGB32 image
 * and written under the item's picture name. The preview uses the LD0 preview passed in or,
 * failing that, one built from the item's LD0 picture file, so every model previews the same face.
 */
#include "render/textpicturefile.h"
#include "render/textrender.h"
#include "render/twolinelayout.h"

#include "program/textpicturefiles.h"

namespace {

const QRgb LitColour = qRgb(255, 0, 0);

QImage pictureOf(const PixelCanvas &canvas)
{
    QImage picture(canvas.width(), canvas.height(), QImage::Format_RGB32);
    // Filled black first, so only lit pixels need writing.
    picture.fill(Qt::black);
    for (int row = 0; row < canvas.height(); ++row) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be indexed by column.
        auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(row));
        for (int column = 0; column < canvas.width(); ++column) {
            if (canvas.lit(column, row))
                pixels[column] = LitColour;
        }
    }
    return picture;
}

// Every two-line render shows the item's LD0 picture as a face.
TextPreviewStart twoLinePreview(const ProgramItem &item, const TextRenderContext &context)
{
    TextPreviewStart start;
    start.motion = twoLinePreviewMotion(item.inmodeint);
    start.source = LoadBitmapToSource(
        resolvePictureName(context.home, modelPictureFile(item.dirstr, QStringLiteral("LD0"))));
    start.sourceWidth = 48;
    start.stayCode = item.stoptime;
    start.speedCode = item.inspeed;
    return start;
}

} // namespace

ModelRender renderTwoLineModel(const ProgramItem &item, const QString &modelCode,
                               const TextRenderContext &context,
                               const std::optional<TextPreviewStart> &ld0Preview)
{
    ModelRender render;
    const std::optional<TwoLineGeometry> geometry = twoLineGeometry(modelCode);
    // An unknown model returns with only the error set: no picture and no preview.
    if (!geometry) {
        render.error = QStringLiteral("no picture geometry for the model %1").arg(modelCode);
        return render;
    }
    const QStringList lines = twoLineTexts(item.datastring);
    // twoLineTexts always returns two lines, so both at() calls are in range.
    const QImage picture =
        pictureOf(composeTwoLineText(*geometry, centredTwoLine(lines.at(0)), centredTwoLine(lines.at(1))));
    const QString name = modelPictureFile(item.dirstr, modelCode);
    if (const Result<void> written = writePictureFile(resolvePictureName(context.home, name), picture);
        written)
        render.picture = RenderedPicture{modelCode, picture.size(), name};
    else
        render.error = written.error().message;
    render.wholeTextFitted = true;
    render.preview = ld0Preview ? *ld0Preview : twoLinePreview(item, context);
    return render;
}

ModelRender RenderTwoLineText(const ProgramItem &item, const QString &modelCode,
                              const TextRenderContext &context)
{
    // With no LD0 preview given, the preview is built from the item's own LD0 picture file.
    return renderTwoLineModel(item, modelCode, context, std::nullopt);
}
