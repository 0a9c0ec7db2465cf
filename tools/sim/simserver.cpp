#include "tools/sim/simserver.h"

#include "tools/sim/pseudoterminal.h"
#include "tools/sim/simlog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>

namespace {

// One byte at 9600 baud: a start bit, eight data bits and a stop bit.
constexpr qint64 kByteMicroseconds = 10'000'000 / 9600;
// A frame that stops arriving for this long is given up, as a cross's
// receiver resets after a pause on the line.
constexpr std::chrono::milliseconds kSilence{1000};
// At most this much is written in one turn of the event loop, so that a
// stop signal is heard between two pieces of a long run of noise.
constexpr qint64 kMaxWrite = 4096;

} // namespace

SimServer::SimServer(SimOptions options, QTextStream &out, QTextStream &err)
    : m_options(std::move(options))
    , m_out(out)
    , m_err(err)
    , m_crosses(m_options.crosses)
    , m_faults(m_options.faults)
{
    m_clock.start();
    for (QTimer *timer : {&m_receiveTimer, &m_sendTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_receiveTimer, &QTimer::timeout, this, &SimServer::receiveDue);
    connect(&m_sendTimer, &QTimer::timeout, this, &SimServer::sendDue);
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setInterval(kSilence);
    connect(&m_silenceTimer, &QTimer::timeout, this, &SimServer::giveUpUnfinishedFrame);
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &SimServer::idleTimeOver);
}

SimServer::~SimServer() = default;

qint64 SimServer::byteInterval() const
{
    return m_options.pace ? kByteMicroseconds : 0;
}

bool SimServer::start()
{
    if (!m_options.logFile.isEmpty()) {
        m_log.setFileName(m_options.logFile);
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_err << "veltrano-sim: cannot open the log " << m_options.logFile << ": " << m_log.errorString()
                  << Qt::endl;
            return false;
        }
    }
    writeState();
    if (m_options.exitAfterIdleSeconds) {
        m_idleTimer.setInterval(std::chrono::seconds(*m_options.exitAfterIdleSeconds));
        m_idleTimer.start();
    }
    return plugIn();
}

bool SimServer::plugIn()
{
    Result<std::unique_ptr<PseudoTerminal>> opened = PseudoTerminal::open();
    if (!opened) {
        m_err << "veltrano-sim: " << opened.error().message << Qt::endl;
        return false;
    }
    m_terminal = std::move(opened).value();
    m_notifier = std::make_unique<QSocketNotifier>(m_terminal->masterDescriptor(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimServer::readLine);
    m_out << "port " << m_terminal->devicePath() << Qt::endl;
    return true;
}

// Like an adapter pulled out of its socket: the device goes away with
// whatever was on its way, and a new one appears a little later.
void SimServer::pullOut()
{
    const QString device = m_terminal->devicePath();
    m_notifier.reset();
    m_terminal.reset();
    m_received.clear();
    m_sending.clear();
    m_receiveTimer.stop();
    m_sendTimer.stop();
    m_silenceTimer.stop();
    m_decoder.reset();
    m_out << "unplugged " << device << Qt::endl;
    QTimer::singleShot(m_options.replugAfterMs, this, [this] {
        if (!plugIn())
            m_err << "veltrano-sim: no new adapter could be plugged in" << Qt::endl;
    });
}

void SimServer::readLine()
{
    if (!m_terminal)
        return;
    const QByteArray bytes = m_terminal->readAvailable();
    if (bytes.isEmpty())
        return;
    if (m_idleTimer.isActive())
        m_idleTimer.start();
    if (!m_options.pace) {
        decode(bytes, now());
        return;
    }
    // Each byte crosses the line after the one before it, and not before it
    // was written.
    qint64 due = std::max(now(), m_receiveLineFree);
    for (const char byte : bytes) {
        due += kByteMicroseconds;
        m_received.push_back({due, byte});
    }
    m_receiveLineFree = due;
    m_silenceTimer.stop(); // the frame is still arriving
    receiveDue();
}

// Hands the crosses every received byte whose line time is over, one at a
// time, so that a frame ends at its last byte's time.
void SimServer::receiveDue()
{
    const qint64 time = now();
    while (!m_received.empty() && m_received.front().due <= time) {
        const Received next = m_received.front();
        m_received.pop_front();
        decode(QByteArrayView(&next.byte, 1), next.due);
        if (!m_terminal)
            return; // pulled out: the rest of the line went with it
    }
    if (!m_received.empty())
        armTimer(m_receiveTimer, m_received.front().due);
}

void SimServer::decode(QByteArrayView bytes, qint64 lineTime)
{
    for (const LineUnit &unit : m_decoder.feed(bytes)) {
        handle(unit, lineTime);
        if (!m_terminal)
            return;
    }
    if (m_decoder.holdsIncomplete() && m_received.empty())
        m_silenceTimer.start();
    else
        m_silenceTimer.stop();
}

void SimServer::giveUpUnfinishedFrame()
{
    if (const std::optional<LineUnit> unit = m_decoder.giveUpIncomplete())
        handle(*unit, now());
}

void SimServer::handle(const LineUnit &unit, qint64 lineTime)
{
    const FrameReport report = m_crosses.receive(unit);
    const Delivery delivery = m_faults.deliver(report.answer);
    // The state first: whoever reads a frame in the log finds its effect in the state.
    if (report.changed)
        writeState();
    writeLog(logLine(QDateTime::currentDateTime(), report, delivery));
    if (delivery.unplug)
        pullOut();
    else if (!delivery.sendsNothing())
        queue(delivery, lineTime);
}

// The answer starts when the frame has ended (and the line is free), each
// byte one line time after the one before it.
void SimServer::queue(const Delivery &delivery, qint64 lineTime)
{
    qint64 due = std::max(lineTime + qint64(delivery.delayMs) * 1000, m_sendLineFree);
    queueRun(delivery.before.byte, delivery.before.count, due);
    for (const char byte : delivery.bytes)
        queueRun(byte, 1, due);
    queueRun(delivery.after.byte, delivery.after.count, due);
    m_sendLineFree = due;
    m_lossReported = false;
    sendDue();
}

// `due` is when the line is free; it moves on by the run's line time.
void SimServer::queueRun(char byte, qint64 count, qint64 &due)
{
    if (count <= 0)
        return;
    m_sending.push_back({due + byteInterval(), byte, count});
    due += count * byteInterval();
}

void SimServer::sendDue()
{
    const qint64 time = now();
    const qint64 interval = byteInterval();
    QByteArray bytes;
    while (!m_sending.empty() && bytes.size() < kMaxWrite) {
        Run &run = m_sending.front();
        if (run.due > time)
            break;
        const qint64 due = interval == 0 ? run.count : 1 + (time - run.due) / interval;
        const qint64 taken = std::min({due, run.count, kMaxWrite - bytes.size()});
        bytes.append(qsizetype(taken), run.byte);
        run.count -= taken;
        run.due += taken * interval;
        if (run.count > 0)
            break;
        m_sending.pop_front();
    }
    if (!bytes.isEmpty() && m_terminal && m_terminal->write(bytes) < bytes.size() && !m_lossReported) {
        // Nobody reads the line: the rest is lost, as on the air.
        m_err << "veltrano-sim: the line took only part of an answer" << Qt::endl;
        m_lossReported = true;
    }
    if (!m_sending.empty())
        armTimer(m_sendTimer, m_sending.front().due);
}

void SimServer::armTimer(QTimer &timer, qint64 due)
{
    const qint64 wait = due - now();
    timer.start(int(std::max<qint64>(0, (wait + 999) / 1000)));
}

void SimServer::writeState()
{
    if (m_options.stateFile.isEmpty())
        return;
    // Replaced in one step: a reader never sees half a file.
    QSaveFile file(m_options.stateFile);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(QJsonDocument(m_crosses.stateJson()).toJson()) >= 0 && file.commit();
    if (!written)
        m_err << "veltrano-sim: cannot write the state " << m_options.stateFile << ": " << file.errorString()
              << Qt::endl;
}

void SimServer::writeLog(const QByteArray &line)
{
    if (!m_log.isOpen())
        return;
    m_log.write(line);
    m_log.flush();
}
