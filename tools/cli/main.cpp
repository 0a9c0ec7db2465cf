// veltrano-cli: the editor's operations from the command line.
//
//   veltrano-cli [--home DIR] COMMAND [command options]
//
// Exit status: 0 success, 1 the operation failed (reason on the error
// output), 2 the command line was not understood.

#include "app/settings/homesetup.h"
#include "tools/cli/commands.h"
#include "tools/cli/textmodule.h"

#include <QCoreApplication>

namespace {

void printHelp(QTextStream &out)
{
    out << "usage: veltrano-cli [--home DIR] COMMAND [options]\n\n"
           "Options:\n"
           "  --home DIR   home folder; without it: $VELTRANO_HOME, else the folder of the program\n"
           "               when it holds a vividivu.ini or is a writable folder outside an\n"
           "               installation, else the user's data folder (~/.local/share/veltrano),\n"
           "               made from the installed default content; `veltrano-cli home` prints it\n"
           "  --help       this help; COMMAND --help for a command's options\n"
           "  --version    the program's version\n\n"
           "Commands:\n";
    for (const CliCommand &command : cliCommands())
        out << "  " << command.name.leftJustified(14) << ' ' << command.summary << '\n';
}

const CliCommand *findCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    std::unique_ptr<QCoreApplication> app;
    if (commandNeedsGuiModule(argc, argv)) {
        QString error;
        app = createGuiModuleApplication(argc, argv, error);
        if (!app) {
            err << "veltrano-cli: the text module cannot be loaded: " << error << '\n';
            return CliFailed;
        }
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QStringList arguments = QCoreApplication::arguments().mid(1);
    std::optional<QString> homeOption;
    while (!arguments.isEmpty() && arguments.constFirst().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--help")) {
            printHelp(out);
            return CliOk;
        }
        if (option == QLatin1String("--version")) {
            out << "veltrano-cli " << VELTRANO_VERSION << '\n';
            return CliOk;
        }
        if (option == QLatin1String("--home") && !arguments.isEmpty()) {
            homeOption = arguments.takeFirst();
            continue;
        }
        if (option.startsWith(QLatin1String("--home="))) {
            homeOption = option.mid(7);
            continue;
        }
        err << "veltrano-cli: unknown option " << option << "\n\n";
        printHelp(err);
        return CliUsage;
    }
    if (arguments.isEmpty()) {
        printHelp(err);
        return CliUsage;
    }
    const QString name = arguments.takeFirst();
    const CliCommand *command = findCommand(name);
    if (!command) {
        err << "veltrano-cli: unknown command " << name << "\n\n";
        printHelp(err);
        return CliUsage;
    }

    const HomeSetup home = setUpHomeForThisProcess(homeOption);
    for (const QString &problem : home.problems)
        err << "veltrano-cli: " << problem << '\n';
    CliContext context{home.home, out, err};
    return command->run(context, arguments);
}
