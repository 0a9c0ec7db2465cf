#include "tools/cli/commands.h"

int runHome(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print the home folder in use: the one --home names, else $VELTRANO_HOME, else the "
                       "folder of the program when it holds a vividivu.ini or is a writable folder outside "
                       "an installation, else the user's data folder."));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("home"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty()) {
        context.err << "veltrano-cli home: takes no arguments\n";
        return CliUsage;
    }
    context.out << context.home.root() << '\n';
    return CliOk;
}
