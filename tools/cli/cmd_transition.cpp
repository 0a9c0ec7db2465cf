#include "render/transition.h"
#include "tools/cli/commands.h"
#include "tools/cli/faceargs.h"

#include <QRegularExpression>

namespace {

struct StepRange {
    int first = 0;
    int last = -1;
    int step = 1;
};

// "A..B/STEP" (STEP 1 when left out), or "X..Y" when `withStep` is false.
std::optional<StepRange> parseRange(const QString &text, bool withStep)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(-?\\d{1,6})\\.\\.(-?\\d{1,6})(?:/(\\d{1,6}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (!withStep && match.hasCaptured(3)))
        return std::nullopt;
    StepRange range{match.captured(1).toInt(), match.captured(2).toInt(), 1};
    if (match.hasCaptured(3))
        range.step = match.captured(3).toInt();
    if (range.step < 1)
        return std::nullopt;
    return range;
}

void addTransitionOptions(QCommandLineParser &parser)
{
    parser.addOption(
        {QStringLiteral("face"), QStringLiteral("time, date or temperature"), QStringLiteral("face")});
    parser.addOption({QStringLiteral("style"), QStringLiteral("transition number (0..14; others do nothing)"),
                      QStringLiteral("S")});
    parser.addOption({QStringLiteral("engine"),
                      QStringLiteral("text or temperature (default: the face's own)"),
                      QStringLiteral("engine")});
    parser.addOption({QStringLiteral("entry"), QStringLiteral("entry steps i = A, A+STEP, ... B"),
                      QStringLiteral("A..B/STEP")});
    parser.addOption({QStringLiteral("exit"), QStringLiteral("exit steps i = C, C+STEP, ... D"),
                      QStringLiteral("C..D/STEP")});
    parser.addOption({QStringLiteral("width"),
                      QStringLiteral("SourceWidth of the steps (default: the face's width; the player "
                                     "gives 16 to styles 2 to 12, 8 to 13 and 48 to 14)"),
                      QStringLiteral("W")});
    parser.addOption({QStringLiteral("band"),
                      QStringLiteral("column band of styles 11 and 12 (default 0..7)"),
                      QStringLiteral("X..Y")});
}

struct TransitionRequest {
    TransitionEngine engine = TextAndTimeEngine;
    int style = 0;
    StepRange entry;
    StepRange exit{0, -1, 1};
    StepRange band{0, 7, 1};
    std::optional<int> width;
};

bool usage(CliContext &context, const char *message)
{
    context.err << "veltrano-cli transition: " << message << '\n';
    return false;
}

bool readTransitionRequest(const QCommandLineParser &parser, CliFace face, CliContext &context,
                           TransitionRequest &request)
{
    bool styleOk = false;
    request.style = parser.value(QStringLiteral("style")).toInt(&styleOk);
    if (!styleOk)
        return usage(context, "--style must be a whole number");
    const QString engine = parser.value(QStringLiteral("engine"));
    if (engine.isEmpty())
        request.engine = face == CliFace::Temperature ? TemperatureEngine : TextAndTimeEngine;
    else if (engine == QLatin1String("text") || engine == QLatin1String("temperature"))
        request.engine = engine == QLatin1String("text") ? TextAndTimeEngine : TemperatureEngine;
    else
        return usage(context, "--engine must be text or temperature");
    const auto entry = parseRange(parser.value(QStringLiteral("entry")), true);
    if (!entry)
        return usage(context, "--entry must be A..B/STEP");
    request.entry = *entry;
    if (parser.isSet(QStringLiteral("exit"))) {
        const auto exit = parseRange(parser.value(QStringLiteral("exit")), true);
        if (!exit)
            return usage(context, "--exit must be C..D/STEP");
        request.exit = *exit;
    }
    if (parser.isSet(QStringLiteral("width"))) {
        bool widthOk = false;
        request.width = parser.value(QStringLiteral("width")).toInt(&widthOk);
        if (!widthOk || *request.width < 0)
            return usage(context, "--width must be a number of columns");
    }
    if (parser.isSet(QStringLiteral("band"))) {
        const auto band = parseRange(parser.value(QStringLiteral("band")), false);
        if (!band)
            return usage(context, "--band must be X..Y");
        request.band = *band;
    }
    return true;
}

void runSteps(const TransitionEngine &engine, PreviewState &state, const StepRange &range, bool exhausted,
              int style)
{
    for (int i = range.first; i <= range.last; i += range.step)
        engine.transitionStep(state, i, exhausted, style);
}

} // namespace

int runTransition(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Run transition steps on a face's source and print the 16 band rows of the buffer."));
    addFaceOptions(parser);
    addTransitionOptions(parser);
    if (const auto status = parseCommandArguments(parser, QStringLiteral("transition"), arguments, context))
        return *status;
    const std::optional<FaceRequest> face =
        readFaceRequest(parser, parser.value(QStringLiteral("face")), QStringLiteral("transition"), context);
    TransitionRequest request;
    if (!face || !readTransitionRequest(parser, face->face, context, request))
        return CliUsage;

    PreviewState state;
    buildFace(state, *face); // clears the buffer
    state.ledStruct.x = request.band.first;
    state.ledStruct.y = request.band.last;
    state.sourceWidth = request.width.value_or(state.sourceWidth);
    runSteps(request.engine, state, request.entry, false, request.style);
    runSteps(request.engine, state, request.exit, true, request.style);
    for (const QString &line : bandBufferLines(state.bandBuffer))
        context.out << line << '\n';
    return CliOk;
}
