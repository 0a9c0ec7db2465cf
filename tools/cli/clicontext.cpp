/*
 * Formats the error and usage output of veltrano-cli. Each line starts with the program name,
 * followed by the command's words when there are any, and each function returns the exit status
 * the caller should pass on.
 */
#include "tools/cli/clicontext.h"

namespace {

QString prefixOf(const QString &command)
{
    return command.isEmpty() ? QStringLiteral("veltrano-cli: ") : QStringLiteral("veltrano-cli %1: ").arg(command);
}

} // namespace

QString CliContext::errorPrefix() const
{
    return prefixOf(command);
}

int CliContext::fail(const QString &reason)
{
    err << errorPrefix() << reason << '\n';
    // Flushed at once, so the message is out before the status is returned.
    err.flush();
    return CliFailed;
}

int CliContext::usage(const QString &reason)
{
    err << cliUsageText(command, reason);
    err.flush();
    return CliUsage;
}

QString cliUsageText(const QString &command, const QString &reason)
{
    const QString help = command.isEmpty() ? QStringLiteral("veltrano-cli --help")
                                           : QStringLiteral("veltrano-cli %1 --help").arg(command);
    return prefixOf(command) + reason + QStringLiteral("\nTry '%1'.\n").arg(help);
}
