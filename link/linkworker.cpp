/*
 * Runs serial work on the worker's thread: submit wraps a Job into a PortJob that builds a
 * SerialLink and SettingCommands, and submitPortJob and submitSequence number the work, connect
 * its completion and queue it onto the worker, so each runs to its end in the thread's event loop
 * before the next. perform gives each job a fresh SignalReporter, which turns step results into
 * status signals and remembers any failure, then closes the port and emits jobFinished and
 * operationFinished. LinkThread owns the QThread, moves the worker onto it and has the worker
 * deleted when the thread finishes.
 */
#include "link/linkworker.h"

#include "link/clock.h"
#include "link/seriallink.h"
#include "link/serialport.h"
#include "link/settingcommands.h"

#include <memory>
#include <utility>

class LinkWorker::SignalReporter final : public LinkReporter
{
public:
    explicit SignalReporter(LinkWorker &worker)
        : m_worker(worker)
    {
    }

    void progress(int percent) override { emit m_worker.progressChanged(percent); }
    // Failed tries give no signal; only a step's final result counts.
    void tryFailed(int, const LinkResult &) override {}

    void stepFinished(const QString &, const LinkResult &result) override
    {
        // m_failed only ever turns true, so one failed step makes the whole job report false even
        // when later steps succeed.
        switch (linkFaultOf(outcomeOf(result))) {
        case LinkFault::None:
            emit m_worker.statusChanged(MessageId::SendingOk, StatusColour::Green);
            return;
        case LinkFault::NoPort:
            m_failed = true;
            // error() is valid here because NoPort never comes from an ok result.
            emit m_worker.portUnavailable(result.error().detail, result.error().accessDenied);
            return;
        case LinkFault::PortBroke:
        case LinkFault::CrossAnswer:
            m_failed = true;
            emit m_worker.statusChanged(MessageId::AnswerError, StatusColour::Red);
            emit m_worker.helpPanelRequested();
            return;
        case LinkFault::NotSendable:
            // Nothing went on the line: the cross and the antenna are not the matter.
            m_failed = true;
            emit m_worker.statusChanged(MessageId::AnswerError, StatusColour::Red);
            return;
        }
    }

    // A job that threw: the exchange counts as failed, like a wrong answer.
    void jobThrew()
    {
        m_failed = true;
        emit m_worker.statusChanged(MessageId::AnswerError, StatusColour::Red);
        emit m_worker.helpPanelRequested();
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

// Connected before the work is queued, so its end cannot be missed; gone
// with the context object if that is deleted first.
void LinkWorker::callOnEnd(quint64 number, QObject *context, Completion completion)
{
    if (!context || !completion)
        return;
    // The lambda holds its own connection through the shared_ptr so it can disconnect itself;
    // jobFinished fires for every job, so it ignores other numbers and runs the completion once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        connect(this, &LinkWorker::jobFinished, context,
                [number, connection, completion = std::move(completion)](quint64 finished, bool succeeded) {
                    if (finished != number)
                        return;
                    QObject::disconnect(*connection);
                    completion(succeeded);
                });
}

void LinkWorker::submit(Job job, QObject *context, Completion completion)
{
    submitPortJob(
        [job = std::move(job)](SerialPort &port, LinkClock &clock, PortSelection &ports,
                               LinkReporter &reporter) {
            SerialLink link(port, clock, ports, reporter);
            SettingCommands commands(link, ports, clock, reporter);
            job(commands);
        },
        context, std::move(completion));
}

void LinkWorker::submitPortJob(PortJob job, QObject *context, Completion completion)
{
    // The completion is connected before the work is queued, so jobFinished cannot be emitted on
    // the worker thread before anyone listens.
    const quint64 number = ++m_lastJob;
    // Counted on the caller's thread before queuing, so hasPendingJobs() is true at once; perform
    // takes it back.
    ++m_pendingJobs;
    callOnEnd(number, context, std::move(completion));
    QMetaObject::invokeMethod(
        this, [this, number, job = std::move(job)] { perform(number, job); }, Qt::QueuedConnection);
}

void LinkWorker::submitSequence(Sequence sequence, QObject *context, Completion completion)
{
    // Sequences are not counted in m_pendingJobs and end with no operationFinished().
    const quint64 number = ++m_lastJob;
    callOnEnd(number, context, std::move(completion));
    QMetaObject::invokeMethod(
        this,
        [this, number, sequence = std::move(sequence)] {
            bool ended = true;
            try {
                sequence(*m_port, *m_clock, m_ports);
            } catch (...) {
                ended = false; // the editor keeps running
            }
            // Closed on both paths, after a throw as well.
            m_port->close();
            emit jobFinished(number, ended);
        },
        Qt::QueuedConnection);
}

void LinkWorker::setManualPort(bool manual)
{
    // Queued, so the port choice changes on the worker thread between jobs, never during one.
    QMetaObject::invokeMethod(
        this, [this, manual] { m_ports.setManual(manual); }, Qt::QueuedConnection);
}

void LinkWorker::setStoredPort(int portNumber, const QString &device)
{
    QMetaObject::invokeMethod(
        this, [this, portNumber, device] { m_ports.setStoredPort(portNumber, device); },
        Qt::QueuedConnection);
}

void LinkWorker::perform(quint64 number, const PortJob &job)
{
    SignalReporter reporter(*this);
    try {
        job(*m_port, *m_clock, m_ports, reporter);
    } catch (...) {
        reporter.jobThrew(); // the editor keeps running; the window can be closed
    }
    m_port->close(); // whatever the job did, no handle survives it
    // Taken back before the signals, so a handler of the last job's operationFinished() already
    // sees hasPendingJobs() false.
    --m_pendingJobs;
    // jobFinished comes first, as the completions expect, then operationFinished with the same
    // result.
    emit jobFinished(number, !reporter.failed());
    emit operationFinished(!reporter.failed());
}

LinkThread::LinkThread(std::unique_ptr<LinkWorker> worker, Start start)
    : m_worker(worker.release())
{
    m_thread.setObjectName(QStringLiteral("serial link"));
    m_worker->moveToThread(&m_thread);
    // The worker lives on m_thread and is deleted there once the thread has finished, not by
    // LinkThread directly.
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    if (start == Start::Now)
        this->start();
}

void LinkThread::start()
{
    // A second call does nothing.
    if (m_started)
        return;
    m_started = true;
    m_thread.start();
}

LinkThread::~LinkThread()
{
    // A thread that never ran never emits finished, so deleteLater would never fire and the worker
    // is deleted here instead.
    if (!m_started) {
        // No event of the worker can be under way on a thread that never ran.
        delete m_worker;
        return;
    }
    // wait() blocks until the event loop has left, so the worker is not deleted in the middle of
    // an event it is handling.
    m_thread.quit();
    m_thread.wait();
}
