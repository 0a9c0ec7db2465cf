/*
 * Prints one face (time, date or temperature) as text: its width, then the grid lines of the
 * canvas painted centred. readFaceRequest is given the context, and a request it refuses makes
 * this return CliUsage without printing anything more here.
 */
#include "render/painters.h"
#include "tools/cli/commands.h"
#include "tools/cli/faceargs.h"

int runFace(CliContext &context, const CliArguments &arguments)
{
    if (arguments.positional().size() != 1)
        return context.usage(QStringLiteral("give exactly one face: time, date or temperature"));
    const std::optional<FaceRequest> request =
        readFaceRequest(arguments, arguments.positional().constFirst(), context);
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
