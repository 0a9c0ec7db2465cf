/*
 * Renders a text item's one-line picture for one cross model. It builds the item's font, lays the
 * text out against the width limit, draws it red on black, writes the picture file and, for LD0
 * only, prepares the preview start. layOutOneLine decides between fitting, refusal and truncation
 * before anything is drawn. The same QFont measures and draws. A refusal or a failed write ends
 * the render with no picture recorded.
 */
#include "render/onelinetext.h"

#include "render/textpicturefile.h"
#include "render/textrender.h"

#include "program/textpicturefiles.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Compared with showlab_1 in oneLineFont: that font code alone makes the text bold.
constexpr int BoldFontCode = 160;
const QColor TextColour(255, 0, 0);

// The longest prefix of `text` narrower than `limit`; widths grow with the
// length, so a binary search finds it.
QString longestPrefixBelow(const QString &text, const QFontMetrics &metrics, int limit)
{
    // Invariant: the prefix of length fits is below the limit (the empty one always is) and the
    // prefix of length tooWide is not; this holds because the only caller passes a text whose
    // whole width reaches the limit.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) < limit)
            fits = middle;
        else
            tooWide = middle;
    }
    // A cut between the two halves of a surrogate pair would leave half a character, so the prefix
    // steps back one unit.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    return text.left(fits);
}

TextPreviewStart previewFrom(const ProgramItem &item, TextPreviewMotion motion)
{
    TextPreviewStart start;
    start.motion = motion;
    start.stayCode = item.stoptime;
    start.speedCode = item.inspeed;
    return start;
}

// Entry effects 1 and 2 show the LD0 file as read back; 3 and 4 slide the
// whole picture through the text timer.
std::optional<TextPreviewStart> oneLinePreview(const ProgramItem &item, const QImage &picture,
                                               const QString &file)
{
    const std::optional<TextPreviewMotion> motion = oneLinePreviewMotion(item.inmodeint);
    if (!motion)
        return std::nullopt;
    TextPreviewStart start = previewFrom(item, *motion);
    if (*motion == TextPreviewMotion::Static || *motion == TextPreviewMotion::Blink) {
        // Static and blink reread the LD0 file just written rather than the picture in memory, and
        // show it 48 columns wide.
        start.source = LoadBitmapToSource(file);
        start.sourceWidth = 48;
        return start;
    }
    start.source = sourceFromPicture(picture, 16, picture.width());
    start.sourceWidth = picture.width();
    // Style 0 for SlideLeft and 1 for the other sliding motion; the step interval grows linearly
    // with the entry speed code.
    start.style = *motion == TextPreviewMotion::SlideLeft ? 0 : 1;
    start.textTimerIntervalMs = item.inspeed * TextTimerMsPerSpeedStep;
    return start;
}

} // namespace

QFont oneLineFont(const ProgramItem &item, int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSizeOfPoints(pointSize));
    // Only the low four bits of fontbold count, so a value of 0x10 alone leaves the text regular.
    font.setBold((item.fontbold & 0x0F) != 0 || item.showlab_1 == BoldFontCode);
    font.setItalic(item.fontItalic != 0);
    font.setUnderline(item.fontunderline != 0);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

OneLineLayout layOutOneLine(const QString &text, const QFont &font, const OneLineGeometry &geometry,
                            int limit, bool limitIsOwn)
{
    const QFontMetrics metrics(font);
    OneLineLayout layout;
    layout.textWidth = metrics.horizontalAdvance(text);
    // Strictly below: a text exactly at the limit takes the refusal or truncation path.
    if (layout.textWidth < limit) {
        layout.drawn = text;
        layout.fitted = true;
    } else if (limitIsOwn) {
        layout.refused = true;
        return layout;
    } else {
        layout.drawn = longestPrefixBelow(text, metrics, limit);
    }
    const int drawnWidth = layout.fitted ? layout.textWidth : metrics.horizontalAdvance(layout.drawn);
    layout.pictureSize = QSize(pictureWidth(drawnWidth, geometry.unit), geometry.height);
    // The offset uses the font's full line height rather than the drawn text's extent, so every
    // text in one font sits at the same height.
    layout.top = verticalOffset(geometry, metrics.height());
    return layout;
}

QImage drawOneLine(const OneLineLayout &layout, const QFont &font, bool outline)
{
    QImage picture(layout.pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // QPainter draws text from the baseline, so adding the ascent puts the line's top at
    // layout.top.
    const int baseline = layout.top + QFontMetrics(font).ascent();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (outline) {
        QPainterPath path;
        path.addText(0, baseline, font, layout.drawn);
        painter.strokePath(path, QPen(TextColour, 1));
    } else {
        painter.setFont(font);
        painter.setPen(TextColour);
        painter.drawText(0, baseline, layout.drawn);
    }
    return picture;
}

ModelRender RenderOneLineText(const ProgramItem &item, const QString &modelCode,
                              const TextRenderContext &context)
{
    ModelRender render;
    const std::optional<OneLineGeometry> geometry = oneLineGeometry(modelCode);
    if (!geometry) {
        render.error = QStringLiteral("no picture geometry for the model %1").arg(modelCode);
        return render;
    }
    const QFont font = oneLineFont(item, pointSizeFor(*geometry, item.fontsize));
    const int limit = widthLimit(context.crosses);
    const OneLineLayout layout =
        layOutOneLine(item.datastring, font, *geometry, limit, limitBelongsTo(modelCode, context.crosses));
    if (layout.refused) {
        render.refusal = WidthRefusal{modelCode, layout.textWidth, limit};
        return render;
    }
    render.wholeTextFitted = layout.fitted;
    // Outline mode follows size code 17 only; the picture passes through fourBitPicture before it
    // is written, and that picture's size is what the record reports.
    const QImage picture = fourBitPicture(drawOneLine(layout, font, item.fontsize == OutlineSizeCode));
    const QString name = modelPictureFile(item.dirstr, modelCode);
    const QString file = resolvePictureName(context.home, name);
    if (const Result<void> written = writePictureFile(file, picture); !written) {
        render.error = written.error().message;
        return render;
    }
    render.picture = RenderedPicture{modelCode, picture.size(), name};
    // Only the LD0 picture feeds the preview; the other models return with no preview start.
    if (modelCode == QLatin1String("LD0"))
        render.preview = oneLinePreview(item, picture, file);
    return render;
}
