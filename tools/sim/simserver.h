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
//
// A pseudo-terminal carries bytes as fast as they are written. With --pace
// the server plays the 9600-baud line itself, both ways: a received byte
// reaches the crosses one line time after the one before it (and not before
// it arrived), and each answer byte leaves one line time after the one
// before it, so that a send against the simulator costs what it costs on a
// real line.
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
    // Bytes on their way, in microseconds of m_clock: `count` times `byte`,
    // the next of them due at `due` and each further one `interval` later.
    struct Run {
        qint64 due;
        char byte;
        qint64 count;
    };
    struct Received {
        qint64 due; // when it has crossed the line
        char byte;
    };

    bool plugIn();
    void pullOut();
    void readLine();
    void receiveDue();
    void decode(QByteArrayView bytes, qint64 lineTime);
    void giveUpUnfinishedFrame();
    void handle(const LineUnit &unit, qint64 lineTime);
    void queue(const Delivery &delivery, qint64 lineTime);
    void queueRun(char byte, qint64 count, qint64 &due);
    void sendDue();
    void armTimer(QTimer &timer, qint64 due);
    void writeState();
    void writeLog(const QByteArray &line);
    qint64 now() const { return m_clock.nsecsElapsed() / 1000; }
    qint64 byteInterval() const;

    SimOptions m_options;
    QTextStream &m_out;
    QTextStream &m_err;
    VirtualCrosses m_crosses;
    FaultPlan m_faults;
    LineDecoder m_decoder;
    std::unique_ptr<PseudoTerminal> m_terminal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QElapsedTimer m_clock;
    std::deque<Received> m_received; // paced only: read, not yet on the crosses' side
    std::deque<Run> m_sending;
    qint64 m_receiveLineFree = 0; // when the last received byte has crossed the line
    qint64 m_sendLineFree = 0;    // when the last answer byte will have crossed it
    bool m_lossReported = false;
    QTimer m_receiveTimer;
    QTimer m_sendTimer;
    QTimer m_silenceTimer;
    QTimer m_idleTimer;
    QFile m_log;
};
