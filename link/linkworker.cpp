#include "link/linkworker.h"

#include "link/clock.h"
#include "link/seriallink.h"
#include "link/serialport.h"
#include "link/settingcommands.h"

#include <utility>

class LinkWorker::SignalReporter final : public LinkReporter
{
public:
    explicit SignalReporter(LinkWorker &worker)
        : m_worker(worker)
    {
    }

    void progress(int percent) override { emit m_worker.progressChanged(percent); }
    void tryFailed(int, const LinkResult &) override {}

    void stepFinished(const QString &, const LinkResult &result) override
    {
        switch (result.outcome) {
        case LinkOutcome::Done:
            emit m_worker.statusChanged(linkmessage::sendingOk(), StatusColour::Green);
            return;
        case LinkOutcome::PortUnavailable:
            m_failed = true;
            emit m_worker.portUnavailable(result.detail);
            return;
        case LinkOutcome::WriteFailed:
        case LinkOutcome::PortLost:
        case LinkOutcome::NoAnswer:
        case LinkOutcome::WrongAnswer:
        case LinkOutcome::StrayBytes:
        case LinkOutcome::NotAnAnswer:
        case LinkOutcome::Refused:
        case LinkOutcome::NoVersion:
        case LinkOutcome::UnreadableVersion:
            m_failed = true;
            emit m_worker.statusChanged(linkmessage::answerError(), StatusColour::Red);
            emit m_worker.helpPanelRequested();
            return;
        case LinkOutcome::NotSendable:
            // Nothing went on the line: the cross and the antenna are not the matter.
            m_failed = true;
            emit m_worker.statusChanged(linkmessage::answerError(), StatusColour::Red);
            return;
        }
    }

    bool failed() const { return m_failed; }

private:
    LinkWorker &m_worker;
    bool m_failed = false;
};

LinkWorker::LinkWorker(std::unique_ptr<SerialPort> port, std::unique_ptr<LinkClock> clock,
                       PortSelection ports)
    : m_port(std::move(port))
    , m_clock(std::move(clock))
    , m_ports(std::move(ports))
{
}

LinkWorker::~LinkWorker() = default;

void LinkWorker::submit(Job job)
{
    QMetaObject::invokeMethod(
        this, [this, job = std::move(job)] { perform(job); }, Qt::QueuedConnection);
}

void LinkWorker::submitSequence(Sequence sequence)
{
    QMetaObject::invokeMethod(
        this,
        [this, sequence = std::move(sequence)] {
            sequence(*m_port, *m_clock, m_ports);
            m_port->close();
        },
        Qt::QueuedConnection);
}

void LinkWorker::setManualPort(bool manual)
{
    QMetaObject::invokeMethod(
        this, [this, manual] { m_ports.setManual(manual); }, Qt::QueuedConnection);
}

void LinkWorker::perform(const Job &job)
{
    SignalReporter reporter(*this);
    SerialLink link(*m_port, *m_clock, m_ports, reporter);
    SettingCommands commands(link, m_ports, *m_clock, reporter);
    job(commands);
    m_port->close(); // whatever the job did, no handle survives it
    emit operationFinished(!reporter.failed());
}

LinkThread::LinkThread(std::unique_ptr<LinkWorker> worker)
    : m_worker(worker.release())
{
    m_thread.setObjectName(QStringLiteral("serial link"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

LinkThread::~LinkThread()
{
    m_thread.quit();
    m_thread.wait();
}
