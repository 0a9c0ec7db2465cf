#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

// render-text draws with fonts, which need Qt Gui and a QGuiApplication, and
// program reads and writes BMP pictures and renders texts. The other commands
// must not pay for loading Qt Gui at every start, so these two live in a
// module beside the executable (veltrano-cli-text), loaded only when one of
// them is asked for.

// Whether the command line names a command of the module (the first word
// that is not a leading option or the --home value).
bool commandNeedsGuiModule(int argc, char **argv);

// Loads the module and creates the application through it: a QGuiApplication
// on the offscreen platform unless QT_QPA_PLATFORM names another (the module
// never shows a window). Null, with the reason in `error`, when the module
// cannot be loaded.
std::unique_ptr<QCoreApplication> createGuiModuleApplication(int &argc, char **argv, QString &error);

// What the module exports, by these names.
#define VELTRANO_CLI_TEXT_APPLICATION "veltranoCliTextApplication"
#define VELTRANO_CLI_TEXT_RENDER "veltranoCliTextRender"
#define VELTRANO_CLI_TEXT_PROGRAM "veltranoCliTextProgram"
