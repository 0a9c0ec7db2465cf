#include "link/crossmodel.h"
#include "tools/cli/clilink.h"
#include "tools/cli/commands.h"
#include "tools/cli/settingoptions.h"

int runVersion(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ask a cross for its firmware version."));
    parser.addOptions({{"serial", "the cross's 10-character serial number", "SN"},
                       {"port", "the serial device (default: discovery, else commport)", "DEV"}});
    if (const auto status = parseCommandArguments(parser, QStringLiteral("version"), arguments, context))
        return *status;
    const QString serial = parser.value(QStringLiteral("serial"));
    if (!parser.positionalArguments().isEmpty() || !isSerialNumber(serial)) {
        context.err << "veltrano-cli version: give --serial with a 10-character serial number such "
                       "as LD010-0006\n";
        return CliUsage;
    }

    CliLink link(context, parser.value(QStringLiteral("port")));
    const BlockExchange answer =
        link.link().QueryVersion(blockFrame(serial, BlockCommand::VersionQuery, emptyBlockData()));
    if (answer.result.ok() || answer.result.outcome == LinkOutcome::UnreadableVersion) {
        context.out << "value " << QString::number(answer.version.value, 'g', 15) << '\n';
        if (answer.result.ok())
            context.out << "text " << answer.version.text << '\n';
    }
    if (!answer.result.ok())
        return context.fail(serial + QStringLiteral(": ") + describeLinkResult(answer.result));
    return CliOk;
}
