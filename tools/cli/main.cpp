// veltrano-cli: the editor's operations from the command line.
//
//   veltrano-cli [--home DIR] COMMAND [command options] [--home DIR]
//
// Exit status: 0 success, 1 the operation failed (reason on the error
// output), 2 the command line was not understood.

#include "app/settings/homesetup.h"
#include "tools/cli/commands.h"
#include "tools/cli/textmodule.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

void printHelp(QTextStream &out)
{
    out << "Usage: veltrano-cli [--home DIR] COMMAND [options]\n\n"
           "Options:\n"
           "  --home DIR   home folder, before or after the command; without it: $VELTRANO_HOME,\n"
           "               else the folder of the program when it holds a vividivu.ini or is a\n"
           "               writable folder outside an installation, else the user's data folder\n"
           "               (~/.local/share/veltrano), made from the installed default content;\n"
           "               `veltrano-cli home` prints it\n"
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

// Takes every --home DIR (or --home=DIR) out of the arguments, wherever it
// stands before a "--"; the last one counts. False when one has no value.
bool takeHomeOption(QStringList &arguments, std::optional<QString> &home)
{
    for (int i = 0; i < arguments.size() && arguments[i] != QLatin1String("--");) {
        if (arguments[i].startsWith(QLatin1String("--home="))) {
            home = arguments.takeAt(i).mid(7);
        } else if (arguments[i] == QLatin1String("--home")) {
            if (i + 1 >= arguments.size())
                return false;
            arguments.removeAt(i);
            home = arguments.takeAt(i);
        } else {
            ++i;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    std::unique_ptr<QCoreApplication> app;
    if (const QString module = guiModuleOfCommand(argc, argv); !module.isEmpty()) {
        QString error;
        app = createGuiModuleApplication(module, argc, argv, error);
        if (!app) {
            err << "veltrano-cli: the module " << module << " cannot be loaded: " << error << '\n';
            return CliFailed;
        }
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QStringList arguments = QCoreApplication::arguments().mid(1);
    std::optional<QString> homeOption;
    if (!takeHomeOption(arguments, homeOption)) {
        err << "veltrano-cli: --home needs a folder\n";
        return CliUsage;
    }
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

    // A mistyped folder must not be taken for a home without settings.
    if (homeOption && !QFileInfo(*homeOption).isDir()) {
        err << "veltrano-cli " << name << ": the home folder " << *homeOption << " does not exist\n";
        return CliFailed;
    }
    const HomeSetup home = setUpHomeForThisProcess(homeOption);
    for (const QString &problem : home.problems)
        err << "veltrano-cli: " << problem << '\n';
    CliContext context{home.home, out, err, name};
    return command->run(context, arguments);
}
