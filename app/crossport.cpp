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

QString crossPortNotice(const CrossPort &port)
{
    if (port.simulated)
        return QStringLiteral("Simulated cross (veltrano-sim) on %1").arg(port.device);
    if (!port.device.isEmpty())
        return QStringLiteral("Serial port %1").arg(port.device);
    return QString();
}
