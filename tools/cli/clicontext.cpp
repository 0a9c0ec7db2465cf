#include "tools/cli/clicontext.h"

bool parseCommandArguments(QCommandLineParser &parser, const QString &command,
                           const QStringList &arguments, CliContext &context) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (parser.parse(QStringList{command} + arguments))
        return true;
    context.err << "veltrano-cli " << command << ": " << parser.errorText() << '\n';
    context.err << parser.helpText();
    return false;
}
