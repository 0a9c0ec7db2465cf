/*
 * Asks one cross for its firmware version over a serial link and prints the version's value and,
 * when the answer was read whole, its text. A malformed serial is a usage error before any link is
 * made. Every link failure ends with the serial and the reason.
 */
#include "link/crossmodel.h"
#include "tools/cli/clilink.h"
#include "tools/cli/commands.h"

int runVersion(CliContext &context, const CliArguments &arguments)
{
    const QString serial = arguments.value(QStringLiteral("serial"));
    if (!isSerialNumber(serial))
        return context.usage(QStringLiteral("--serial must be a 10-character serial number such as LD010-0006"));

    CliLink link(context, arguments.value(QStringLiteral("port")));
    const BlockExchange answer =
        link.link().QueryVersion(blockFrame(serial, BlockCommand::VersionQuery, emptyBlockData()));
    // An UnreadableVersion outcome still prints the value line, but not the text line.
    if (answer.result.ok() || outcomeOf(answer.result) == LinkOutcome::UnreadableVersion) {
        context.out << "value " << QString::number(answer.version.value, 'g', 15) << '\n';
        if (answer.result.ok())
            context.out << "text " << answer.version.text << '\n';
    }
    if (!answer.result.ok())
        return context.fail(serial + QStringLiteral(": ") + describeLinkResult(answer.result));
    return CliOk;
}
