#include "tests/link/fakelink.h"

#include <memory>
#include <utility>

namespace {
// The port must be made from the clock before the worker takes both.
FakePort *portOn(FakeClock *clock)
{
    return new FakePort(*clock);
}
} // namespace

FakeLinkThread::FakeLinkThread(PortSelection ports)
    : m_clock(new FakeClock)
    , m_port(portOn(m_clock))
    , m_thread(std::make_unique<LinkWorker>(std::unique_ptr<SerialPort>(m_port),
                                            std::unique_ptr<LinkClock>(m_clock), std::move(ports)))
{
}
