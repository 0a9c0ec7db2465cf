/*
 * Prints the animation catalogue, one tab-separated line per entry: position, number, name, file
 * and static file. The language is --language when it is given, else the one in the settings, and
 * the --serial values choose which catalogue is loaded.
 */
#include "app/animationcatalogueloader.h"
#include "tools/cli/catalogueargs.h"
#include "tools/cli/commands.h"

int runAnimations(CliContext &context, const CliArguments &arguments)
{
    const QString language = arguments.isSet(QStringLiteral("language"))
                                 ? arguments.value(QStringLiteral("language"))
                                 : settingsLanguage(context.home);
    const AnimationCatalogue catalogue = loadAnimationCatalogue(
        context.home, catalogueChoiceOfSerials(arguments.values(QStringLiteral("serial"))), language);
    for (const AnimationEntry &entry : catalogue.entries()) {
        context.out << entry.position << '\t' << entry.number << '\t' << entry.name << '\t' << entry.file
                    << '\t' << entry.staticFile << '\n';
    }
    return CliOk;
}
