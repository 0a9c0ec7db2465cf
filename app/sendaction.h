#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "link/crossselection.h"
#include "link/programframes.h"
#include "link/senddatabase.h"
#include "link/sendplan.h"
#include "link/sendsummary.h"
#include "program/programmodel.h"
#include "schedule/hourstext.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class AnimationCatalogue;
class LinkWorker;
class ProgramFileActions;
class ScheduleHolder;
class SendHistoryRecorder;
class SendQuestions;

// The send action of the main window: the road from a send button, a menu
// entry or the send history to the crosses. What it asks the user, it asks
// through SendQuestions, one answer per call; the kind of send and whether it
// was given up belong to that one send.
//
// 1. The crosses: with one known cross it is taken without asking; with
//    several, the known-crosses window is shown unless a choice has been made
//    since the program was started (the choice stands); a send from the
//    history always shows it, listing the crosses of the record.
// 2. A full send (kind 0) reads and checks the whole program for those
//    crosses (item codes, every page picture); a program that cannot be sent
//    whole is refused, naming what is wrong.
// 3. FormShowSerial: for a full send the brightness window, then the
//    opening-hours (or special-periods) window, then the questions whether to
//    save and whether to send. Closing a window without validating it ends
//    the send.
// 4. SendRecord: the send is recorded in the history, then runs on the link's
//    worker thread (SendSequence) while the communication window shows the
//    progress, each step's outcome and a Cancel button; at the end, a
//    summary per cross, and SendingOk only when every step of every cross was
//    acknowledged.
class SendAction final : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        HomeFolder home;
        ProgramModel &programs;
        CrossChoice &choice;
        LinkWorker &worker;
        // The main window's current animation list, read when a send starts.
        const AnimationCatalogue &catalogue;
        SendQuestions &questions;
        // The schedule texts recorded in the history.
        const ScheduleHolder &schedules;
        // Yes to the save question saves through it.
        ProgramFileActions &files;
        // The texts of what the send refuses (the language's message table).
        MessageTextLookup messages;
    };

    explicit SendAction(Parts parts, QObject *parent = nullptr);
    ~SendAction() override;

    // The entry points.
    // The send buttons of the programs (button6: normal, cxButton5: special).
    void sendProgram(Program program);
    // SET TIME: the clock of the normal program's crosses.
    void sendClock();
    // The brightness and working-hours windows validated after being opened
    // from their menu entries: the texts they prepared, sent alone.
    void sendBrightness(const QByteArray &brightnessField);
    void sendOpeningHours(const WeekSendFields &fields);
    // A send repeated from the history: the known-crosses window lists the
    // recorded crosses, whatever is known; the choice made before is
    // forgotten afterwards. A brightness or hours send first shows its
    // window (with the values the history restored), sent once validated.
    void sendFromHistory(Program program, const QStringList &recordedCrosses,
                         PendingSendKind kind = PendingSendKind::Program);

    // Where sends are recorded before their first frame; none: not recorded.
    void setHistoryRecorder(SendHistoryRecorder *recorder) { m_recorder = recorder; }

    // From the press of a send button to the end of the send.
    bool isRunning() const { return m_running; }
    // Stops a running send after the frame on the wire.
    void cancel();
    // The steps of the last send so far.
    const SendSummary &summary() const { return m_summary; }

signals:
    // The send of `program` begins: the preview stops.
    void sendStarting(Program program);
    // The send has ended, by its last step or by a window closed before:
    // the first item of the program is selected again.
    void sendEnded(Program program);
    // The known-crosses window was confirmed: the animation list follows the
    // crosses' family.
    void crossesChosen();

private:
    // One send: its kind, its program, and the setting texts gathered for it.
    struct Request {
        PendingSendKind kind = PendingSendKind::Program;
        Program program = Program::Normal;
        bool fromHistory = false;
        QStringList recordedCrosses;
        SendDatabase record;
    };

    void start(Request request);
    bool askRepeatedSetting(Request &request);
    bool chooseCrosses(const Request &request);
    bool takeOnlyKnownCross(const QString &serial, Program program);
    bool showCrossList(const Request &request);
    std::optional<PreparedProgram> prepare(Program program);
    bool FormShowSerial(Request &request);
    bool askSchedule(Request &request);
    void SendRecord(Request request, const PreparedProgram &items);
    bool recordInHistory(const Request &request, const SendContent &content);
    void stepReported(const StepReport &report);
    void finish(const Request &request);
    void end(const Request &request);

    Parts m_parts;
    SendHistoryRecorder *m_recorder = nullptr;

    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    SendSummary m_summary;
};
