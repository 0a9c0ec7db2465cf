// The entry points of the veltrano-cli-text module (see textmodule.h).

#include "tools/cli/commands.h"
#include "tools/cli/moduleapplication.h"
#include "tools/cli/textmodule.h"
#include "tools/cli/textplay.h"

#include <QGuiApplication>

// Resolved by name through createGuiModuleApplication; extern "C" keeps the name unmangled so it
// matches the string in textmodule.h. prepareModuleApplication runs before the application object
// exists.
extern "C" Q_DECL_EXPORT QCoreApplication *veltranoCliTextApplication(int &argc, char **argv)
{
    prepareModuleApplication();
    // Allocated on the heap; the executable takes ownership in a unique_ptr.
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextRender(CliContext &context, const CliArguments &arguments)
{
    return runRenderTextCommand(context, arguments);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextProgram(CliContext &context, const CliArguments &arguments)
{
    return runProgramCommand(context, arguments);
}

// Returns nothing: playRenderedText reports a refused text on context.err.
extern "C" Q_DECL_EXPORT void veltranoCliTextPlay(CliContext &context, const QStringList &serials,
                                                  const ProgramItem &item, PreviewPlayer &player)
{
    playRenderedText(context, serials, item, player);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextFrameProgram(CliContext &context, const CliArguments &arguments)
{
    return runFrameProgramCommand(context, arguments);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextSendProgram(CliContext &context, const CliArguments &arguments)
{
    return runSendProgramCommand(context, arguments);
}
