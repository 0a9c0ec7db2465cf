#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "link/crossselection.h"
#include "link/programframes.h"
#include "link/senddatabase.h"
#include "link/sendplan.h"
#include "link/sendsummary.h"
#include "program/programmodel.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class AnimationCatalogue;
class LinkWorker;
class ProgramFileActions;
class QWidget;
class SendHistoryRecorder;
class TfrmCrossList;
class TfrmNewBright;
class Tformerror;
class TnewTime;
class TtimeForm;

// The send action of the main window: the road from a send button, a menu
// entry or the send history to the crosses.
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
//    save and whether to send (caption SystemMSG, texts Savehint and
//    Sendhint, No by default). Closing a window without validating it ends
//    the send.
// 4. SendRecord: the send is recorded in the history, then runs on the link's
//    worker thread (SendSequence) while the communication window shows
//    "patientez svp...", the progress, each step's outcome and a Cancel
//    button; at the end, a summary per cross, and SendingOk only when every
//    step of every cross was acknowledged.
//
// Texts come from the communication window's message lookup, by key.
class SendAction final : public QObject
{
    Q_OBJECT

public:
    struct Windows {
        TfrmCrossList *crossList = nullptr;
        TfrmNewBright *newBright = nullptr;
        TtimeForm *timeForm = nullptr;
        TnewTime *newTime = nullptr;
        Tformerror *communication = nullptr;
        ProgramFileActions *programFiles = nullptr;
    };

    // `catalogue` is the main window's current animation list, read when a
    // send starts.
    SendAction(const HomeFolder &home, ProgramModel &programs, SendSession &session, CrossChoice &choice,
               LinkWorker &worker, const AnimationCatalogue &catalogue, Windows windows,
               QWidget *dialogParent);
    ~SendAction() override;

    // The entry points.
    // The send buttons of the programs (button6: normal, cxButton5: special).
    void sendProgram(Program program);
    // Kinds 1 to 3 of the normal program: SET TIME, and the brightness and
    // working-hours windows validated after being opened from their menu
    // entries.
    void sendSetting(PendingSendKind kind);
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
    struct Request {
        PendingSendKind kind = PendingSendKind::Program;
        Program program = Program::Normal;
        bool fromHistory = false;
        QStringList recordedCrosses;
    };

    void start(const Request &request);
    bool showRepeatedSettingWindow(const Request &request);
    bool chooseCrosses(const Request &request);
    bool takeOnlyKnownCross(const QString &serial, Program program);
    bool showCrossList(const Request &request);
    std::optional<PreparedProgram> prepare(Program program);
    bool FormShowSerial(const Request &request);
    bool askSaveAndSend(Program program);
    void SendRecord(const Request &request, const PreparedProgram &items);
    bool recordInHistory(const Request &request, const SendContent &content);
    void stepReported(const StepReport &report);
    void finish(const Request &request);
    void end(const Request &request);

    bool ask(MessageId question);
    void tell(const QString &text);
    QString message(MessageId message) const;

    HomeFolder m_home;
    ProgramModel &m_programs;
    SendSession &m_session;
    CrossChoice &m_choice;
    LinkWorker &m_worker;
    const AnimationCatalogue &m_catalogue;
    Windows m_windows;
    QWidget *m_dialogParent;
    SendHistoryRecorder *m_recorder = nullptr;

    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    SendSummary m_summary;
};
