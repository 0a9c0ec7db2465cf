#pragma once

#include <QList>
#include <QStringList>

// Every command of veltrano-cli's command table as the words that name it
// ("home", "send", "send clock", ...), in the table's order, so that a test
// over them holds a new command to the same rules.
enum class CliCommandSet {
    All,       // groups ("send") and the commands inside them
    Runnable,  // only the commands that run, without the groups
};

QList<QStringList> cliCommandPaths(CliCommandSet set);
