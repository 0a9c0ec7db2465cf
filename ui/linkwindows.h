#pragma once

class LinkWorker;
class Tformerror;
class TfrmPortError;

// Shows what the link worker reports: status, progress and help panel in the
// communication window; a port that cannot be opened hides it and shows the
// port error window; the end of every job lets the window be closed.
void showLinkReportsIn(LinkWorker &worker, Tformerror &communication, TfrmPortError &portError);
