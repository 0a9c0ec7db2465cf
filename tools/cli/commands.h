#pragma once

#include "tools/cli/cliarguments.h"
#include "tools/cli/clicommand.h"
#include "tools/cli/clicontext.h"

#include <vector>

// The command table: every command of veltrano-cli, in the order the help
// lists them, with its options, arguments, subcommands and help
// (commandtable.cpp). A new command is one entry there and its run function.
const std::vector<CliCommand> &cliCommands();

// One function per command, each in its own file. A command with
// subcommands has one function for all of them, which reads the subcommand
// from arguments.command().
int runTextCommand(CliContext &context, const CliArguments &arguments);
int runRaise(CliContext &context, const CliArguments &arguments);
int runModel(CliContext &context, const CliArguments &arguments);
int runCrosses(CliContext &context, const CliArguments &arguments);
int runFrame(CliContext &context, const CliArguments &arguments);
int runSend(CliContext &context, const CliArguments &arguments);
int runVersion(CliContext &context, const CliArguments &arguments);
int runPorts(CliContext &context, const CliArguments &arguments);
int runFace(CliContext &context, const CliArguments &arguments);
int runTransition(CliContext &context, const CliArguments &arguments);
int runHours(CliContext &context, const CliArguments &arguments);
int runSpecial(CliContext &context, const CliArguments &arguments);
int runBrightness(CliContext &context, const CliArguments &arguments);
int runUpgrade(CliContext &context, const CliArguments &arguments);
int runHome(CliContext &context, const CliArguments &arguments);
int runPlay(CliContext &context, const CliArguments &arguments);
int runAnimations(CliContext &context, const CliArguments &arguments);
int runHistory(CliContext &context, const CliArguments &arguments);
int runDuty(CliContext &context, const CliArguments &arguments);

// Commands that run in a module (textmodule.h): the function of the
// executable hands over to the module, which runs the ...Command one.
int runRenderText(CliContext &context, const CliArguments &arguments);
int runRenderTextCommand(CliContext &context, const CliArguments &arguments);
int runProgram(CliContext &context, const CliArguments &arguments);
int runProgramCommand(CliContext &context, const CliArguments &arguments);
// frames program: the bytes of a program file's full send; send program: the send.
int runFrameProgram(CliContext &context, const CliArguments &arguments);
int runSendProgram(CliContext &context, const CliArguments &arguments);
int runFrameProgramCommand(CliContext &context, const CliArguments &arguments);
int runSendProgramCommand(CliContext &context, const CliArguments &arguments);
int runTranslations(CliContext &context, const CliArguments &arguments);
int runTranslationsCommand(CliContext &context, const CliArguments &arguments);
