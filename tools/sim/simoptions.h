#pragma once

#include "tools/sim/faultplan.h"
#include "tools/sim/virtualcrosses.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The simulator's command line:
//   veltrano-sim (--serial SN ... | --any) [--firmware YYMMDD.S | --no-version]
//                [--state FILE] [--log FILE] [--pace] [--exit-after-idle SECONDS]
//                [faults: --drop-ack N --drop-ack-frames K-L --wrong-ack N --ack-delay-ms MS --stray-bytes N
//                 --refuse-block K ... --garbage-after-ack N --unplug-after N
//                 --replug-after-ms MS]
//   veltrano-sim --version | --help
// Counts go up to a million and times up to an hour, so that no sum of them
// overflows and no fault keeps the simulator busy beyond a stop signal.
struct SimOptions {
    CrossSetup crosses;
    FaultSettings faults;
    QString stateFile;
    QString logFile;
    // The line at 9600 baud, about 1.04 ms a byte, both ways: received bytes
    // reach the crosses one line time after another, answers leave so.
    bool pace = false;
    std::optional<int> exitAfterIdleSeconds;
    int replugAfterMs = 500; // how long a pulled-out adapter stays out
};

struct ParsedSimOptions {
    std::optional<SimOptions> options; // none when help or the version was asked for, or on an error
    QString error;
    bool helpRequested = false;
    bool versionRequested = false;
};

ParsedSimOptions parseSimOptions(const QStringList &arguments);
QString simOptionsHelp();

// The simulator's own options (without --help and --version) and what it is,
// as its help and its man page give them.
QList<QCommandLineOption> simCommandLineOptions();
QString simDescription();

// "190826.0" as the four version bytes 19 08 26 00.
std::optional<VersionBytes> parseVersion(const QString &text);
