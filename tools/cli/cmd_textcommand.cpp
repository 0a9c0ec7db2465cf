#include "app/instanceslot.h"
#include "tools/cli/commands.h"

int runTextCommand(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Deliver a text command to the running editor."));
    parser.addPositionalArgument(QStringLiteral("text"), QStringLiteral("the command text"));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("text-command"), arguments, context))
        return *status;
    if (parser.positionalArguments().size() != 1) {
        context.err << "veltrano-cli text-command: give exactly one text\n";
        return CliUsage;
    }
    if (!InstanceSlot::sendText(parser.positionalArguments().constFirst())) {
        context.err << "veltrano-cli text-command: no editor is running\n";
        return CliFailed;
    }
    return CliOk;
}

int runRaise(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Bring the running editor to the front, as a second start of it does. Fails when "
                       "no editor is running."));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("raise"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty())
        return context.usage(QStringLiteral("takes no arguments"));
    if (!InstanceSlot::raiseRunning())
        return context.fail(QStringLiteral("no editor is running"));
    return CliOk;
}
