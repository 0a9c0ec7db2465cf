#include "tools/sim/simserver.h"

#include "tools/sim/pseudoterminal.h"
#include "tools/sim/simlog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSocketNotifier>

#include <chrono>

namespace {

// One byte at 9600 baud: a start bit, eight data bits and a stop bit.
constexpr qint64 kByteMicroseconds = 10'000'000 / 9600;
// A frame that stops arriving for this long is given up, as a cross's
// receiver resets after a pause on the line.
constexpr std::chrono::milliseconds kSilence{1000};

} // namespace

SimServer::SimServer(SimOptions options, QTextStream &out, QTextStream &err)
    : m_options(std::move(options))
    , m_out(out)
    , m_err(err)
    , m_crosses(m_options.crosses)
    , m_faults(m_options.faults)
{
    m_clock.start();
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, &SimServer::sendDue);
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setInterval(kSilence);
    connect(&m_silenceTimer, &QTimer::timeout, this, &SimServer::giveUpUnfinishedFrame);
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &SimServer::idleTimeOver);
}

SimServer::~SimServer() = default;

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
    QString error;
    m_terminal = PseudoTerminal::open(&error);
    if (!m_terminal) {
        m_err << "veltrano-sim: " << error << Qt::endl;
        return false;
    }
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
    m_pending.clear();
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
    for (const LineUnit &unit : m_decoder.feed(bytes)) {
        handle(unit);
        if (!m_terminal)
            return; // pulled out: the rest of the line went with it
    }
    if (m_decoder.holdsIncomplete())
        m_silenceTimer.start();
    else
        m_silenceTimer.stop();
}

void SimServer::giveUpUnfinishedFrame()
{
    if (const std::optional<LineUnit> unit = m_decoder.giveUpIncomplete())
        handle(*unit);
}

void SimServer::handle(const LineUnit &unit)
{
    const FrameReport report = m_crosses.receive(unit);
    const Delivery delivery = m_faults.deliver(report.answer);
    // The state first: whoever reads a frame in the log finds its effect in the state.
    if (report.changed)
        writeState();
    writeLog(logLine(QDateTime::currentDateTime(), report, delivery));
    if (delivery.unplug)
        pullOut();
    else if (!delivery.bytes.isEmpty())
        queue(delivery);
}

void SimServer::queue(const Delivery &delivery)
{
    const qint64 interval = m_options.pace ? kByteMicroseconds : 0;
    qint64 due = now() + qint64(delivery.delayMs) * 1000;
    if (!m_pending.empty())
        due = std::max(due, m_pending.back().dueMicroseconds + interval);
    for (const char byte : delivery.bytes) {
        m_pending.push_back({due, byte});
        due += interval;
    }
    sendDue();
}

void SimServer::sendDue()
{
    QByteArray bytes;
    const qint64 time = now();
    while (!m_pending.empty() && m_pending.front().dueMicroseconds <= time) {
        bytes += m_pending.front().byte;
        m_pending.pop_front();
    }
    if (!bytes.isEmpty() && m_terminal && m_terminal->write(bytes) < bytes.size())
        m_err << "veltrano-sim: the line took only part of an answer" << Qt::endl;
    armSendTimer();
}

void SimServer::armSendTimer()
{
    if (m_pending.empty())
        return;
    const qint64 wait = m_pending.front().dueMicroseconds - now();
    m_sendTimer.start(int(std::max<qint64>(0, (wait + 999) / 1000)));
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
