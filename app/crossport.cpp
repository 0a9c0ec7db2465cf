/*
 * Turns the command line's port choice into the link's PortSelection and into the status bar's
 * port text. Both give a device named on the command line, or a simulated cross, precedence over
 * the stored port.
 */
#include "app/crossport.h"

PortSelection portSelectionFor(const CrossPort &port, const HomeFolder &home,
                               const std::optional<PortChoice> &storedPort)
{
    // A named device or a simulated cross bypasses discovery and the stored port.
    if (!port.device.isEmpty() || port.simulated)
        return PortSelection::fixedDevice(port.device);
    if (!storedPort)
        return PortSelection(home.settingsFile(), hostPortPlatform());
    // When the caller has already read the stored port, an empty IniValues is passed, and the
    // number and device are then set from storedPort.
    PortSelection selection(home.settingsFile(), IniValues(IniDocument()), hostPortPlatform());
    selection.setStoredPort(storedPort->number, storedPort->device);
    return selection;
}

namespace {

QString withPresence(const QString &text, const QString &device)
{
    // The note is added only when serialDeviceExists is false: "Serial port /dev/ttyX" becomes
    // "Serial port /dev/ttyX: no such device".
    return serialDeviceExists(device) ? text : text + QStringLiteral(": no such device");
}

} // namespace

QString crossPortStatus(const CrossPort &port, const std::optional<PortCandidate> &transmitter,
                        const PortChoice &storedPort)
{
    if (port.simulated)
        return withPresence(QStringLiteral("Simulated cross (veltrano-sim) on %1").arg(port.device),
                            port.device);
    if (!port.device.isEmpty())
        return withPresence(QStringLiteral("Serial port %1").arg(port.device), port.device);
    if (transmitter)
        return withPresence(QStringLiteral("Transmitter %1").arg(transmitter->systemLocation),
                            transmitter->systemLocation);
    if (!storedPort.device.isEmpty())
        return withPresence(QStringLiteral("No transmitter found; port %1 (chosen in the port window)")
                                .arg(storedPort.device),
                            storedPort.device);
    // With no stored device, the stored number is mapped to this platform's device name. An empty
    // name means the number names no port, so no presence check is made.
    const int storedPortNumber = storedPort.number;
    const QString device = deviceNameOfNumber(storedPortNumber, hostPortPlatform());
    if (device.isEmpty())
        return QStringLiteral("No transmitter found; commport %1 names no port").arg(storedPortNumber);
    return withPresence(
        QStringLiteral("No transmitter found; port %1 (commport %2)").arg(device).arg(storedPortNumber),
        device);
}
