#include "link/crossmodel.h"
#include "tools/cli/commands.h"

int runModel(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Show what serial numbers say about their crosses: the serial as given, "
                       "the normalised serial, the model code, the cross class, the text page "
                       "size in bytes and the text picture suffix."));
    parser.addPositionalArgument(QStringLiteral("serial"), QStringLiteral("serial numbers"),
                                 QStringLiteral("SERIAL..."));
    if (const auto status = parseCommandArguments(parser, QStringLiteral("model"), arguments, context))
        return *status;
    const QStringList serials = parser.positionalArguments();
    if (serials.isEmpty())
        return context.usage(QStringLiteral("give one or more serial numbers"));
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
