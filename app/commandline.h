#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The editor's command line:
//   veltrano [--home DIR] [--no-splash] [--port DEV [--simulated-cross]] [ARGUMENT ...]
// The first ARGUMENT is the start argument ("HistoryShow" opens the send
// history shortly after start). Options do not count as arguments for the
// single-instance rule: only a start with ARGUMENTs runs beside another editor.
// --port names the serial device of the transmitter and bypasses discovery;
// --simulated-cross says that this device is a virtual cross (veltrano-sim),
// which the editor shows. The editor never picks a simulator by itself.
struct CommandLine {
    std::optional<QString> home;
    bool noSplash = false;
    std::optional<QString> port;
    bool simulatedCross = false;
    QStringList arguments;
    bool helpRequested = false;
    bool versionRequested = false;
    QString error; // not empty when the command line is not understood

    QString startArgument() const { return arguments.value(0); }
};

CommandLine parseCommandLine(const QStringList &argv);
QString commandLineHelp();

// The editor's own options (without --help and --version) and what it is,
// as its help and its man page give them.
QList<QCommandLineOption> commandLineOptions();
QString commandLineDescription();
