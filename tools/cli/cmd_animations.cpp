#include "app/animationcatalogueloader.h"
#include "tools/cli/catalogueargs.h"
#include "tools/cli/commands.h"

int runAnimations(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Print the animation catalogue for the chosen crosses, one line per entry in list order, "
        "tab-separated: POSITION NUMBER NAME FILE STATICFILE (POSITION from 1, files relative to the home "
        "folder)."));
    addSerialOption(parser);
    parser.addOption(
        {QStringLiteral("language"),
         QStringLiteral("the language of the names and pictures (default: the settings' language)"),
         QStringLiteral("NAME")});
    if (const auto status = parseCommandArguments(parser, QStringLiteral("animations"), arguments, context))
        return *status;
    if (!parser.positionalArguments().isEmpty()) {
        context.err << "veltrano-cli animations: unexpected argument "
                    << parser.positionalArguments().constFirst() << '\n';
        return CliUsage;
    }
    const QString language = parser.isSet(QStringLiteral("language"))
                                 ? parser.value(QStringLiteral("language"))
                                 : settingsLanguage(context.home);
    const AnimationCatalogue catalogue = loadAnimationCatalogue(
        context.home, catalogueChoiceOfSerials(parser.values(QStringLiteral("serial"))), language);
    for (const AnimationEntry &entry : catalogue.entries()) {
        context.out << entry.position << '\t' << entry.number << '\t' << entry.name << '\t' << entry.file
                    << '\t' << entry.staticFile << '\n';
    }
    return CliOk;
}
