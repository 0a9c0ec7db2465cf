#pragma once

#include "app/settings/programkind.h"
#include "link/crossselection.h"
#include "schedule/hourstext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct SendSummary;

// Which crosses the known-crosses window offers.
struct CrossRequest {
    enum class Source {
        KnownCrosses,  // every known cross, those ticked last time ticked again
        HistoryRecord, // the crosses of a record of the send history, the first ticked
    };
    Source source = Source::KnownCrosses;
    QStringList recordedCrosses; // for HistoryRecord
};

// Asks the user which crosses a send or a program start is for.
class CrossChooser
{
public:
    virtual ~CrossChooser() = default;

    // `current` with the ticked crosses and their flags once the user
    // confirmed; nothing when the window was closed without OK.
    virtual std::optional<CrossChoice> chooseCrosses(const CrossRequest &request,
                                                     const CrossChoice &current) = 0;
};

// The yes/no questions before a full send (No is the default answer).
enum class SendQuestion {
    SaveProgram, // Savehint: Yes saves the program first
    SendProgram, // Sendhint: No ends the send
};

// How a send ended, as the user is told at its end.
enum class SendOutcome {
    Acknowledged, // every step of every cross
    Failed,       // a step was not acknowledged or a port did not open
    Cancelled,    // the user stopped it
};

// What a send asks and tells the user, each question returning its answer:
// nothing (or false) when the user closed the window without validating it,
// which ends the send. The editor's windows answer (SendWindows); tests give
// answers of their own.
class SendQuestions : public CrossChooser
{
public:
    // The brightness window for a program of `kind`: the brightness text of
    // the send.
    virtual std::optional<QByteArray> brightness(ProgramKind kind) = 0;
    // The opening-hours window: the hours and switch-off texts of the send.
    virtual std::optional<WeekSendFields> openingHours() = 0;
    // The special-periods window: the special program's hours text.
    virtual std::optional<QString> specialPeriods() = 0;
    // True for Yes.
    virtual bool confirm(SendQuestion question) = 0;
    // Why the send cannot start or go on; nothing has been sent.
    virtual void tell(const QString &text) = 0;

    // The communication window: the send is under way and can be cancelled;
    // the steps reported so far; the end.
    virtual void sendStarted() = 0;
    virtual void stepsReported(const SendSummary &summary) = 0;
    virtual void sendFinished(SendOutcome outcome) = 0;
};
