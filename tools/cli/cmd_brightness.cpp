#include "app/settings/inifile.h"
#include "schedule/brightness.h"
#include "tools/cli/commands.h"

#include <optional>

namespace {

std::optional<ProgramKind> programKindOf(const QString &name)
{
    if (name == QLatin1String("normal"))
        return ProgramKind::Normal;
    if (name == QLatin1String("special"))
        return ProgramKind::Special;
    return std::nullopt;
}

} // namespace

int runBrightness(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Print the stored brightness choice of a program kind: its index (0 automatic, 1-3 "
        "manual) and the bytes the brightness window's OK prepares for a send. A stored choice "
        "that names no button counts as automatic, as in a new run of the window."));
    const QCommandLineOption program(QStringLiteral("program"), QStringLiteral("normal or special"),
                                     QStringLiteral("kind"));
    parser.addOption(program);
    if (const auto status = parseCommandArguments(parser, QStringLiteral("brightness"), arguments, context))
        return *status;
    const auto kind = programKindOf(parser.value(program));
    if (!kind || !parser.positionalArguments().isEmpty()) {
        context.err << "veltrano-cli brightness: give --program normal or --program special\n";
        return CliUsage;
    }
    const BrightnessChoice stored =
        loadBrightnessChoice(IniFile(context.home.settingsFile()).snapshot(), *kind);
    const int index = brightnessIndex(stored).value_or(0);
    context.out << index << ' ' << QString::fromLatin1(brightnessOkField(*kind, index).toHex(' ').toUpper())
                << '\n';
    return CliOk;
}
