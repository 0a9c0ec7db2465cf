#include "tools/cli/textmodule.h"

#include "tools/cli/commands.h"

#include <QLibrary>

namespace {

using CreateApplication = QCoreApplication *(*)(int &argc, char **argv);
using RunCommand = int (*)(CliContext &context, const QStringList &arguments);

// Loaded once and kept for the life of the process.
QLibrary &textModule()
{
    static QLibrary module;
    return module;
}

// play renders the text of a text item: --item text, or --item=text.
bool playsTextItem(int argc, char **argv, int first)
{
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

bool commandNeedsGuiModule(int argc, char **argv)
{
    for (int k = 1; k < argc; ++k) {
        const QLatin1String word(argv[k]);
        if (word == QLatin1String("--home")) {
            ++k;
            continue;
        }
        if (word.startsWith(QLatin1String("--")))
            continue;
        if (word == QLatin1String("play"))
            return playsTextItem(argc, argv, k + 1);
        return word == QLatin1String("render-text") || word == QLatin1String("program");
    }
    return false;
}

std::unique_ptr<QCoreApplication> createGuiModuleApplication(int &argc, char **argv, QString &error)
{
    QString folder;
    {
        // The module sits beside the executable; only an application object
        // knows where that is, and the real one must come from the module.
        QCoreApplication probe(argc, argv);
        folder = QCoreApplication::applicationDirPath();
    }
    // Beside the executable in the build tree; in the private library folder
    // when installed.
    QLibrary &module = textModule();
    for (const QString &candidate : {folder + QStringLiteral("/veltrano-cli-text"),
                                     folder + QStringLiteral("/../lib/veltrano/veltrano-cli-text")}) {
        module.setFileName(candidate);
        if (const auto create =
                reinterpret_cast<CreateApplication>(module.resolve(VELTRANO_CLI_TEXT_APPLICATION)))
            return std::unique_ptr<QCoreApplication>(create(argc, argv));
        error = module.errorString();
    }
    return nullptr;
}

namespace {

// Runs the module's function `symbol` for the command `name`.
int runModuleCommand(const char *symbol, const char *name, CliContext &context, const QStringList &arguments)
{
    const auto run = reinterpret_cast<RunCommand>(textModule().resolve(symbol));
    if (!run) {
        context.err << "veltrano-cli " << name
                    << ": the text module is missing: " << textModule().errorString() << '\n';
        return CliFailed;
    }
    return run(context, arguments);
}

} // namespace

int runRenderText(CliContext &context, const QStringList &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_RENDER, "render-text", context, arguments);
}

int runProgram(CliContext &context, const QStringList &arguments)
{
    return runModuleCommand(VELTRANO_CLI_TEXT_PROGRAM, "program", context, arguments);
}

CliTextPlayer moduleTextPlayer(CliContext &context, const QStringList &serials, QString &error)
{
    using PlayText = void (*)(CliContext &, const QStringList &, const ProgramItem &, PreviewPlayer &);
    const auto play = reinterpret_cast<PlayText>(textModule().resolve(VELTRANO_CLI_TEXT_PLAY));
    if (!play) {
        error = textModule().errorString();
        return {};
    }
    return [play, &context, serials](const ProgramItem &item, PreviewPlayer &player) {
        play(context, serials, item, player);
    };
}
