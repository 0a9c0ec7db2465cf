/*
 * Walks the command table depth first and records each command as the words leading to it, a
 * parent before its subcommands, so the table's order is kept.
 */
#include "tests/support/clicommandpaths.h"

#include "tools/cli/commands.h"

namespace {

void collect(const std::vector<CliCommand> &commands, const QStringList &above, CliCommandSet set,
             QList<QStringList> &paths)
{
    for (const CliCommand &command : commands) {
        const QStringList path = above + QStringList{command.name};
        // Runnable skips a group's own path but still descends into the group.
        if (set == CliCommandSet::All || command.subcommands.empty())
            paths << path;
        collect(command.subcommands, path, set, paths);
    }
}

} // namespace

QList<QStringList> cliCommandPaths(CliCommandSet set)
{
    QList<QStringList> paths;
    collect(cliCommands(), {}, set, paths);
    return paths;
}
