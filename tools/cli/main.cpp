// veltrano-cli: the editor's operations from the command line.
//
//   veltrano-cli [--home DIR] COMMAND [command options] [--home DIR]
//
// Exit status: 0 success, 1 the operation failed (reason on the error
// output), 2 the command line was not understood.

#include "app/settings/homesetup.h"
#include "app/settings/versiontext.h"
#include "tools/cli/clihelp.h"
#include "tools/cli/cliparser.h"
#include "tools/cli/commands.h"
#include "tools/cli/textmodule.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace {

// The home folder the command runs in, checked: missing, not a folder or not
// writable, whatever named it, ends the command with the reason.
std::optional<HomeFolder> usableHome(const CliCommandLine &line, QTextStream &err)
{
    const HomeSetup setup = setUpHomeForThisProcess(line.home);
    const QString prefix = QStringLiteral("veltrano-cli %1: ").arg(line.path);
    if (const std::optional<HomeProblem> problem = homeFolderProblem(setup.home.root())) {
        err << prefix << homeProblemText(setup.home.root(), setup.source, *problem) << '\n';
        return std::nullopt;
    }
    // A default file that could not be copied leaves the rest usable.
    for (const QString &problem : setup.problems)
        err << prefix << problem << '\n';
    return setup.home;
}

int runCommandLine(const CliCommandLine &line, QTextStream &out, QTextStream &err)
{
    switch (line.request) {
    case CliRequest::Help:
        out << (line.command ? cliCommandHelp(*line.command, line.path) : cliProgramHelp(cliCommands()));
        return CliOk;
    case CliRequest::Version:
        out << versionText(QStringLiteral("veltrano-cli"), QStringLiteral(VELTRANO_VERSION));
        return CliOk;
    case CliRequest::Usage:
        err << cliUsageText(line.path, line.error);
        return CliUsage;
    case CliRequest::Run:
        break;
    }
    const std::optional<HomeFolder> home = usableHome(line, err);
    if (!home)
        return CliFailed;
    CliContext context{*home, out, err, line.path};
    const Result<CliArguments> arguments = parseCliArguments(*line.command, line.path, line.words);
    if (!arguments)
        return context.usage(arguments.error().message);
    return line.command->run(context, *arguments);
}

// The standard output as GNU tools treat it: a write that fails (a full disk)
// is an error the user hears of, while a reader that went away (head) ends
// the program quietly, by the signal.
class StandardOutput
{
public:
    StandardOutput()
    {
#ifdef SIGPIPE
        std::signal(SIGPIPE, SIG_DFL);
#endif
        m_file.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    }

    QTextStream &stream() { return m_stream; }

    // The exit status once everything is written: a failed write makes a
    // success a failure.
    int finish(int status, QTextStream &err)
    {
        m_stream.flush();
        if (m_stream.status() != QTextStream::WriteFailed)
            return status;
        err << "veltrano-cli: write error: " << m_file.errorString() << '\n';
        return status == CliOk ? CliFailed : status;
    }

private:
    QFile m_file;
    QTextStream m_stream{&m_file};
};

} // namespace

int main(int argc, char **argv)
{
    StandardOutput output;
    QTextStream err(stderr);
    std::unique_ptr<QCoreApplication> app;
    if (const QString module = guiModuleOfCommand(argc, argv); !module.isEmpty()) {
        Result<std::unique_ptr<QCoreApplication>> created = createGuiModuleApplication(module, argc, argv);
        if (!created) {
            err << "veltrano-cli: the module " << module << " cannot be loaded: " << created.error().message
                << '\n';
            return CliFailed;
        }
        app = std::move(created).value();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    const CliCommandLine line = parseCliCommandLine(cliCommands(), QCoreApplication::arguments().mid(1));
    const int status = runCommandLine(line, output.stream(), err);
    return output.finish(status, err);
}
