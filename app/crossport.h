#pragma once

#include "app/settings/homefolder.h"
#include "link/portdiscovery.h"
#include "link/portsettings.h"

#include <QString>

#include <optional>

// The serial port the editor's link uses, as the command line chose it: the
// stored port number with discovery (no device named), or one device. A
// device can be a virtual cross; then the main window says so, so that
// nobody takes the simulator's answers for a real cross's.
struct CrossPort {
    QString device; // empty: the stored port number and discovery
    bool simulated = false;
};

// `storedPort`: the `commport` and `PortDevice` values when the caller has
// read them already.
PortSelection portSelectionFor(const CrossPort &port, const HomeFolder &home,
                               const std::optional<PortChoice> &storedPort = std::nullopt);

// What the status bar shows about the port the link uses: the device and,
// when the system does not have it, ": no such device". For the usual choice
// the device is the transmitter discovery finds now, else the stored device,
// else the one of the stored port number.
//   "Simulated cross (veltrano-sim) on /dev/pts/3"
//   "Serial port /dev/ttyNOPE: no such device"
//   "Transmitter /dev/ttyUSB0"
//   "No transmitter found; port /dev/ttyS0 (commport 1)"
//   "No transmitter found; port /dev/ttyUSB3 (chosen in the port window)"
QString crossPortStatus(const CrossPort &port, const std::optional<PortCandidate> &transmitter,
                        const PortChoice &storedPort);
