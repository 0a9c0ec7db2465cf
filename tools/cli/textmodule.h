#pragma once

#include <QCoreApplication>
#include <QString>

#include "program/programitem.h"

#include <functional>
#include <memory>

struct CliContext;
class PreviewPlayer;

// render-text draws with fonts, which need Qt Gui and a QGuiApplication,
// program reads and writes BMP pictures and renders texts, and play renders
// the text of a text item. The other commands must not pay for loading Qt Gui
// at every start, so these live in a module beside the executable
// (veltrano-cli-text), loaded only when one of them is asked for.

// Whether the command line names a command of the module (the first word
// that is not a leading option or the --home value), or plays a text item
// (play --item text).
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
#define VELTRANO_CLI_TEXT_PLAY "veltranoCliTextPlay"

// The module's text renderer for play: renders the item's text for the
// crosses of `serials` (every cross of the large family when there are none)
// into pictures that are gone afterwards, and hands the player the preview
// starts, as the editor does. Empty, with the reason in `error`, when the
// module is not loaded.
using CliTextPlayer = std::function<void(const ProgramItem &item, PreviewPlayer &player)>;
CliTextPlayer moduleTextPlayer(CliContext &context, const QStringList &serials, QString &error);
