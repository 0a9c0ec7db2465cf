#pragma once

#include "app/i18n/messagecatalogue.h"
#include "link/portdiscovery.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class LinkClock;
class LinkReporter;
class SerialPort;
class SettingCommands;

enum class StatusColour {
    Green, // an exchange runs or succeeded
    Red,   // it failed
};

// Runs serial work away from the window thread. The worker owns the port and
// the port choice; each submitted job runs to its end before the next starts,
// and everything the windows must show arrives as queued signals.
//
// Every job ends with operationFinished(), whatever happened inside it: a
// command that failed, a port that could not be opened, or an exception
// thrown by the job (reported as an answer error). Windows that must not be
// closed while an exchange runs rely on that.
class LinkWorker final : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(SettingCommands &commands)>;
    // Called on the thread of its context object when the job has ended;
    // `succeeded` when every command of the job was acknowledged.
    using Completion = std::function<void(bool succeeded)>;

    LinkWorker(std::unique_ptr<SerialPort> port, std::unique_ptr<LinkClock> clock, PortSelection ports);
    ~LinkWorker() override;

    // A sequence that builds its own link on the worker's port, clock and
    // port choice and tells its own observer what it does (the upgrade);
    // nothing of it reaches the signals below. An exception thrown by it is
    // caught (the port is closed all the same); `completion`, when given,
    // then hears false.
    using Sequence = std::function<void(SerialPort &port, LinkClock &clock, PortSelection &ports)>;

    // A job that drives the port itself (the send of a program, which keeps
    // the port open across its frames): it is given the worker's port, clock
    // and port choice, and the reporter whose calls become the signals below.
    // Otherwise it is a job like the others: counted as pending, ended by
    // operationFinished(), an exception reported as an answer error.
    using PortJob =
        std::function<void(SerialPort &port, LinkClock &clock, PortSelection &ports, LinkReporter &reporter)>;

    // Callable from any thread: queue a job or a sequence (with what to do
    // once it has ended), or change the port choice.
    void submit(Job job, QObject *context = nullptr, Completion completion = {});
    void submitPortJob(PortJob job, QObject *context = nullptr, Completion completion = {});
    void submitSequence(Sequence sequence, QObject *context = nullptr, Completion completion = {});
    void setManualPort(bool manual);
    void setStoredPort(int portNumber, const QString &device);

    // True from a job's submission until its operationFinished() is emitted.
    bool hasPendingJobs() const { return m_pendingJobs.load() > 0; }

signals:
    // Per command: SendingOk in green, or AnswerError in red followed by
    // helpPanelRequested(). A port that cannot be opened gives portUnavailable(),
    // with `accessDenied` when this user may not use the device.
    void statusChanged(MessageId message, StatusColour colour);
    void helpPanelRequested();
    void portUnavailable(const QString &reason, bool accessDenied);
    void progressChanged(int percent);
    // Every job ends with this, whatever happened; `succeeded` when every
    // command of the job was acknowledged.
    void operationFinished(bool succeeded);
    // The end of one job, just before its operationFinished(), or of one
    // sequence (which has no operationFinished(); `succeeded` is false only
    // when it threw), numbered in the order of submission. What the
    // completions given to submit() and submitSequence() listen to.
    void jobFinished(quint64 job, bool succeeded);

private:
    class SignalReporter;

    void callOnEnd(quint64 number, QObject *context, Completion completion);
    void perform(quint64 number, const PortJob &job);

    std::atomic<int> m_pendingJobs{0};
    std::atomic<quint64> m_lastJob{0};
    std::unique_ptr<SerialPort> m_port;
    std::unique_ptr<LinkClock> m_clock;
    PortSelection m_ports;
};

// The thread a LinkWorker lives on; stops it and deletes the worker at the end.
// Started later, the thread exists only from start() on: until then the
// worker's jobs wait, and a thread never started costs nothing.
class LinkThread final
{
public:
    enum class Start { Now, Later };

    explicit LinkThread(std::unique_ptr<LinkWorker> worker, Start start = Start::Now);
    ~LinkThread();

    LinkThread(const LinkThread &) = delete;
    LinkThread &operator=(const LinkThread &) = delete;

    LinkWorker &worker() { return *m_worker; }
    void start();
    bool isStarted() const { return m_started; }

private:
    QThread m_thread;
    LinkWorker *m_worker;
    bool m_started = false;
};
