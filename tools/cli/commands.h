#pragma once

#include "tools/cli/clicontext.h"

#include <QString>
#include <QStringList>

#include <vector>

using CliCommandFunction = int (*)(CliContext &context, const QStringList &arguments);

struct CliCommand {
    QString name;
    QString summary;
    CliCommandFunction run;
};

// Every command of veltrano-cli, in the order the help lists them.
const std::vector<CliCommand> &cliCommands();

// One function per command, each in its own file.
int runTextCommand(CliContext &context, const QStringList &arguments);
int runRaise(CliContext &context, const QStringList &arguments);
int runModel(CliContext &context, const QStringList &arguments);
int runFrame(CliContext &context, const QStringList &arguments);
// frames program: the bytes of a program file's full send.
int runFrames(CliContext &context, const QStringList &arguments);
int runSend(CliContext &context, const QStringList &arguments);
int runVersion(CliContext &context, const QStringList &arguments);
int runPorts(CliContext &context, const QStringList &arguments);
int runFace(CliContext &context, const QStringList &arguments);
int runTransition(CliContext &context, const QStringList &arguments);
int runHours(CliContext &context, const QStringList &arguments);
int runSpecial(CliContext &context, const QStringList &arguments);
int runBrightness(CliContext &context, const QStringList &arguments);
// render-text hands over to the text module (textmodule.h), which runs
// runRenderTextCommand.
int runRenderText(CliContext &context, const QStringList &arguments);
int runRenderTextCommand(CliContext &context, const QStringList &arguments);
int runUpgrade(CliContext &context, const QStringList &arguments);
int runHome(CliContext &context, const QStringList &arguments);
// program hands over to the same module, which runs runProgramCommand.
int runProgram(CliContext &context, const QStringList &arguments);
int runProgramCommand(CliContext &context, const QStringList &arguments);
// frames program and send program hand over to the same module, which runs
// runFrameProgramCommand and runSendProgramCommand.
int runFrameProgram(CliContext &context, const QStringList &arguments);
int runSendProgram(CliContext &context, const QStringList &arguments);
int runFrameProgramCommand(CliContext &context, const QStringList &arguments);
int runSendProgramCommand(CliContext &context, const QStringList &arguments);
int runPlay(CliContext &context, const QStringList &arguments);
int runAnimations(CliContext &context, const QStringList &arguments);
// translations hands over to the veltrano-cli-windows module, which runs
// runTranslationsCommand.
int runTranslations(CliContext &context, const QStringList &arguments);
int runTranslationsCommand(CliContext &context, const QStringList &arguments);
int runHistory(CliContext &context, const QStringList &arguments);
