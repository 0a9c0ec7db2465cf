#include "link/crossmodel.h"
#include "program/itemcodes.h"
#include "program/itemkinds.h"
#include "program/textpicturefiles.h"
#include "render/textpicturefile.h"
#include "render/textrender.h"
#include "tools/cli/commands.h"
#include "tools/cli/textplay.h"

#include <QImage>

namespace {

const QStringList SizeCodes = {QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("16"),
                               QStringLiteral("17")};

struct RenderTextOptions {
    QCommandLineOption text{QStringLiteral("text"),
                            QStringLiteral("the text (the first line of a two-line text)"),
                            QStringLiteral("TEXT")};
    QCommandLineOption line2{QStringLiteral("line2"),
                             QStringLiteral("the second line: makes it a two-line text"),
                             QStringLiteral("TEXT")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("size code 9, 12, 16 or 17 (outline); default 9"),
                            QStringLiteral("CODE"), QStringLiteral("9")};
    QCommandLineOption bold{QStringLiteral("bold"), QStringLiteral("bold")};
    QCommandLineOption italic{QStringLiteral("italic"), QStringLiteral("italic")};
    QCommandLineOption underline{QStringLiteral("underline"), QStringLiteral("underline")};
    QCommandLineOption fontCode{QStringLiteral("font-code"),
                                QStringLiteral("font code (160 draws bold); default the size's own"),
                                QStringLiteral("N")};
    QCommandLineOption serial{
        QStringLiteral("serial"),
        QStringLiteral("a cross chosen for sending (repeat for several); they decide the "
                       "width limit. None: every cross is of the large family"),
        QStringLiteral("SN")};
    QCommandLineOption out{QStringLiteral("out"),
                           QStringLiteral("the item's picture name, relative to the home folder; the models' "
                                          "pictures are NAME_MODEL.bmp beside it"),
                           QStringLiteral("NAME.bmp")};
    QCommandLineOption grid{
        QStringLiteral("grid"),
        QStringLiteral("then print that model's picture: # lit (red 160 or more), . dark"),
        QStringLiteral("MODEL")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({text, line2, size, bold, italic, underline, fontCode, serial, out, grid});
    }
};

int usage(CliContext &context, const QString &message)
{
    context.err << "veltrano-cli render-text: " << message << '\n';
    return CliUsage;
}

// The item as the editor would hold it; nothing when an option is wrong
// (the reason is printed).
std::optional<ProgramItem> itemOf(const QCommandLineParser &parser, const RenderTextOptions &options,
                                  CliContext &context)
{
    if (!parser.isSet(options.text)) {
        usage(context, QStringLiteral("give the text with --text"));
        return std::nullopt;
    }
    const QString out = parser.value(options.out);
    if (!out.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) || out.size() <= 4) {
        usage(context, QStringLiteral("give the picture name with --out NAME.bmp"));
        return std::nullopt;
    }
    const QString size = parser.value(options.size);
    if (!SizeCodes.contains(size)) {
        usage(context, QStringLiteral("--size must be 9, 12, 16 or 17, not %1").arg(size));
        return std::nullopt;
    }
    ProgramItem item;
    item.fontsize = size.toInt();
    item.showlab_1 = textPreviewCodeOfFontSize(item.fontsize).value_or(0);
    if (parser.isSet(options.fontCode)) {
        bool ok = false;
        const int code = parser.value(options.fontCode).toInt(&ok);
        if (!ok || code < 0 || code > 255) {
            usage(context, QStringLiteral("--font-code must be a number from 0 to 255"));
            return std::nullopt;
        }
        item.showlab_1 = static_cast<std::uint8_t>(code);
    }
    const bool twoLine = parser.isSet(options.line2);
    item.nameint = twoLine ? kindcode::TwoLineText : kindcode::Text;
    item.Font5x7 = twoLine ? 1 : 0;
    item.datastring = parser.value(options.text);
    if (twoLine)
        item.datastring += QStringLiteral("\r\n") + parser.value(options.line2);
    item.fontbold = parser.isSet(options.bold) ? 1 : 0;
    item.fontItalic = parser.isSet(options.italic) ? 1 : 0;
    item.fontunderline = parser.isSet(options.underline) ? 1 : 0;
    item.dirstr = out;
    return item;
}

void printGrid(CliContext &context, const QString &file)
{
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

} // namespace

int runRenderTextCommand(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Render a text item as the editor does at every keystroke: one picture per cross model, "
        "in render order. Prints MODEL WIDTHxHEIGHT FILE for each picture written."));
    const RenderTextOptions options;
    options.addTo(parser);
    if (const auto status = parseCommandArguments(parser, QStringLiteral("render-text"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty())
        return usage(context,
                     QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
    const std::optional<ProgramItem> item = itemOf(parser, options, context);
    if (!item)
        return CliUsage;
    const QString gridModel = parser.value(options.grid);
    if (parser.isSet(options.grid) && !renderedModelCodes().contains(gridModel))
        return usage(
            context,
            QStringLiteral("--grid takes one of %1").arg(renderedModelCodes().join(QLatin1Char(' '))));
    const QStringList serials = parser.values(options.serial);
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
    for (const QString &error : outcome.errors)
        context.err << "veltrano-cli render-text: cannot write " << error << '\n';
    if (outcome.refusal) {
        context.err << "refused at " << outcome.refusal->modelCode << ": the text is "
                    << outcome.refusal->textWidth << " pixels wide, the limit is " << outcome.refusal->limit
                    << " for these crosses\n";
        return CliFailed;
    }
    return outcome.errors.isEmpty() ? CliOk : CliFailed;
}
