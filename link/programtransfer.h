#pragma once

#include "link/linkresult.h"
#include "link/programframes.h"

#include <QString>

#include <functional>

class SerialLink;

// Asked before every frame (and between the tries of one): true when the
// user asked the send to stop. What is on the wire is finished first.
using CancelCheck = std::function<bool()>;

struct TransferOutcome {
    LinkResult result;      // Done when every frame was acknowledged and the trailer written
    int tries = 0;          // the tries of the frame that needed most (5 for a frame that failed)
    bool cancelled = false; // stopped on request; the cross keeps what it acknowledged
};

// The program transfer to one cross: the port is opened once, the preamble
// written once, then every item and page frame with up to five tries each,
// each answered by its sum8 byte; the trailer FF 28 ends it. A frame that is
// not acknowledged after five tries ends the transfer: the rest of the
// program is not sent and no trailer follows.
//
// Progress: with N items, unit = 100 div N; after each acknowledged frame
// unit x (frames acknowledged); after failed try t of a frame
// unit x (frames acknowledged - 1) + (unit div 5) x t; 100 at the end or
// after a frame failed. Kept within 0..100 (a long text has more frames than
// items).
TransferOutcome sendProgramTo(SerialLink &link, LinkReporter &reporter, const QString &serial,
                              const PreparedProgram &program, const CancelCheck &cancelled);
