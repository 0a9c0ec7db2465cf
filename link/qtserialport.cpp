#include "link/qtserialport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>

#include <cerrno>
#include <chrono>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// A byte takes about 1 ms at 9600 baud; a write that has not left after this
// long means the adapter is stuck or gone.
constexpr std::chrono::milliseconds kWriteLimit{1000};

// Qt reports a device in use by another program as a permission error too;
// only the device's own permissions make it a matter of the user's groups.
bool deviceRefusesThisUser([[maybe_unused]] const QString &deviceName)
{
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(deviceName).constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    return false;
#endif
}
} // namespace

QtSerialPort::QtSerialPort() = default;

QtSerialPort::~QtSerialPort()
{
    close();
}

bool QtSerialPort::open(const QString &deviceName)
{
    close();
    m_error.clear();
    m_accessDenied = false;
    if (deviceName.isEmpty()) {
        m_error = QStringLiteral("no serial device is chosen");
        return false;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(deviceName);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_error = m_port->errorString();
        m_accessDenied = m_port->error() == QSerialPort::PermissionError && deviceRefusesThisUser(deviceName);
        m_port.reset();
        return false;
    }
    return true;
}

bool QtSerialPort::configure()
{
    if (!m_port)
        return false;
    const bool configured = m_port->setBaudRate(QSerialPort::Baud9600) &&
                            m_port->setDataBits(QSerialPort::Data8) &&
                            m_port->setParity(QSerialPort::NoParity) &&
                            m_port->setStopBits(QSerialPort::OneStop)
                            // Only XON/XOFF is switched off; a hardware
                            // handshake the driver has set stays as it is.
                            && (m_port->flowControl() != QSerialPort::SoftwareControl ||
                                m_port->setFlowControl(QSerialPort::NoFlowControl));
    if (!configured)
        fail(QStringLiteral("cannot set the line to 9600 8N1"));
    return configured;
}

bool QtSerialPort::writeByte(std::uint8_t byte)
{
    if (!m_port)
        return false;
    const char ch = static_cast<char>(byte);
    if (m_port->write(&ch, 1) != 1) {
        fail(QStringLiteral("write failed"));
        return false;
    }
    m_port->waitForBytesWritten(int(kWriteLimit.count()));
    if (m_port->bytesToWrite() > 0 || deviceGone()) {
        fail(QStringLiteral("write failed"));
        return false;
    }
    return true;
}

std::optional<int> QtSerialPort::bytesWaiting()
{
    if (!m_port)
        return std::nullopt;
    // Without an event loop, received bytes reach Qt's buffer only when asked.
    m_port->waitForReadyRead(0);
    if (deviceGone()) {
        fail(QStringLiteral("the serial device is gone"));
        return std::nullopt;
    }
    return int(m_port->bytesAvailable());
}

std::optional<int> QtSerialPort::waitForBytes(int count, std::chrono::milliseconds limit)
{
    if (!m_port)
        return std::nullopt;
    const QDeadlineTimer deadline(limit);
    // Without an event loop, received bytes reach Qt's buffer only when asked.
    m_port->waitForReadyRead(0);
    while (m_port->bytesAvailable() < count && !deadline.hasExpired() && !deviceGone())
        m_port->waitForReadyRead(int(deadline.remainingTime()));
    if (deviceGone()) {
        fail(QStringLiteral("the serial device is gone"));
        return std::nullopt;
    }
    return int(m_port->bytesAvailable());
}

std::optional<QByteArray> QtSerialPort::read(int count)
{
    if (!m_port)
        return std::nullopt;
    const QByteArray bytes = m_port->read(count);
    if (deviceGone()) {
        fail(QStringLiteral("the serial device is gone"));
        return std::nullopt;
    }
    return bytes;
}

void QtSerialPort::purgeInput()
{
    if (m_port)
        m_port->clear(QSerialPort::Input);
}

void QtSerialPort::close()
{
    if (!m_port)
        return;
    if (m_port->isOpen())
        m_port->close();
    m_port.reset();
}

bool QtSerialPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

bool QtSerialPort::deviceGone()
{
    const QSerialPort::SerialPortError error = m_port->error();
    if (error == QSerialPort::TimeoutError)
        m_port->clearError(); // waiting with no data is not a fault
    return !m_port->isOpen() || error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::WriteError;
}

void QtSerialPort::fail(const QString &what)
{
    const QString detail = m_port ? m_port->errorString() : QString();
    m_error = detail.isEmpty() || detail == QLatin1String("Unknown error")
                  ? what
                  : what + QStringLiteral(": ") + detail;
}
