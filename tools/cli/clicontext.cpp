#include "tools/cli/clicontext.h"

std::optional<int> parseCommandArguments(QCommandLineParser &parser, const QString &command,
                                         const QStringList &arguments, CliContext &context)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(QStringList{command} + arguments)) {
        context.err << "veltrano-cli " << command << ": " << parser.errorText() << '\n';
        context.err << parser.helpText();
        return CliUsage;
    }
    if (parser.isSet(help)) {
        context.out << parser.helpText();
        return CliOk;
    }
    return std::nullopt;
}
