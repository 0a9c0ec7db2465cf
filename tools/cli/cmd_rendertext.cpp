/*
 * Renders a one- or two-line text item into BMP pictures for the chosen crosses' models, prints
 * each picture's model, size and file, and can draw one model's picture as a text grid. itemOf
 * turns the options into a ProgramItem, RenderTextItem writes the pictures, and writeFailures
 * folds write errors by folder. A width refusal or any write error makes the command fail.
 */
#include "link/crossmodel.h"
#include "program/itemcodes.h"
#include "program/itemkinds.h"
#include "program/textpicturefiles.h"
#include "render/textpicturefile.h"
#include "render/textrender.h"
#include "tools/cli/commands.h"
#include "tools/cli/textplay.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// The sizes --size accepts, compared as text, so 09 or 9.0 are refused.
const QStringList SizeCodes = {QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("16"),
                               QStringLiteral("17")};

int usage(CliContext &context, const QString &message)
{
    return context.usage(message);
}

// The item as the editor would hold it; nothing when an option is wrong
// (the reason is printed).
std::optional<ProgramItem> itemOf(const CliArguments &arguments, CliContext &context)
{
    const QString out = arguments.value(QStringLiteral("out"));
    // The name must end in .bmp and have something before it; ".bmp" alone is refused.
    if (!out.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) || out.size() <= 4) {
        usage(context, QStringLiteral("give the picture name with --out NAME.bmp"));
        return std::nullopt;
    }
    const QString size = arguments.value(QStringLiteral("size"));
    if (!SizeCodes.contains(size)) {
        usage(context, QStringLiteral("--size must be 9, 12, 16 or 17, not %1").arg(size));
        return std::nullopt;
    }
    ProgramItem item;
    item.fontsize = size.toInt();
    // The font code defaults to the preview code for the size (0 when it has none), and
    // --font-code, from 0 to 255, overrides it.
    item.showlab_1 = textPreviewCodeOfFontSize(item.fontsize).value_or(0);
    if (arguments.isSet(QStringLiteral("font-code"))) {
        bool ok = false;
        const int code = arguments.value(QStringLiteral("font-code")).toInt(&ok);
        if (!ok || code < 0 || code > 255) {
            usage(context, QStringLiteral("--font-code must be a number from 0 to 255"));
            return std::nullopt;
        }
        item.showlab_1 = static_cast<std::uint8_t>(code);
    }
    // Giving --line2 makes a two-line item whose text is both lines joined by CR LF.
    const bool twoLine = arguments.isSet(QStringLiteral("line2"));
    item.nameint = twoLine ? kindcode::TwoLineText : kindcode::Text;
    item.Font5x7 = twoLine ? 1 : 0;
    item.datastring = arguments.value(QStringLiteral("text"));
    if (twoLine)
        item.datastring += QStringLiteral("\r\n") + arguments.value(QStringLiteral("line2"));
    item.fontbold = arguments.isSet(QStringLiteral("bold")) ? 1 : 0;
    item.fontItalic = arguments.isSet(QStringLiteral("italic")) ? 1 : 0;
    item.fontunderline = arguments.isSet(QStringLiteral("underline")) ? 1 : 0;
    item.dirstr = out;
    return item;
}

void printGrid(CliContext &context, const QString &file)
{
    // Each row becomes one text line, with '#' where isLitRed finds the pixel's red channel lit
    // and '.' elsewhere.
    const QImage picture = QImage(file, "BMP").convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QString line(picture.width(), QLatin1Char('.'));
        for (int x = 0; x < picture.width(); ++x) {
            if (isLitRed(qRed(picture.pixel(x, y))))
                line[x] = QLatin1Char('#');
        }
        context.out << line << '\n';
    }
}

// A picture that could not be written, once per folder and reason: every
// model's picture goes into the same folder, and usually fails alike.
QStringList writeFailures(const ProgramItem &item, const TextRenderOutcome &outcome, const HomeFolder &home)
{
    QStringList lines;
    for (const QString &error : outcome.errors) {
        QString line = QStringLiteral("cannot write ") + error;
        for (const QString &model : renderedModelCodes()) {
            const QString file = modelPictureFile(item.dirstr, model);
            // An error that begins with a model's picture file and ": " is rewritten to name its
            // resolved folder and the reason, so the same reason from every model collapses into
            // one line; other errors keep their text.
            if (error.startsWith(file + QStringLiteral(": "))) {
                const QString folder = QFileInfo(resolvePictureName(home, file)).absolutePath();
                line = QStringLiteral("cannot write the pictures into %1: %2")
                           .arg(QDir::toNativeSeparators(folder), error.mid(file.size() + 2));
            }
        }
        if (!lines.contains(line))
            lines << line;
    }
    return lines;
}

} // namespace

int runRenderTextCommand(CliContext &context, const CliArguments &arguments)
{
    const std::optional<ProgramItem> item = itemOf(arguments, context);
    if (!item)
        return CliUsage;
    const QString gridModel = arguments.value(QStringLiteral("grid"));
    // When --grid is given, it must name a rendered model code; without --grid this check is
    // skipped.
    if (arguments.isSet(QStringLiteral("grid")) && !renderedModelCodes().contains(gridModel))
        return usage(
            context,
            QStringLiteral("--grid takes one of %1").arg(renderedModelCodes().join(QLatin1Char(' '))));
    const QStringList serials = arguments.values(QStringLiteral("serial"));
    // A --serial given without a value is refused rather than ignored.
    if (serials.contains(QString()))
        return usage(context, QStringLiteral("--serial needs a serial number"));

    const TextRenderContext renderContext{context.home, chosenCrossesOf(serials)};
    const TextRenderOutcome outcome = RenderTextItem(*item, renderContext);
    for (const RenderedPicture &picture : outcome.pictures)
        context.out << picture.modelCode << ' ' << picture.size.width() << 'x' << picture.size.height() << ' '
                    << picture.file << '\n';
    for (const RenderedPicture &picture : outcome.pictures) {
        if (picture.modelCode == gridModel)
            printGrid(context, resolvePictureName(context.home, picture.file));
    }
    for (const QString &failure : writeFailures(*item, outcome, context.home))
        context.err << context.errorPrefix() << failure << '\n';
    // A refusal reports the model, the text width and the limit, and it fails even after pictures
    // have been listed.
    if (outcome.refusal) {
        context.err << "refused at " << outcome.refusal->modelCode << ": the text is "
                    << outcome.refusal->textWidth << " pixels wide, the limit is " << outcome.refusal->limit
                    << " for these crosses\n";
        return CliFailed;
    }
    return outcome.errors.isEmpty() ? CliOk : CliFailed;
}
