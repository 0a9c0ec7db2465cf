/*
 * For each serial number given as a positional argument, prints its normalised alias, model code,
 * cross class number, page bytes and text picture suffix on one space-separated line.
 */
#include "link/crossmodel.h"
#include "tools/cli/commands.h"

int runModel(CliContext &context, const CliArguments &arguments)
{
    const QStringList serials = arguments.positional();
    if (serials.isEmpty())
        return context.usage(QStringLiteral("give one or more serial numbers"));
    // Every serial is checked before any is printed, so one bad serial gives a usage error and no
    // partial output.
    for (const QString &serial : serials) {
        if (!isSerialNumber(serial))
            return context.usage(QStringLiteral("not a serial number: \"%1\" (10 printable characters "
                                                "without a space, such as LD010-0006)")
                                     .arg(serial));
    }
    for (const QString &serial : serials) {
        const QString modelCode = ModelCode(serial);
        context.out << serial << ' ' << NormaliseAlias(NormaliseVariant(serial)) << ' ' << modelCode << ' '
                    << static_cast<int>(CrossClassOf(serial)) << ' ' << PageBytes(modelCode) << ' '
                    << textPictureSuffix(modelCode) << '\n';
    }
    return CliOk;
}
