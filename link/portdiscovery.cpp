/*
 * Picks the serial device the link opens. Free functions list the system's ports, filter them by
 * platform rules, and map between COM names, port numbers and device paths. PortSelection's
 * deviceName takes, in order, a fixed device, the discovered transmitter unless the setting is
 * manual, a stored device path, and finally the stored port number. discover is the only method
 * that writes the settings file, and it stores only the port number.
 */
#include "link/portdiscovery.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace {
// Windows accepts "COM3" as it is; longer names need the device-path prefix.
constexpr int kPlainComNameLength = 4;
// Lowest number that deviceNameOfNumber turns into a device name.
constexpr int kFirstPortNumber = 1;
// Highest number that deviceNameOfNumber turns into a device name.
constexpr int kLastPortNumber = 9;
} // namespace

PortPlatform hostPortPlatform()
{
#ifdef Q_OS_WIN
    return PortPlatform::Windows;
#else
    return PortPlatform::Posix;
#endif
}

QList<PortCandidate> availablePorts()
{
    QList<PortCandidate> ports;
    // Vendor and product ids stay empty unless Qt reports them; isTransmitterCandidate uses the
    // vendor id to tell USB adapters apart on Windows.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortCandidate port{info.portName(),     info.systemLocation(), info.description(),
                           info.manufacturer(), std::nullopt,          std::nullopt};
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

bool isTransmitterCandidate(const PortCandidate &port, PortPlatform platform)
{
    switch (platform) {
    case PortPlatform::Windows:
        // On Windows a COM port counts only with a vendor id; on POSIX only the name prefix,
        // ttyUSB or ttyACM, counts.
        return port.vendorId.has_value() && port.portName.startsWith(QLatin1String("COM"));
    case PortPlatform::Posix:
        return port.portName.startsWith(QLatin1String("ttyUSB")) ||
               port.portName.startsWith(QLatin1String("ttyACM"));
    }
    return false;
}

std::optional<PortCandidate> chooseTransmitter(const QList<PortCandidate> &ports, PortPlatform platform)
{
    // The first matching port in the lister's order wins; later matches are ignored.
    for (const PortCandidate &port : ports) {
        if (isTransmitterCandidate(port, platform))
            return port;
    }
    return std::nullopt;
}

std::optional<int> portNumberOfName(const QString &portName)
{
    // The prefix is matched without case, so "com7" gives 7. A four-character name is read by its
    // last digit ("COM3" gives 3), a longer one by its last two ("COM12" gives 12).
    if (!portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || portName.size() < 4)
        return std::nullopt;
    const int digits = portName.size() == kPlainComNameLength ? 1 : 2;
    bool ok = false;
    const int number = portName.right(digits).toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString deviceNameOfNumber(int portNumber, PortPlatform platform)
{
    // Numbers outside 1..9 give an empty name.
    if (portNumber < kFirstPortNumber || portNumber > kLastPortNumber)
        return {};
    switch (platform) {
    case PortPlatform::Windows:
        return QStringLiteral("COM%1").arg(portNumber);
    case PortPlatform::Posix:
        // POSIX numbering starts at ttyS0, so port 1 is /dev/ttyS0 and port 9 is /dev/ttyS8.
        return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    }
    return {};
}

// Reads one snapshot of the settings file and hands it to the snapshot constructor.
PortSelection::PortSelection(QString settingsPath, PortPlatform platform, PortLister lister)
    : PortSelection(settingsPath, IniFile(settingsPath).snapshot(), platform, std::move(lister))
{
}

PortSelection::PortSelection(QString settingsPath, const IniValues &settings, PortPlatform platform,
                             PortLister lister)
    : m_settingsPath(std::move(settingsPath))
    , m_platform(platform)
    , m_lister(std::move(lister))
{
    namespace sys = vividivu::system;
    // Missing keys give DefaultCommport and an empty device; the device is trimmed, so a value of
    // only spaces counts as unset.
    m_portNumber = settings.readInteger(sys::section(), sys::commport(), sys::DefaultCommport);
    m_portDevice = settings.readString(sys::section(), sys::portDevice(), QString()).trimmed();
}

PortSelection PortSelection::fixedDevice(QString deviceName)
{
    // Built by the private default constructor, so it has no settings path and no lister; discover
    // returns at once and deviceName returns the fixed device.
    PortSelection selection;
    selection.m_fixedDevice = std::move(deviceName);
    return selection;
}

std::optional<PortCandidate> PortSelection::discover()
{
    // No discovery when manual, fixed or without a lister; the earlier discovered port is kept.
    if (m_manual || !m_fixedDevice.isEmpty() || !m_lister)
        return std::nullopt;
    const std::optional<PortCandidate> found = chooseTransmitter(m_lister(), m_platform);
    // A failed discovery keeps the previous m_discovered, so a port found once stays in use until
    // another is found.
    if (!found)
        return std::nullopt;
    m_discovered = found;
    // Only COM names give a number; a POSIX name like ttyUSB0 leaves the stored number unchanged
    // and writes nothing.
    if (const std::optional<int> number = portNumberOfName(found->portName)) {
        m_portNumber = *number;
        namespace sys = vividivu::system;
        // Only a hint for the next start, which discovers the port again when
        // it was not stored.
        static_cast<void>(IniFile(m_settingsPath).writeInteger(sys::section(), sys::commport(), *number));
    }
    return found;
}

QString PortSelection::deviceName() const
{
    if (!m_fixedDevice.isEmpty())
        return m_fixedDevice;
    if (!m_manual && m_discovered) {
        switch (m_platform) {
        case PortPlatform::Windows:
            if (m_discovered->portName.size() > kPlainComNameLength)
                return QStringLiteral("\\\\.\\") + m_discovered->portName;
            // "COM3" opens through the port number discovery stored
            return deviceNameOfNumber(m_portNumber, m_platform);
        case PortPlatform::Posix:
            // On POSIX the discovered port is opened by its full path, e.g. /dev/ttyUSB0.
            return m_discovered->systemLocation;
        }
    }
    // Without a usable discovery, a stored device path comes before the port number; this also
    // holds in the manual setting.
    if (!m_portDevice.isEmpty())
        return m_portDevice;
    return deviceNameOfNumber(m_portNumber, m_platform);
}

bool serialDeviceExists(const QString &device)
{
    if (device.isEmpty())
        return false;
#ifdef Q_OS_WIN
    QString name = device;
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
    const QList<PortCandidate> ports = availablePorts();
    return std::any_of(ports.begin(), ports.end(), [&](const PortCandidate &port) {
        return port.portName.compare(name, Qt::CaseInsensitive) == 0;
    });
#else
    // Elsewhere the device is a path, and only its existence is checked.
    return QFileInfo::exists(device);
#endif
}
