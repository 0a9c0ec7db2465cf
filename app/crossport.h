#pragma once

#include "app/settings/homefolder.h"
#include "link/portdiscovery.h"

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

// `storedPortNumber`: the `commport` value when the caller has read it already.
PortSelection portSelectionFor(const CrossPort &port, const HomeFolder &home,
                               std::optional<int> storedPortNumber = std::nullopt);

// What the status bar shows about the port; empty for the usual choice.
QString crossPortNotice(const CrossPort &port);
