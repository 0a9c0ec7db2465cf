#pragma once

#include "link/linkresult.h"
#include "link/programtransfer.h"
#include "link/sendplan.h"
#include "link/sendsummary.h"

class LinkClock;
class PortSelection;
class SerialPort;

// Told of every step of a send as it ends, on the thread the send runs on.
class SendObserver
{
public:
    virtual ~SendObserver() = default;
    virtual void stepReported(const StepReport &report) = 0;
};

// Performs a send (SendRecord): every step of plannedSteps() in order, on
// the port, clock and port choice it is given, on the calling thread (the
// link's worker thread in the editor, the command-line tool's own thread).
// Recording the send in the history is the caller's, before run().
//
// A step that fails is reported and the send goes on with the next step and
// the next cross. The progress goes back to 0 whenever the send moves on to
// another cross. `cancelled` is asked before every step and every frame: once
// it says yes, the frame on the wire is finished and every step left is
// reported as cancelled; nothing more is written.
//
// Every step also ends with the reporter's stepFinished(), so the windows
// show each outcome as it comes.
class SendSequence
{
public:
    SendSequence(SerialPort &port, LinkClock &clock, PortSelection &ports, LinkReporter &reporter);

    SendSummary run(const SendContent &content, SendObserver *observer, const CancelCheck &cancelled);

private:
    class StepReporter;

    StepReport runStep(const SendContent &content, const PlannedStep &step, const CancelCheck &cancelled);

    SerialPort &m_port;
    LinkClock &m_clock;
    PortSelection &m_ports;
    LinkReporter &m_reporter;
};
