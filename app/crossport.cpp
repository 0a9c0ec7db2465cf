#include "app/crossport.h"

PortSelection portSelectionFor(const CrossPort &port, const HomeFolder &home,
                               std::optional<int> storedPortNumber)
{
    if (!port.device.isEmpty() || port.simulated)
        return PortSelection::fixedDevice(port.device);
    if (storedPortNumber)
        return PortSelection(home.settingsFile(), *storedPortNumber, hostPortPlatform());
    return PortSelection(home.settingsFile(), hostPortPlatform());
}

namespace {

QString withPresence(const QString &text, const QString &device)
{
    return serialDeviceExists(device) ? text : text + QStringLiteral(": no such device");
}

} // namespace

QString crossPortStatus(const CrossPort &port, const std::optional<PortCandidate> &transmitter,
                        int storedPortNumber)
{
    if (port.simulated)
        return withPresence(QStringLiteral("Simulated cross (veltrano-sim) on %1").arg(port.device),
                            port.device);
    if (!port.device.isEmpty())
        return withPresence(QStringLiteral("Serial port %1").arg(port.device), port.device);
    if (transmitter)
        return withPresence(QStringLiteral("Transmitter %1").arg(transmitter->systemLocation),
                            transmitter->systemLocation);
    const QString device = deviceNameOfNumber(storedPortNumber, hostPortPlatform());
    if (device.isEmpty())
        return QStringLiteral("No transmitter found; commport %1 names no port").arg(storedPortNumber);
    return withPresence(
        QStringLiteral("No transmitter found; port %1 (commport %2)").arg(device).arg(storedPortNumber),
        device);
}
