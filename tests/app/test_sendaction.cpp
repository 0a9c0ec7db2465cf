// The send action: which crosses, which windows and questions in turn, what
// reaches the simulator's crosses at the far end of the link's in-memory
// port, what the history is told before the first frame, and what the
// communication window says at the end.

#include "app/programfileactions.h"
#include "app/sendaction.h"
#include "app/settings/inifile.h"
#include "link/linkworker.h"
#include "program/placeholderpicture.h"
#include "program/sendhistory.h"
#include "program/textpicturefiles.h"
#include "render/animationcatalogue.h"
#include "tests/app/fakeprogramfiledialogs.h"
#include "tests/link/fakelink.h"
#include "tests/link/virtualfarend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/linkwindows.h"
#include "ui/runflags.h"
#include "ui/tformerror.h"
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmnewbright.h"
#include "ui/tfrmnonstopmsg.h"
#include "ui/tfrmporterror.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using windowtesting::ModalScript;

const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

class RecordingHistory final : public SendHistoryRecorder
{
public:
    explicit RecordingHistory(FakePort &port)
        : m_port(port)
    {
    }
    Result<void> record(const SendHistoryEntry &entry) override
    {
        entries.append(entry);
        writtenBefore.append(m_port.written().size());
        if (refusal)
            return fail(*refusal);
        return {};
    }

    QList<SendHistoryEntry> entries;
    QList<qsizetype> writtenBefore; // what the port had written when the send was recorded
    std::optional<QString> refusal;

private:
    FakePort &m_port;
};

class SendActionTest : public ::testing::Test
{
protected:
    explicit SendActionTest(QStringList crosses = {kFirst})
        : farEnd(link.port(), {kFirst, kSecond})
    {
        QDir(dir.path()).mkpath("Regedit");
        QDir(dir.path()).mkpath("Data1");
        for (const QString &serial : crosses)
            testsupport::writeBytes(home.file("Regedit/" + serial + ".ini"), "[system]\nusing=0\n");
        showLinkReportsIn(link.worker(), communication, portError);
        timeForm.loadEditor();
    }

    // Runs `start` and waits for the send to end, answering the modal windows
    // of `script` as they come.
    void run(ModalScript &script, const std::function<void()> &start)
    {
        QEventLoop loop;
        QObject::connect(&action, &SendAction::sendEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &action, start);
        loop.exec();
        script.stop();
        EXPECT_TRUE(script.done()) << script.shown.join(" / ").toStdString();
    }

    // A normal program of a time item and a text whose pictures are the
    // black placeholder of a new text (one page each).
    void makeProgram()
    {
        programs.CurrentProgram = Program::Normal;
        ASSERT_NE(programs.createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
        programs.commitPending();
        ASSERT_NE(programs.createItem(TLedProgram::mbtext), ProgramModel::CreateOutcome::Refused);
        programs.commitPending();
        for (const QString &code : renderedModelCodes())
            writeTextPlaceholder(modelPictureFile(programs.itemAt(Program::Normal, 1).dirstr, code));
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    RunFlags flags;
    SendSession session;
    CrossChoice choice;
    ProgramModel programs{home.root(), &writeTextPlaceholder};
    AnimationCatalogue catalogue;
    FakeLinkThread link;
    VirtualFarEnd farEnd;
    TfrmNonStopMsg nonStop{flags};
    TtimeForm timeForm{home, session, flags, nonStop};
    TnewTime newTime{home, session};
    TfrmNewBright newBright{home, session};
    Tformerror communication{home, flags, windowtesting::messageNamed};
    TfrmPortError portError{home};
    DialogLog dialogs;
    ProgramFileActions files{home,    programs,
                             choice,  {&timeForm, &newTime, &newBright},
                             nullptr, std::make_unique<FakeDialogs>(dialogs)};
    TfrmCrossList crossList{home, choice, session};
    SendAction action{
        home,
        programs,
        session,
        choice,
        link.worker(),
        catalogue,
        SendAction::Windows{&crossList, &newBright, &timeForm, &newTime, &communication, &files},
        nullptr};
};

void click(QWidget *window, const char *button)
{
    windowtesting::clickChild(window, QString::fromLatin1(button));
}

TEST_F(SendActionTest, TheOnlyKnownCrossIsTakenWithoutAskingAndGetsTheClock)
{
    ModalScript script;
    run(script, [this] { action.sendSetting(PendingSendKind::Clock); });

    EXPECT_TRUE(script.shown.isEmpty()) << script.shown.join(" / ").toStdString();
    EXPECT_EQ(farEnd.cross(kFirst)["clock"]["date"], "2026-03-01");
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    EXPECT_EQ(communication.summaryText(), "LD010-0006: every step acknowledged (0.2 s)\n"
                                           "  clock        acknowledged              0.2 s");
    EXPECT_FALSE(communication.isCancelShown());
    EXPECT_EQ(session.pendingSendKind, PendingSendKind::Program);
}

TEST_F(SendActionTest, AFullSendShowsTheWindowsAndQuestionsInTurnThenSendsTheWholeProgram)
{
    makeProgram();
    ModalScript script;
    script.then("frmNewBright", [](QWidget *w) { click(w, "btnOK"); })
        .then("timeForm", [](QWidget *w) { click(w, "btnValider"); })
        .thenMessage(QMessageBox::Yes)  // save
        .thenMessage(QMessageBox::Yes); // send
    run(script, [this] { action.sendProgram(Program::Normal); });

    const auto question = [](MessageId text) {
        return "QMessageBox " + windowtesting::messageNamed(MessageId::SystemTitle) + ": " +
               windowtesting::messageNamed(text) + " (&No)";
    };
    EXPECT_EQ(script.shown, QStringList({"frmNewBright", "timeForm", question(MessageId::SaveHint),
                                         question(MessageId::SendHint)}));
    EXPECT_EQ(dialogs.startFolders, QStringList{home.file("Data1")}); // no class known: the program folder
    const QJsonObject cross = farEnd.cross(kFirst);
    const QJsonArray items = cross["programs"]["normal"].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]["code"], 0xF3);
    EXPECT_EQ(items[1]["pageCount"], 1);
    EXPECT_EQ(cross["hours"]["normal"], QString("0900170009001700").repeated(7));
    EXPECT_EQ(cross["displayStarts"], 1);
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    EXPECT_TRUE(communication.summaryText().startsWith("LD010-0006: every step acknowledged"));
    windowtesting::saveScreenshot(communication, "send-full");
}

TEST_F(SendActionTest, AWindowClosedOrASendAnsweredNoEndsTheSendWithNothingWritten)
{
    makeProgram();
    struct Case {
        std::function<void(ModalScript &)> answers;
        int shown;
    };
    const Case cases[] = {
        {[](ModalScript &s) { s.then("frmNewBright", [](QWidget *w) { w->close(); }); }, 1},
        {[](ModalScript &s) {
             s.then("frmNewBright", [](QWidget *w) { click(w, "btnOK"); }).then("timeForm", [](QWidget *w) {
                 w->close();
             });
         },
         2},
        {[](ModalScript &s) {
             s.then("frmNewBright", [](QWidget *w) { click(w, "btnOK"); })
                 .then("timeForm", [](QWidget *w) { click(w, "btnValider"); })
                 .thenMessage(QMessageBox::No)
                 .thenMessage(QMessageBox::No);
         },
         4},
    };
    for (const Case &c : cases) {
        ModalScript script;
        c.answers(script);
        run(script, [this] { action.sendProgram(Program::Normal); });
        EXPECT_EQ(script.shown.size(), c.shown) << script.shown.join(" / ").toStdString();
        EXPECT_TRUE(link.port().written().isEmpty());
        EXPECT_TRUE(dialogs.startFolders.isEmpty());
        EXPECT_FALSE(action.isRunning());
    }
}

TEST_F(SendActionTest, AMissingPictureRefusesTheSendBeforeAnyWindowNamingTheFile)
{
    makeProgram();
    const QString picture = modelPictureFile(programs.itemAt(Program::Normal, 1).dirstr, "LD0");
    QFile::remove(picture);
    ModalScript script;
    script.thenMessage(QMessageBox::Ok);
    run(script, [this] { action.sendProgram(Program::Normal); });

    ASSERT_EQ(script.shown.size(), 1);
    EXPECT_TRUE(
        script.shown[0].contains(windowtesting::messageNamed(MessageId::ProgramNotSent)
                                     .arg("item 2 (Texte.1): the picture " + picture + " is missing")))
        << script.shown[0].toStdString();
    EXPECT_TRUE(link.port().written().isEmpty());
}

TEST_F(SendActionTest, TheSendIsRecordedBeforeItsFirstFrameAndNotSentWhenItCannotBe)
{
    RecordingHistory history(link.port());
    action.setHistoryRecorder(&history);
    ModalScript script;
    run(script, [this] { action.sendSetting(PendingSendKind::Brightness); });
    ASSERT_EQ(history.entries.size(), 1);
    EXPECT_EQ(history.writtenBefore, QList<qsizetype>{0});
    EXPECT_EQ(history.entries[0].kind, PendingSendKind::Brightness);
    EXPECT_EQ(history.entries[0].crosses, QStringList{kFirst});
    EXPECT_EQ(history.entries[0].hoursText, timeForm.hoursText());
    const qsizetype written = link.port().written().size();
    EXPECT_GT(written, 0);

    history.refusal = QStringLiteral("history.db is read-only: nothing was sent.");
    ModalScript refused;
    refused.thenMessage(QMessageBox::Ok);
    run(refused, [this] { action.sendSetting(PendingSendKind::Clock); });
    EXPECT_EQ(refused.shown.size(), 1);
    EXPECT_TRUE(refused.shown.value(0).contains(": history.db is read-only: nothing was sent. ("))
        << "the recorder's message, shown once as it stands";
    EXPECT_EQ(link.port().written().size(), written);
}

TEST_F(SendActionTest, AStepThatFailsMakesTheWholeSendFailedWithTheHelp)
{
    link.port().refuseOpen = true;
    ModalScript script;
    // The working-hours window opened from its menu entry and validated.
    run(script, [this] {
        session.pendingSendKind = PendingSendKind::OpeningHours;
        timeForm.show();
        click(&timeForm, "btnValider");
    });
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::AnswerError));
    EXPECT_TRUE(communication.isHelpPanelShown());
    EXPECT_TRUE(communication.isVisible()); // shown again over the port error window, with the summary
    EXPECT_TRUE(communication.summaryText().startsWith("LD010-0006: 3 steps failed"));
    EXPECT_TRUE(communication.summaryText().contains("  hours        port error"));
    windowtesting::saveScreenshot(communication, "send-failed");
}

TEST_F(SendActionTest, CancelStopsTheSendBeforeTheNextFrame)
{
    // The link is busy with another job while Cancel is pressed.
    QSemaphore release;
    link.worker().submit([&release](SettingCommands &) { release.acquire(); });
    ModalScript script;
    QEventLoop loop;
    QObject::connect(&action, &SendAction::sendEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    action.sendSetting(PendingSendKind::Clock);
    EXPECT_TRUE(communication.isCancelShown());
    click(&communication, "btnCancel");
    release.release();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(link.port().written().isEmpty());
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendCancelled));
    EXPECT_TRUE(communication.summaryText().contains("  clock        cancelled"));
    EXPECT_FALSE(communication.isCancelShown());
}

class SendToSeveralCrosses : public SendActionTest
{
protected:
    SendToSeveralCrosses()
        : SendActionTest({kFirst, kSecond})
    {
    }
};

TEST_F(SendToSeveralCrosses, TheKnownCrossesWindowIsShownOnceThenTheChoiceStandsUntilAHistorySend)
{
    ModalScript first;
    first.then("frmCrossList", [](QWidget *w) { click(w, "btnOK"); });
    run(first, [this] { action.sendSetting(PendingSendKind::Clock); });
    EXPECT_EQ(first.shown, QStringList{"frmCrossList"});
    EXPECT_FALSE(farEnd.cross(kFirst)["clock"].isNull());
    EXPECT_TRUE(farEnd.cross(kSecond)["clock"].isNull());

    // The brightness window opened from its menu entry and validated.
    ModalScript again;
    run(again, [this] {
        session.pendingSendKind = PendingSendKind::Brightness;
        newBright.setProgramKind(ProgramKind::Normal);
        newBright.show();
        click(&newBright, "btnOK");
    });
    EXPECT_TRUE(again.shown.isEmpty());
    EXPECT_FALSE(farEnd.cross(kFirst)["brightness"]["normal"].isNull());

    ModalScript history;
    history.then("frmCrossList", [this](QWidget *w) {
        EXPECT_EQ(crossList.selection().tickedSerials(), QStringList{kSecond});
        click(w, "btnOK");
    });
    run(history, [this] { action.sendFromHistory(Program::Normal, {kSecond}, PendingSendKind::Clock); });
    EXPECT_FALSE(farEnd.cross(kSecond)["clock"].isNull());
    EXPECT_FALSE(choice.choiceMade);

    ModalScript closed;
    closed.then("frmCrossList", [](QWidget *w) { w->close(); });
    const qsizetype written = link.port().written().size();
    run(closed, [this] { action.sendSetting(PendingSendKind::Clock); });
    EXPECT_EQ(link.port().written().size(), written);
}

TEST_F(SendToSeveralCrosses, ASettingRepeatedFromTheHistoryGoesThroughItsWindowThenTheRecordedCrosses)
{
    ModalScript script;
    script.then("frmNewBright", [](QWidget *w) { click(w, "btnOK"); })
        .then("frmCrossList", [this](QWidget *w) {
            EXPECT_EQ(crossList.selection().tickedSerials(), QStringList{kSecond});
            click(w, "btnOK");
        });
    run(script, [this] { action.sendFromHistory(Program::Normal, {kSecond}, PendingSendKind::Brightness); });
    EXPECT_EQ(script.shown, QStringList({"frmNewBright", "frmCrossList"}));
    EXPECT_FALSE(farEnd.cross(kSecond)["brightness"]["normal"].isNull());
    EXPECT_TRUE(farEnd.cross(kFirst)["brightness"]["normal"].isNull());

    ModalScript closed;
    closed.then("timeForm", [](QWidget *w) { w->close(); });
    const qsizetype written = link.port().written().size();
    run(closed,
        [this] { action.sendFromHistory(Program::Normal, {kSecond}, PendingSendKind::OpeningHours); });
    EXPECT_EQ(closed.shown, QStringList{"timeForm"});
    EXPECT_EQ(link.port().written().size(), written);
}

} // namespace
