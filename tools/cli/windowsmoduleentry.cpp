// The entry points of the veltrano-cli-windows module (see textmodule.h).

#include "tools/cli/commands.h"
#include "tools/cli/moduleapplication.h"
#include "tools/cli/textmodule.h"

#include <QApplication>

// Like the text module's application entry, but it creates a QApplication, because the windows
// need Qt Widgets.
extern "C" Q_DECL_EXPORT QCoreApplication *veltranoCliWindowsApplication(int &argc, char **argv)
{
    prepareModuleApplication();
    return new QApplication(argc, argv);
}

// Resolved by runTranslations under the VELTRANO_CLI_WINDOWS_TRANSLATIONS name.
extern "C" Q_DECL_EXPORT int veltranoCliWindowsTranslations(CliContext &context, const CliArguments &arguments)
{
    return runTranslationsCommand(context, arguments);
}
