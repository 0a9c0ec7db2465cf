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
        return word == QLatin1String("render-text");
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

int runRenderText(CliContext &context, const QStringList &arguments)
{
    const auto run = reinterpret_cast<RunCommand>(textModule().resolve(VELTRANO_CLI_TEXT_RENDER));
    if (!run) {
        context.err << "veltrano-cli render-text: the text module is missing: " << textModule().errorString()
                    << '\n';
        return CliFailed;
    }
    return run(context, arguments);
}
