/*
 * Lists every serial port found with its system location, name, USB vendor:product ids (four hex
 * digits each, or "-" without a vendor id) and description. It then reports which port a send
 * would use: the discovered transmitter when one is chosen, otherwise the device named by the
 * stored commport setting.
 */
#include "link/portdiscovery.h"
#include "tools/cli/commands.h"

int runPorts(CliContext &context, const CliArguments &)
{
    const QList<PortCandidate> ports = availablePorts();
    for (const PortCandidate &port : ports) {
        // A product id missing beside a vendor id prints as 0000; e.g. vendor 0x403 with product
        // 0x6001 prints 0403:6001.
        const QString usb = port.vendorId ? QStringLiteral("%1:%2")
                                                .arg(*port.vendorId, 4, 16, QLatin1Char('0'))
                                                .arg(port.productId.value_or(0), 4, 16, QLatin1Char('0'))
                                          : QStringLiteral("-");
        context.out << port.systemLocation << ' ' << port.portName << ' ' << usb;
        if (!port.description.isEmpty())
            context.out << ' ' << port.description;
        context.out << '\n';
    }
    const std::optional<PortCandidate> chosen = chooseTransmitter(ports, hostPortPlatform());
    if (!chosen) {
        // Without an adapter a send falls back to the stored port number.
        const PortSelection stored(context.home.settingsFile(), hostPortPlatform(),
                                   [] { return QList<PortCandidate>(); });
        const QString device = stored.deviceName();
        context.out << "discovery: no USB serial adapter found; ";
        if (device.isEmpty())
            context.out << "commport " << stored.portNumber() << " names no device, a send would fail\n";
        else
            context.out << "a send would use " << device << " (commport " << stored.portNumber() << ")\n";
        return CliOk;
    }
    context.out << "discovery: " << chosen->systemLocation;
    if (const std::optional<int> number = portNumberOfName(chosen->portName))
        context.out << " (commport " << *number << ')';
    context.out << '\n';
    return CliOk;
}
