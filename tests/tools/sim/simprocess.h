#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A veltrano-sim process for one test: started with its state and log files
// in a folder of its own, stopped (and killed if need be) when the test ends,
// however it ends. On Linux the simulator also dies with the test process, so
// a crashed test leaves no simulator behind.
class SimProcess
{
public:
    explicit SimProcess(const QStringList &arguments);
    ~SimProcess();

    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // The device of the adapter plugged in now, empty if none came up.
    const QString &device() const { return m_device; }
    // Waits for the simulator to plug in another adapter after pulling one out.
    bool waitForNewDevice(int milliseconds = 5000);

    // Const, so that its fields read as values: state()["a"]["b"].
    const QJsonObject state() const;
    // One object per line of the frame log.
    QList<QJsonObject> log() const;
    QList<QJsonObject> logOf(const QString &kind) const;
    // For frames that get no answer: waits until the log holds `count` of a kind.
    bool waitForLogLines(const QString &kind, int count, int milliseconds = 5000) const;

    // SIGTERM and the exit status; -1 when it had to be killed.
    int stop();
    // The exit status once it ends by itself; -2 when it is still running.
    int waitForExit(int milliseconds);

private:
    QString nextPortLine(int milliseconds);

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_device;
};
