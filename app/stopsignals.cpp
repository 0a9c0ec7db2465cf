/*
 * Turns SIGINT and SIGTERM into the stopRequested Qt signal through a pipe: the handler writes one
 * byte, a socket notifier on the read end wakes the event loop, which drains the pipe and emits.
 * The destructor restores the default handlers only once install() has made the notifier.
 */
#include "app/stopsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}
#endif

} // namespace

StopSignals::StopSignals() = default;

StopSignals::~StopSignals()
{
#ifdef Q_OS_UNIX
    if (m_notifier) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
#endif
}

bool StopSignals::install()
{
#ifdef Q_OS_UNIX
    // The pipe is shared by every instance and is made only by the first install.
    if (g_pipe[0] < 0 && ::pipe(g_pipe) != 0)
        return false;
    for (const int end : g_pipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Both ends are non-blocking, so draining stops when empty; several signals in a row give
        // one emission.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        emit stopRequested();
    });
    struct sigaction action {
    };
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return true;
}
