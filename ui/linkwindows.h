#pragma once

#include "link/linkworker.h"

#include <QString>

#include <functional>

class Tformerror;
class TfrmPortError;

// Shows what the link worker reports: status, progress and help panel in the
// communication window; a port that cannot be opened hides it and shows the
// port error window. When the last job submitted has ended, whatever its end
// (acknowledged, refused, timed out, port unavailable, an exception), the
// communication window may be closed; while another job is still queued it
// stays locked.
void showLinkReportsIn(LinkWorker &worker, Tformerror &communication, TfrmPortError &portError);
// The same for windows built when first needed: each report asks for its
// window then. The reports stop when `context` goes.
void showLinkReportsIn(LinkWorker &worker, QObject &context, std::function<Tformerror &()> communication,
                       std::function<TfrmPortError &()> portError);

// An exchange that the user watches: the communication window opens with the
// text of `message` (Sending) in green and its OK disabled, then the
// job runs on the link. `done`, when given, runs on the window thread once the
// job has ended.
void sendWithProgress(LinkWorker &worker, Tformerror &communication, MessageId message, LinkWorker::Job job,
                      LinkWorker::Completion done = {});
