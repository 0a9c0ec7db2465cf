/*
 * Prints the home folder's root path on one line and succeeds.
 */
#include "tools/cli/commands.h"

int runHome(CliContext &context, const CliArguments &)
{
    context.out << context.home.root() << '\n';
    return CliOk;
}
