#pragma once

#include "link/linkworker.h"
#include "link/portdiscovery.h"
#include "tests/link/fakeserial.h"

// A link worker on its own thread over the in-memory port and the fake clock,
// as the windows use the real one. The worker owns both; the test keeps them
// at hand to script the cross and look at what was written between jobs.
class FakeLinkThread
{
public:
    explicit FakeLinkThread(PortSelection ports = PortSelection::fixedDevice(QStringLiteral("/dev/ttyUSB0")));

    FakeClock &clock() { return *m_clock; }
    FakePort &port() { return *m_port; }
    LinkThread &thread() { return m_thread; }
    LinkWorker &worker() { return m_thread.worker(); }

private:
    FakeClock *m_clock;
    FakePort *m_port;
    LinkThread m_thread;
};
