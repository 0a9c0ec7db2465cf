/*
 * Prints the stored brightness of a program kind as its index, then the matching OK field as
 * upper-case hex bytes separated by spaces. The kind must be normal or special; any other value is
 * a usage error.
 */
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

int runBrightness(CliContext &context, const CliArguments &arguments)
{
    const auto kind = programKindOf(arguments.value(QStringLiteral("program")));
    if (!kind)
        return context.usage(QStringLiteral("--program must be normal or special"));
    const BrightnessChoice stored =
        loadBrightnessChoice(IniFile(context.home.settingsFile()).snapshot(), *kind);
    // A stored choice that yields no index prints index 0 and the field for 0.
    const int index = brightnessIndex(stored).value_or(0);
    context.out << index << ' ' << QString::fromLatin1(brightnessOkField(*kind, index).toHex(' ').toUpper())
                << '\n';
    return CliOk;
}
