/*
 * Runs the transition command: it reads the face and the transition's style, engine, entry and
 * exit step ranges, width and band from the options, builds the face into a preview state, runs
 * the entry steps and then the exit steps on that state, and prints the band buffer one line per
 * row. Any option that does not parse prints a usage message and returns CliUsage before anything
 * is built.
 */
#include "render/transition.h"
#include "tools/cli/commands.h"
#include "tools/cli/faceargs.h"

#include <QRegularExpression>

namespace {

// An inclusive range of step indices walked from first to last by step. The defaults, first 0 and
// last -1, make an empty range, so runSteps runs no step for it.
struct StepRange {
    int first = 0;
    int last = -1;
    int step = 1;
};

// "A..B/STEP" (STEP 1 when left out), or "X..Y" when `withStep` is false.
// Whether a range may carry a step ("A..B/STEP") or is a band ("X..Y").
enum class RangeForm { WithStep, Band };

// Each bound is an optional minus sign and at most six digits, so it always fits an int. For
// example, "3..10/4" gives steps 3 and 7, and "3..10" uses step 1. A band form refuses any
// "/STEP". A step of 0 matches the pattern but is refused below.
std::optional<StepRange> parseRange(const QString &text, RangeForm form)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(-?\\d{1,6})\\.\\.(-?\\d{1,6})(?:/(\\d{1,6}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (form == RangeForm::Band && match.hasCaptured(3)))
        return std::nullopt;
    StepRange range{match.captured(1).toInt(), match.captured(2).toInt(), 1};
    if (match.hasCaptured(3))
        range.step = match.captured(3).toInt();
    if (range.step < 1)
        return std::nullopt;
    return range;
}

struct TransitionRequest {
    TransitionEngine engine = TextAndTimeEngine;
    int style = 0;
    StepRange entry;
    // With no --exit this range stays empty, so no exit step runs.
    StepRange exit{0, -1, 1};
    // The --band default, 0..7. Its bounds go into the preview's ledStruct x and y.
    StepRange band{0, 7, 1};
    std::optional<int> width;
};

// Prints the message and returns false, so each failed check can end readTransitionRequest in a
// single return.
bool usage(CliContext &context, const char *message)
{
    context.usage(QString::fromLatin1(message));
    return false;
}

bool readTransitionRequest(const CliArguments &arguments, CliFace face, CliContext &context,
                           TransitionRequest &request)
{
    bool styleOk = false;
    // A missing or non-numeric --style fails toInt and becomes a usage error. The number itself is
    // not range-checked here.
    request.style = arguments.value(QStringLiteral("style")).toInt(&styleOk);
    if (!styleOk)
        return usage(context, "--style must be a whole number");
    const QString engine = arguments.value(QStringLiteral("engine"));
    // With no --engine the face decides: the temperature face gets TemperatureEngine and every
    // other face gets TextAndTimeEngine.
    if (engine.isEmpty())
        request.engine = face == CliFace::Temperature ? TemperatureEngine : TextAndTimeEngine;
    else if (engine == QLatin1String("text") || engine == QLatin1String("temperature"))
        request.engine = engine == QLatin1String("text") ? TextAndTimeEngine : TemperatureEngine;
    else
        return usage(context, "--engine must be text or temperature");
    const auto entry = parseRange(arguments.value(QStringLiteral("entry")), RangeForm::WithStep);
    if (!entry)
        return usage(context, "--entry must be A..B/STEP");
    request.entry = *entry;
    if (arguments.isSet(QStringLiteral("exit"))) {
        const auto exit = parseRange(arguments.value(QStringLiteral("exit")), RangeForm::WithStep);
        if (!exit)
            return usage(context, "--exit must be C..D/STEP");
        request.exit = *exit;
    }
    if (arguments.isSet(QStringLiteral("width"))) {
        bool widthOk = false;
        request.width = arguments.value(QStringLiteral("width")).toInt(&widthOk);
        // A width of 0 is accepted; only text that is not a number and negative values are
        // refused.
        if (!widthOk || *request.width < 0)
            return usage(context, "--width must be a number of columns");
    }
    if (arguments.isSet(QStringLiteral("band"))) {
        const auto band = parseRange(arguments.value(QStringLiteral("band")), RangeForm::Band);
        if (!band)
            return usage(context, "--band must be X..Y");
        request.band = *band;
    }
    return true;
}

void runSteps(const TransitionEngine &engine, PreviewState &state, const StepRange &range,
              TransitionPart part, int style)
{
    for (int i = range.first; i <= range.last; i += range.step)
        engine.transitionStep(state, i, part, style);
}

} // namespace

int runTransition(CliContext &context, const CliArguments &arguments)
{
    const std::optional<FaceRequest> face =
        readFaceRequest(arguments, arguments.value(QStringLiteral("face")), context);
    TransitionRequest request;
    // The || short-circuits, so the transition options are read only after the face is understood,
    // because the default engine needs face->face.
    if (!face || !readTransitionRequest(arguments, face->face, context, request))
        return CliUsage;

    PreviewState state;
    buildFace(state, *face); // clears the buffer
    state.ledStruct.x = request.band.first;
    state.ledStruct.y = request.band.last;
    // Without --width, the source width stays as the state holds it after buildFace.
    state.sourceWidth = request.width.value_or(state.sourceWidth);
    // The exit steps run on the same state after the entry steps, so they start from whatever the
    // entry steps left in the buffer.
    runSteps(request.engine, state, request.entry, TransitionPart::Entry, request.style);
    runSteps(request.engine, state, request.exit, TransitionPart::Exit, request.style);
    for (const QString &line : bandBufferLines(state.bandBuffer))
        context.out << line << '\n';
    return CliOk;
}
