#include "render/painters.h"
#include "tools/cli/commands.h"
#include "tools/cli/faceargs.h"

int runFace(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print the SourceWidth of a face, then the cross with the face painted centred."));
    parser.addPositionalArgument(QStringLiteral("face"), QStringLiteral("time, date or temperature"));
    addFaceOptions(parser);
    if (const auto status = parseCommandArguments(parser, QStringLiteral("face"), arguments, context))
        return *status;
    if (parser.positionalArguments().size() != 1) {
        context.err << "veltrano-cli face: give exactly one face: time, date or temperature\n";
        return CliUsage;
    }
    const std::optional<FaceRequest> request =
        readFaceRequest(parser, parser.positionalArguments().constFirst(), QStringLiteral("face"), context);
    if (!request)
        return CliUsage;

    PreviewState state;
    buildFace(state, *request);
    // Moving faces too are shown as they stand centred.
    paintCentred(state, state.sourceWidth);
    context.out << "width " << state.sourceWidth << '\n';
    for (const QString &line : crossGridLines(state.canvas))
        context.out << line << '\n';
    return CliOk;
}
