#pragma once

#include "app/settings/homefolder.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the upgrade window leaves for the end of the run: whether the external
// upgrader must continue its work, and the parameter text it is given.
struct HandOffRequest {
    bool restartThroughUpgrader = false;
    QString parameters;
};

struct UpgraderLaunch {
    QString program;
    QString parameters; // handed over unchanged
};

// "UpGrade.exe" on Windows, "UpGrade" elsewhere.
QString upgraderFileName();

// The upgrader of the home folder when the upgrade window asked for it.
std::optional<UpgraderLaunch> upgraderLaunchFor(const HandOffRequest &request, const HomeFolder &home);

// Starts the upgrader without waiting for it. On Windows the parameter text is
// its command line as it stands; elsewhere it is its one argument. Failures
// are not reported: the editor ends anyway.
bool launchDetached(const UpgraderLaunch &launch);
