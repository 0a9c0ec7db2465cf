/*
 * Passes a single text to an editor that is already running, or raises that editor, failing when
 * no editor answers.
 */
#include "app/instanceslot.h"
#include "tools/cli/commands.h"

int runTextCommand(CliContext &context, const CliArguments &arguments)
{
    // Exactly one positional text is accepted; none or several is a usage error.
    if (arguments.positional().size() != 1)
        return context.usage(QStringLiteral("give exactly one text"));
    if (!InstanceSlot::sendText(arguments.positional().constFirst()))
        return context.fail(QStringLiteral("no editor is running"));
    return CliOk;
}

int runRaise(CliContext &context, const CliArguments &)
{
    if (!InstanceSlot::raiseRunning())
        return context.fail(QStringLiteral("no editor is running"));
    return CliOk;
}
