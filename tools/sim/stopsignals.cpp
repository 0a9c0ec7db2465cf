/*
 * Turns SIGINT and SIGTERM into the stopRequested Qt signal: the handler only writes one byte to a
 * non-blocking pipe, and a socket notifier on the pipe's read end emits stopRequested from the
 * event loop. The destructor sets both signals back to their default action.
 */
#include "tools/sim/stopsignals.h"

#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

StopSignals::StopSignals() = default;

StopSignals::~StopSignals()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool StopSignals::install(QTextStream *err)
{
    if (::pipe(g_pipe) != 0) {
        *err << "veltrano-sim: cannot watch for stop signals" << Qt::endl;
        return false;
    }
    for (const int end : g_pipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &StopSignals::stopRequested);
    struct sigaction action {
    };
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A write to a reader that has gone away then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}
