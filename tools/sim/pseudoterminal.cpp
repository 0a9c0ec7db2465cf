#include "tools/sim/pseudoterminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Raw bytes both ways at 9600 8N1, whatever the editor has not set yet: no
// echo, no line editing, no character translation.
bool makeRaw(int descriptor)
{
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    return ::tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

} // namespace

Result<std::unique_ptr<PseudoTerminal>> PseudoTerminal::open()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail(systemError("posix_openpt"));
    // A process the simulator starts must not inherit the line, or closing it
    // here would no longer look like an adapter pulled out.
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    const char *name = ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
    const int device = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (device < 0 || !makeRaw(device)) {
        const QString error = systemError("opening the pseudo-terminal");
        if (device >= 0)
            ::close(device);
        ::close(master);
        return fail(error);
    }
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(master, device, QString::fromLocal8Bit(name)));
}

PseudoTerminal::PseudoTerminal(int master, int device, QString devicePath)
    : m_master(master)
    , m_device(device)
    , m_devicePath(std::move(devicePath))
{
}

PseudoTerminal::~PseudoTerminal()
{
    ::close(m_device);
    ::close(m_master);
}

QByteArray PseudoTerminal::readAvailable()
{
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0) {
            received.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return received; // EAGAIN: nothing more now
    }
}

qsizetype PseudoTerminal::write(QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(m_master, bytes.data() + written, size_t(bytes.size() - written));
        if (count > 0)
            written += count;
        else if (count < 0 && errno != EINTR)
            break;
    }
    return written;
}
