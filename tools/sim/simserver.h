#pragma once

#include "tools/sim/faultplan.h"
#include "tools/sim/linedecoder.h"
#include "tools/sim/simoptions.h"
#include "tools/sim/virtualcrosses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTextStream>
#include <QTimer>

#include <deque>
#include <memory>

class PseudoTerminal;
class QSocketNotifier;

// Serves the virtual crosses on a pseudo-terminal: reads the line, lets the
// crosses decide, plays the faults, sends the answers on time, and keeps the
// state and log files. The device of every adapter plugged in is printed as a
// line "port /dev/pts/N" on `out`; pulling one out prints "unplugged ...".
class SimServer final : public QObject
{
    Q_OBJECT

public:
    SimServer(SimOptions options, QTextStream &out, QTextStream &err);
    ~SimServer() override;

    // Opens the files and plugs the first adapter in; false when it cannot.
    bool start();

signals:
    // The idle time has passed: the simulator is done.
    void idleTimeOver();

private:
    struct Pending {
        qint64 dueMicroseconds;
        char byte;
    };

    bool plugIn();
    void pullOut();
    void readLine();
    void giveUpUnfinishedFrame();
    void handle(const LineUnit &unit);
    void queue(const Delivery &delivery);
    void sendDue();
    void armSendTimer();
    void writeState();
    void writeLog(const QByteArray &line);
    qint64 now() const { return m_clock.nsecsElapsed() / 1000; }

    SimOptions m_options;
    QTextStream &m_out;
    QTextStream &m_err;
    VirtualCrosses m_crosses;
    FaultPlan m_faults;
    LineDecoder m_decoder;
    std::unique_ptr<PseudoTerminal> m_terminal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QElapsedTimer m_clock;
    std::deque<Pending> m_pending;
    QTimer m_sendTimer;
    QTimer m_silenceTimer;
    QTimer m_idleTimer;
    QFile m_log;
};
