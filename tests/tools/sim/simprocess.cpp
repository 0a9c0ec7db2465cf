/*
 * Runs the simulator binary as a child process for one test and reads back what it reports. The
 * constructor points the state and log files into the object's own temporary folder, adds an idle
 * backstop, then reads standard output until a line starting "port " names the device;
 * waitForNewDevice reads the next such line after an unplug. state(), log() and the calls built on
 * log() reread the files from disk on every call, so they see whatever the simulator has written
 * so far. stop(), which the destructor also runs, sends SIGTERM and kills the process after 5 s.
 */
#include "tests/tools/sim/simprocess.h"

#include "tests/support/testsupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include <csignal>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <gtest/gtest.h>

namespace {
// Far longer than any test; ends a simulator that nobody stopped.
constexpr int kIdleBackstopSeconds = 120;
} // namespace

SimProcess::SimProcess(const QStringList &arguments)
{
#ifdef __linux__
    // Runs in the child before exec: the kernel sends it SIGKILL when the parent dies.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    // nextPortLine reads with canReadLine and readLine, which use the read channel, so standard
    // output must be that channel.
    m_process.setReadChannel(QProcess::StandardOutput);
    QStringList all = arguments + QStringList{"--state", m_folder.filePath("state.json"), "--log",
                                              m_folder.filePath("log.jsonl")};
    // A caller's own value is kept, so a test passing 1 ends after one idle second; otherwise 120
    // is added.
    if (!arguments.contains(QStringLiteral("--exit-after-idle")))
        all << QStringLiteral("--exit-after-idle") << QString::number(kIdleBackstopSeconds);
    m_process.start(testsupport::binaryDir() + QStringLiteral("/veltrano-sim"), all);
    // An empty result only records a non-fatal failure with the simulator's standard error; tests
    // then check device() themselves.
    m_device = nextPortLine(5000);
    if (m_device.isEmpty())
        ADD_FAILURE() << "veltrano-sim did not start: " << m_process.readAllStandardError().toStdString();
}

SimProcess::~SimProcess()
{
    stop();
}

QString SimProcess::nextPortLine(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        // Buffered lines are drained before waiting, because lines already read in raise no
        // further readyRead. A line "port /dev/pts/7" gives "/dev/pts/7"; any other line is
        // skipped.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("port ")))
                return line.mid(5);
        }
        // False on timeout or when the process has ended, and the loop then stops with an empty
        // result.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    return {};
}

bool SimProcess::waitForNewDevice(int milliseconds)
{
    // Overwritten even on failure, so device() is empty after a timeout.
    m_device = nextPortLine(milliseconds);
    return !m_device.isEmpty();
}

const QJsonObject SimProcess::state() const
{
    // A file that does not parse as a JSON object gives an empty object.
    return QJsonDocument::fromJson(testsupport::readBytes(m_folder.filePath("state.json"))).object();
}

QList<QJsonObject> SimProcess::log() const
{
    QList<QJsonObject> lines;
    QFile file(m_folder.filePath("log.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd())
        lines.append(QJsonDocument::fromJson(file.readLine()).object());
    return lines;
}

QList<QJsonObject> SimProcess::logOf(const QString &kind) const
{
    QList<QJsonObject> lines = log();
    // Lines without "kind" read as an empty string and are dropped unless `kind` itself is empty.
    lines.removeIf([&](const QJsonObject &line) { return line["kind"].toString() != kind; });
    return lines;
}

bool SimProcess::waitForLogLines(const QString &kind, int count, int milliseconds) const
{
    const QDeadlineTimer deadline(milliseconds);
    // Rereads the whole log every 10 ms; returns true once at least `count` lines of the kind
    // exist.
    while (logOf(kind).size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

int SimProcess::waitForExit(int milliseconds)
{
    // -2 means it is still running, -1 that it crashed, otherwise its exit code.
    if (!m_process.waitForFinished(milliseconds))
        return -2;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int SimProcess::stop()
{
    // Already ended, by itself or by an earlier stop: it reports the same status again and signals
    // nothing.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    // SIGTERM lets the simulator end by itself with code 0, which the tests check.
    m_process.terminate();
    if (m_process.waitForFinished(5000))
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    // After 5 s without an exit it is killed, and the result is -1 whatever happens.
    m_process.kill();
    m_process.waitForFinished(5000);
    return -1;
}
