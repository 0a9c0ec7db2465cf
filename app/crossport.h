#pragma once

#include "app/settings/homefolder.h"
#include "link/portdiscovery.h"

#include <QString>

// The serial port the editor's link uses, as the command line chose it: the
// stored port number with discovery (no device named), or one device. A
// device can be a virtual cross; then the main window says so, so that
// nobody takes the simulator's answers for a real cross's.
struct CrossPort {
    QString device; // empty: the stored port number and discovery
    bool simulated = false;
};

PortSelection portSelectionFor(const CrossPort &port, const HomeFolder &home);

// What the status bar shows about the port; empty for the usual choice.
QString crossPortNotice(const CrossPort &port);
