#pragma once

#include "link/portdiscovery.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class LinkClock;
class SerialPort;
class SettingCommands;

enum class StatusColour {
    Green, // an exchange runs or succeeded
    Red,   // it failed
};

// Message keys of the language file that the communication window shows.
namespace linkmessage {
inline QString sendingOk()
{
    return QStringLiteral("SendingOk");
}
inline QString answerError()
{
    return QStringLiteral("AnswerError");
}
} // namespace linkmessage

// Runs serial work away from the window thread. The worker owns the port and
// the port choice; each submitted job runs to its end before the next starts,
// and everything the windows must show arrives as queued signals.
class LinkWorker final : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(SettingCommands &commands)>;

    LinkWorker(std::unique_ptr<SerialPort> port, std::unique_ptr<LinkClock> clock, PortSelection ports);
    ~LinkWorker() override;

    // A sequence that builds its own link on the worker's port, clock and
    // port choice and tells its own observer what it does (the upgrade);
    // nothing of it reaches the signals below.
    using Sequence = std::function<void(SerialPort &port, LinkClock &clock, PortSelection &ports)>;

    // Callable from any thread: queue a job, or change the manual port setting.
    void submit(Job job);
    void submitSequence(Sequence sequence);
    void setManualPort(bool manual);

signals:
    // Per command: "SendingOk" in green, or "AnswerError" in red followed by
    // helpPanelRequested(). A port that cannot be opened gives portUnavailable(),
    // with `accessDenied` when this user may not use the device.
    void statusChanged(const QString &messageKey, StatusColour colour);
    void helpPanelRequested();
    void portUnavailable(const QString &reason, bool accessDenied);
    void progressChanged(int percent);
    // Every job ends with this, whatever happened; `succeeded` when every
    // command of the job was acknowledged.
    void operationFinished(bool succeeded);

private:
    class SignalReporter;

    void perform(const Job &job);

    std::unique_ptr<SerialPort> m_port;
    std::unique_ptr<LinkClock> m_clock;
    PortSelection m_ports;
};

// The thread a LinkWorker lives on; stops it and deletes the worker at the end.
class LinkThread final
{
public:
    explicit LinkThread(std::unique_ptr<LinkWorker> worker);
    ~LinkThread();

    LinkThread(const LinkThread &) = delete;
    LinkThread &operator=(const LinkThread &) = delete;

    LinkWorker &worker() { return *m_worker; }

private:
    QThread m_thread;
    LinkWorker *m_worker;
};
