#include "tools/cli/clicontext.h"

#include <QCoreApplication>

QString CliContext::errorPrefix() const
{
    return command.isEmpty() ? QStringLiteral("veltrano-cli: ")
                             : QStringLiteral("veltrano-cli %1: ").arg(command);
}

int CliContext::fail(const QString &reason)
{
    err << errorPrefix() << reason << '\n';
    err.flush();
    return CliFailed;
}

int CliContext::usage(const QString &reason)
{
    err << errorPrefix() << reason << '\n';
    err.flush();
    return CliUsage;
}

QString commandHelpText(const QCommandLineParser &parser, const QString &command)
{
    // Qt starts the help with "Usage: " and the program as it was called.
    const QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QStringList arguments = QCoreApplication::arguments();
    const QString called = usage + (arguments.isEmpty() ? QString() : arguments.constFirst());
    const QString named = usage + QStringLiteral("veltrano-cli ") + command;
    if (!arguments.isEmpty() && text.startsWith(called))
        return named + text.mid(called.size());
    return text;
}

QCommandLineOption addCommandHelpOption(QCommandLineParser &parser)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("This help."));
    parser.addOption(help);
    return help;
}

std::optional<int> parseCommandArguments(QCommandLineParser &parser, const QString &command,
                                         const QStringList &arguments, CliContext &context)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = addCommandHelpOption(parser);
    if (!parser.parse(QStringList{command} + arguments)) {
        context.err << "veltrano-cli " << command << ": " << parser.errorText() << '\n';
        context.err << commandHelpText(parser, command);
        return CliUsage;
    }
    if (parser.isSet(help)) {
        context.out << commandHelpText(parser, command);
        return CliOk;
    }
    if (parser.optionNames().contains(QStringLiteral("port")) &&
        parser.value(QStringLiteral("port")).isEmpty())
        return context.usage(QStringLiteral("--port needs the name of a serial device"));
    return std::nullopt;
}
