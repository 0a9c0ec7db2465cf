#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs veltrano-cli as a process, as a user would.
struct CliRun {
    int status = -1; // the exit status; -1 when it crashed or did not finish
    QString out;
    QString err;

    // The lines of the standard output, without the empty one after the last line break.
    QStringList lines() const;
};

// With a home folder, "--home HOME" comes first on the command line.
CliRun runCli(const QStringList &arguments, const QString &home = QString());

// Any program, the same way, in the given environment; with
// `standardOutputFile`, its standard output goes there (`out` stays empty).
CliRun runProgram(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                  const QString &standardOutputFile = QString());

// What veltrano-cli prints for a command line it does not understand:
// "veltrano-cli COMMAND: REASON" and where the command's help is.
QString usageError(const QString &command, const QString &reason);
