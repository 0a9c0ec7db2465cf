/*
 * Chooses, loads and calls into the Gui modules for the commands that need Qt Gui or Widgets.
 * guiModuleOfCommand reads argv before any application object exists, to name the module.
 * createGuiModuleApplication then loads that module into the one process-wide QLibrary and lets
 * the module create the application. The run functions and moduleTextPlayer resolve their entry
 * points from that same library, so they must come after the load. A missing entry point becomes
 * an error message or a failure result.
 */
#include "tools/cli/textmodule.h"

#include "tools/cli/commands.h"

#include <QLibrary>

namespace {

using CreateApplication = QCoreApplication *(*)(int &argc, char **argv);
using RunCommand = int (*)(CliContext &context, const CliArguments &arguments);

// Loaded once and kept for the life of the process.
QLibrary &guiModule()
{
    // The one QLibrary shared by the load and by every later resolve; nothing here unloads it.
    static QLibrary module;
    return module;
}

// play renders the text of a text item: --item text, or --item=text.
bool playsTextItem(int argc, char **argv, int first)
{
    // Every word after the command is scanned. A "--item" that is the last word has no value and
    // does not match.
    for (int k = first; k < argc; ++k) {
        const QLatin1String word(argv[k]);
        if (word == QLatin1String("--item=text"))
            return true;
        if (word == QLatin1String("--item") && k + 1 < argc &&
            QLatin1String(argv[k + 1]) == QLatin1String("text"))
            return true;
    }
    return false;
}

} // namespace

QString guiModuleOfCommand(int argc, char **argv)
{
    // Starts at 1 to skip the program name.
    for (int k = 1; k < argc; ++k) {
        const QLatin1String word(argv[k]);
        // --home takes the next word as its value, so "--home play" does not read play as the
        // command.
        if (word == QLatin1String("--home")) {
            ++k;
            continue;
        }
        // Any other option is skipped as a single word.
        if (word.startsWith(QLatin1String("--")))
            continue;
        if (word == QLatin1String("frames") || word == QLatin1String("send")) {
            // For example, "send program demo.db" needs the text module, while "send clock" gives
            // empty and runs in the executable.
            const bool program = k + 1 < argc && QLatin1String(argv[k + 1]) == QLatin1String("program");
            return program ? QStringLiteral("veltrano-cli-text") : QString();
        }
        if (word == QLatin1String("render-text") || word == QLatin1String("program") ||
            (word == QLatin1String("play") && playsTextItem(argc, argv, k + 1)))
            return QStringLiteral("veltrano-cli-text");
        if (word == QLatin1String("translations"))
            return QStringLiteral("veltrano-cli-windows");
        // Only the first word that is not an option decides; any other command belongs to the
        // executable.
        return {};
    }
    // A command line with no command word needs no module.
    return {};
}

Result<std::unique_ptr<QCoreApplication>> createGuiModuleApplication(const QString &moduleName, int &argc,
                                                                     char **argv)
{
    QString folder;
    {
        // The module sits beside the executable; only an application object
        // knows where that is, and the real one must come from the module.
        QCoreApplication probe(argc, argv);
        folder = QCoreApplication::applicationDirPath();
    }
    // Beside the executable in the build tree; in the private module folder
    // when installed.
    const char *symbol = moduleName == QLatin1String("veltrano-cli-windows")
                             ? VELTRANO_CLI_WINDOWS_APPLICATION
                             : VELTRANO_CLI_TEXT_APPLICATION;
    QLibrary &module = guiModule();
    QString error;
    // Tries the folder beside the executable first, then the modules folder relative to it.
    for (const QString &candidate : {folder + QLatin1Char('/') + moduleName,
                                     folder + QStringLiteral("/" VELTRANO_MODULES_FROM_BIN "/") + moduleName}) {
        module.setFileName(candidate);
        // resolve loads the file as needed; a null result means the file or the symbol could not
        // be found.
        if (const auto create = reinterpret_cast<CreateApplication>(module.resolve(symbol)))
            return std::unique_ptr<QCoreApplication>(create(argc, argv));
        error = module.errorString();
    }
    // Only the last candidate's error reaches the caller.
    return fail(error);
}

namespace {

// Runs the loaded module's function `symbol` for the command.
int runModuleCommand(const char *symbol, CliContext &context, const CliArguments &arguments)
{
    // Resolved again at each call, from the library loaded by createGuiModuleApplication.
    const auto run = reinterpret_cast<RunCommand>(guiModule().resolve(symbol));
    if (!run)
        return context.fail(QStringLiteral("the module of the command is missing: ") + guiModule().errorString());
    return run(context, arguments);
}

} // namespace

// Each run function below only names the module export that carries out its command.
int runRenderText(CliContext &context, const CliArguments &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_RENDER, context, arguments);
}

int runProgram(CliContext &context, const CliArguments &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_PROGRAM, context, arguments);
}

int runTranslations(CliContext &context, const CliArguments &arguments)
{
    return runModuleCommand(VELTRANO_CLI_WINDOWS_TRANSLATIONS, context, arguments);
}

Result<CliTextPlayer> moduleTextPlayer(CliContext &context, const QStringList &serials)
{
    using PlayText = void (*)(CliContext &, const QStringList &, const ProgramItem &, PreviewPlayer &);
    const auto play = reinterpret_cast<PlayText>(guiModule().resolve(VELTRANO_CLI_TEXT_PLAY));
    if (!play)
        return fail(guiModule().errorString());
    // The lambda keeps context by reference and a copy of serials, so the player must not be used
    // after the context is gone.
    return CliTextPlayer([play, &context, serials](const ProgramItem &item, PreviewPlayer &player) {
        play(context, serials, item, player);
    });
}

int runFrameProgram(CliContext &context, const CliArguments &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_FRAME_PROGRAM, context, arguments);
}

int runSendProgram(CliContext &context, const CliArguments &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_SEND_PROGRAM, context, arguments);
}
