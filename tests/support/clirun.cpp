/*
 * Starts a program with QProcess, waits for it and gathers its exit code and both outputs into a
 * CliRun; runCli only adds the path of the built veltrano-cli and an optional leading --home. A
 * run that does not finish is killed and counted as a test failure.
 */
#include "tests/support/clirun.h"

#include "tests/support/testsupport.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList CliRun::lines() const
{
    QStringList result = out.split(QLatin1Char('\n'));
    // Output "a\nb\n" splits into "a", "b" and "", and the last is dropped; empty output gives no
    // lines at all.
    if (!result.isEmpty() && result.constLast().isEmpty())
        result.removeLast();
    return result;
}

CliRun runCli(const QStringList &arguments, const QString &home)
{
    const QStringList homeOption =
        home.isEmpty() ? QStringList() : QStringList{QStringLiteral("--home"), home};
    return runProgram(testsupport::binaryDir() + QStringLiteral("/veltrano-cli"), homeOption + arguments);
}

CliRun runProgram(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment, const QString &standardOutputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(program, arguments);
    CliRun run;
    // Thirty seconds; on timeout the run keeps status -1 and empty outputs.
    if (!process.waitForFinished(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash gives -1 rather than an exit code that would mean nothing.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString usageError(const QString &command, const QString &reason)
{
    return QStringLiteral("veltrano-cli %1: %2\nTry 'veltrano-cli %1 --help'.\n").arg(command, reason);
}
