#pragma once

#include "app/settings/result.h"

#include <QCoreApplication>
#include <QString>

#include "program/programitem.h"

#include <functional>
#include <memory>

struct CliContext;
class PreviewPlayer;

// render-text draws with fonts, which need Qt Gui and a QGuiApplication,
// program reads and writes BMP pictures and renders texts, and play renders
// the text of a text item (play --item text); translations
// creates every window of the editor, which needs Qt Widgets. The other
// commands must not pay for loading Qt Gui at every start, so these live in
// modules beside the executable (veltrano-cli-text, veltrano-cli-windows),
// loaded only when one of their commands is asked for.

// The module of the command the command line names (the first word that is
// not a leading option or the --home value; for frames and send, the kind
// after it: program reads program files and their pictures): "veltrano-cli-text",
// "veltrano-cli-windows", or empty for a command of the executable itself.
QString guiModuleOfCommand(int argc, char **argv);

// Loads the module and creates the application through it: a QGuiApplication
// (a QApplication for the windows module) on the offscreen platform unless
// QT_QPA_PLATFORM names another (the modules never show a window); the error
// says why the module cannot be loaded.
Result<std::unique_ptr<QCoreApplication>> createGuiModuleApplication(const QString &module, int &argc,
                                                                     char **argv);

// What the modules export, by these names.
#define VELTRANO_CLI_TEXT_APPLICATION "veltranoCliTextApplication"
#define VELTRANO_CLI_TEXT_RENDER "veltranoCliTextRender"
#define VELTRANO_CLI_TEXT_PROGRAM "veltranoCliTextProgram"
#define VELTRANO_CLI_TEXT_PLAY "veltranoCliTextPlay"

// The module's text renderer for play: renders the item's text for the
// crosses of `serials` (every cross of the large family when there are none)
// into pictures that are gone afterwards, and hands the player the preview
// starts, as the editor does; the error says why the module is not loaded.
using CliTextPlayer = std::function<void(const ProgramItem &item, PreviewPlayer &player)>;
Result<CliTextPlayer> moduleTextPlayer(CliContext &context, const QStringList &serials);

#define VELTRANO_CLI_WINDOWS_APPLICATION "veltranoCliWindowsApplication"
#define VELTRANO_CLI_WINDOWS_TRANSLATIONS "veltranoCliWindowsTranslations"
#define VELTRANO_CLI_TEXT_FRAME_PROGRAM "veltranoCliTextFrameProgram"
#define VELTRANO_CLI_TEXT_SEND_PROGRAM "veltranoCliTextSendProgram"
