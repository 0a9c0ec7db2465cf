// The send action: which crosses, which questions in turn with which answers,
// what reaches the simulator's crosses at the far end of the link's in-memory
// port, what the history is told before the first frame, and how the send
// ends. The questions are answered from a table (the windows that answer them
// in the editor are tested in test_sendwindows).

#include "app/programfileactions.h"
#include "app/scheduleholder.h"
#include "app/sendaction.h"
#include "app/sendquestions.h"
#include "link/linkworker.h"
#include "program/placeholderpicture.h"
#include "program/sendhistory.h"
#include "program/textpicturefiles.h"
#include "render/animationcatalogue.h"
#include "schedule/brightness.h"
#include "schedule/specialhourstext.h"
#include "tests/app/fakeprogramfiledialogs.h"
#include "tests/link/fakelink.h"
#include "tests/link/virtualfarend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The simulated far end knows both serials. The fixture registers only kFirst as a known cross
// unless a test passes its own list.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

// The texts the opening-hours and special-periods windows give when validated
// as they open.
WeekSendFields hours()
{
    return buildWeekSendFields(WeekHours::editorDefaults());
}
QString specialHours()
{
    // The periods start on a fixed day, so every call gives the same expected text.
    return buildSpecialTimeness(SpecialPeriods::startingOn(QDate(2026, 3, 1)));
}

// The answers of a send's questions; nothing means the window was closed.
struct Answers {
    // Each field answers one question, and an empty optional means the window was closed. With the
    // defaults, every send goes through to kFirst.
    std::optional<QStringList> crosses = QStringList{kFirst};
    // Normal brightness at level 2. The history test reads this digit back from kSecond.
    std::optional<QByteArray> brightness = brightnessOkField(ProgramKind::Normal, 2);
    std::optional<WeekSendFields> hours = ::hours();
    std::optional<QString> specialPeriods = specialHours();
    // The save question is declined, so no file dialog opens unless a case accepts it.
    bool save = false;
    bool send = true;
};

// Answers from `answers` and notes every question, as "brightness normal",
// "crosses", "crosses of the record LD010-0007", "save", "send"...
class ScriptedQuestions final : public SendQuestions
{
public:
    // Returns the current choice with the answered crosses. The class comes from the last cross in
    // the list; an empty list keeps the current class.
    std::optional<CrossChoice> chooseCrosses(const CrossRequest &request, const CrossChoice &current) override
    {
        asked.append(request.source == CrossRequest::Source::HistoryRecord
                         ? "crosses of the record " + request.recordedCrosses.join(' ')
                         : QStringLiteral("crosses"));
        if (!answers.crosses)
            return std::nullopt;
        CrossChoice chosen = current;
        chosen.crosses = *answers.crosses;
        if (!chosen.crosses.isEmpty())
            chosen.crossClass = static_cast<int>(CrossClassOf(chosen.crosses.constLast()));
        return chosen;
    }
    std::optional<QByteArray> brightness(ProgramKind kind) override
    {
        asked.append(kind == ProgramKind::Special ? "brightness special" : "brightness normal");
        return answers.brightness;
    }
    std::optional<WeekSendFields> openingHours() override
    {
        asked.append("hours");
        return answers.hours;
    }
    std::optional<QString> specialPeriods() override
    {
        asked.append("special periods");
        return answers.specialPeriods;
    }
    bool confirm(SendQuestion question) override
    {
        switch (question) {
        case SendQuestion::SaveProgram:
            asked.append("save");
            return answers.save;
        case SendQuestion::SendProgram:
            asked.append("send");
            return answers.send;
        }
        // Reached only by a value outside the two SendQuestion cases.
        return false;
    }
    void tell(const QString &text) override { told.append(text); }
    void sendStarted() override { ++started; }
    // Only the last summary is kept, as text, for prefix and content checks.
    void stepsReported(const SendSummary &summary) override { summary_ = summaryText(summary); }
    void sendFinished(SendOutcome outcome) override { outcomes.append(outcome); }

    Answers answers;
    QStringList asked;
    QStringList told;
    // Counts sendStarted calls. A send given up during its questions never starts, so it leaves
    // this at 0.
    int started = 0;
    QString summary_;
    QList<SendOutcome> outcomes;
};

// The schedule texts the history is given.
class FixedSchedules final : public ScheduleHolder
{
public:
    // Fixed texts, so the history entry can be checked for them. Restores report failure and the
    // other calls do nothing.
    QString hoursText() const override { return QStringLiteral("hours text"); }
    QString specialHoursText() const override { return QStringLiteral("special hours text"); }
    void reloadHours() override {}
    bool restoreHours(const QString &) override { return false; }
    bool restoreSpecialPeriods(const QString &) override { return false; }
    void showBrightnessOf(ProgramKind) override {}
};

// Keeps each entry together with the number of bytes the port had written at that moment. Returns
// the refusal as a failure when one is set.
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
        // Measured when record is called, so a value of 0 proves the history came before any
        // frame.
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
    // Registers each serial in crosses as a known cross through a Regedit ini file. The far end
    // answers for both serials whatever is registered.
    explicit SendActionTest(QStringList crosses = {kFirst})
        : farEnd(link.port(), {kFirst, kSecond})
    {
        QDir(dir.path()).mkpath("Regedit");
        QDir(dir.path()).mkpath("Data1");
        for (const QString &serial : crosses)
            testsupport::writeBytes(home.file("Regedit/" + serial + ".ini"), "[system]\nusing=0\n");
    }

    // Runs `start` with `answers` and waits for the send to end; the
    // questions asked, in order.
    QStringList run(const Answers &answers, const std::function<void()> &start)
    {
        // The answers are replaced and the question log cleared, so only this send's questions are
        // returned.
        questions.answers = answers;
        questions.asked.clear();
        QEventLoop loop;
        // Queued, so the quit is delivered only once exec runs, even when the send ends inside
        // start.
        QObject::connect(&action, &SendAction::sendEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // A 20-second guard: a send that never ends fails the test instead of hanging it.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // start is posted, so it runs inside the loop, where the link's replies can be delivered.
        QTimer::singleShot(0, &action, start);
        loop.exec();
        // Whether the loop ended normally or timed out, no send may still be running.
        EXPECT_FALSE(action.isRunning());
        return questions.asked;
    }

    // A program of a time item and a text whose pictures are the black
    // placeholder of a new text (one page each).
    void makeProgram(Program program)
    {
        programs.CurrentProgram = program;
        ASSERT_NE(programs.createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
        programs.commitPending();
        ASSERT_NE(programs.createItem(TLedProgram::mbtext), ProgramModel::CreateOutcome::Refused);
        programs.commitPending();
        // A new text gets one placeholder page per rendered model. One test removes such a file to
        // provoke a missing picture.
        for (const QString &code : renderedModelCodes())
            writeTextPlaceholder(modelPictureFile(programs.itemAt(program, 1).dirstr, code));
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    CrossChoice choice;
    ProgramModel programs{home.root(), &writeTextPlaceholder};
    AnimationCatalogue catalogue;
    // In-process link. Its port keeps every byte written, and its worker accepts jobs such as the
    // blocking one used by the cancel tests.
    FakeLinkThread link;
    // Simulated crosses at the far end of the port, read back as JSON through cross(serial).
    VirtualFarEnd farEnd;
    ScriptedQuestions questions;
    FixedSchedules schedules;
    DialogLog dialogs;
    // No parent window. The send uses these actions for its save question, and the dialog log
    // records the start folder.
    ProgramFileActions files{home,      programs, choice,
                             schedules, nullptr,  std::make_unique<FakeDialogs>(dialogs)};
    // Parts takes every collaborator by reference. messageNamed supplies the message texts the
    // tests compare against.
    SendAction action{
        SendAction::Parts{home,      programs, choice, link.worker(), catalogue, questions,
                          schedules, files,    windowtesting::messageNamed}};
};

// Runs each kind of send in turn against kFirst, checking the questions and what the cross holds
// afterwards. The values checked after the loop build up over all five sends.
TEST_F(SendActionTest, EachKindOfSendAsksItsQuestionsInTurnAndSendsItsSettings)
{
    makeProgram(Program::Normal);
    makeProgram(Program::Special);
    struct Case {
        const char *name;
        std::function<void(SendAction &)> start;
        QStringList asked;
        const char *key; // what reaches the cross
        QJsonValue sent;
    };
    const QByteArray specialBrightness = brightnessOkField(ProgramKind::Special, 3);
    // The menu sends (clock, brightness, hours) ask nothing. A program send asks for its
    // brightness, its schedule, then save and send. After the special program, the cross's hours
    // hold both the normal and the special texts.
    const Case cases[] = {
        {"SET TIME", [](SendAction &a) { a.sendClock(); }, {}, "clock", "2026-03-01"},
        {"brightness from its menu entry",
         [](SendAction &a) { a.sendBrightness(brightnessOkField(ProgramKind::Normal, 3)); },
         {},
         "brightness",
         QJsonObject{{"normal", QJsonObject{{"digit", "3"}, {"level", "high"}}}, {"special", QJsonValue()}}},
        {"working hours from its menu entry",
         [](SendAction &a) { a.sendOpeningHours(hours()); },
         {},
         "hours",
         QJsonObject{{"normal", hours().timeness}, {"special", QJsonValue()}}},
        {"the normal program",
         [](SendAction &a) { a.sendProgram(Program::Normal); },
         {"brightness normal", "hours", "save", "send"},
         "hours",
         QJsonObject{{"normal", hours().timeness}, {"special", QJsonValue()}}},
        {"the special program",
         [](SendAction &a) { a.sendProgram(Program::Special); },
         {"brightness special", "special periods", "save", "send"},
         "hours",
         QJsonObject{{"normal", hours().timeness}, {"special", specialHours()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Answers answers;
        // Only the special program gets the special brightness at level 3, which is checked after
        // the loop.
        if (QByteArray(c.name) == "the special program")
            answers.brightness = specialBrightness;
        EXPECT_EQ(run(answers, [&] { c.start(action); }), c.asked);
        const QJsonObject cross = farEnd.cross(kFirst);
        // For the clock only the date part is compared.
        EXPECT_EQ(c.key == QByteArray("clock") ? cross["clock"]["date"] : cross[c.key], c.sent);
        // Looks at the latest outcome. value() does not fail when the list is empty.
        EXPECT_EQ(questions.outcomes.value(questions.outcomes.size() - 1), SendOutcome::Acknowledged);
        EXPECT_TRUE(questions.summary_.startsWith("LD010-0006: every step acknowledged"))
            << questions.summary_.toStdString();
    }
    // Five cases and five starts: none of these sends is given up.
    EXPECT_EQ(questions.started, 5);
    const QJsonObject cross = farEnd.cross(kFirst);
    ASSERT_EQ(cross["programs"]["normal"].toArray().size(), 2);
    // Item 0 of the normal program is the time item.
    EXPECT_EQ(cross["programs"]["normal"][0]["code"], 0xF3);
    // The text item sends its single placeholder page.
    EXPECT_EQ(cross["programs"]["normal"][1]["pageCount"], 1);
    EXPECT_EQ(cross["programs"]["special"].toArray().size(), 2);
    EXPECT_EQ(cross["brightness"]["special"]["digit"], "3");
    EXPECT_EQ(cross["switchOff"], "2400");
    EXPECT_EQ(cross["displayStarts"], 2);
    EXPECT_TRUE(questions.told.isEmpty()) << questions.told.join(" / ").toStdString();
    EXPECT_TRUE(dialogs.startFolders.isEmpty()) << "no save was asked for";
}

// Each way of giving up stops the send before it starts. Nothing reaches the port, and neither
// sendStarted nor sendFinished is called.
TEST_F(SendActionTest, AnAnswerThatGivesUpEndsTheSendWithNothingWritten)
{
    makeProgram(Program::Normal);
    struct Case {
        const char *name;
        Answers answers;
        QStringList asked;
        QStringList saveFolders;
    };
    // Builds the default Answers changed by one lambda, so each case shows only its difference.
    const auto answers = [](const std::function<void(Answers &)> &change) {
        Answers a;
        change(a);
        return a;
    };
    const Case cases[] = {
        {"brightness window closed",
         answers([](Answers &a) { a.brightness.reset(); }),
         {"brightness normal"},
         {}},
        {"hours window closed",
         answers([](Answers &a) { a.hours.reset(); }),
         {"brightness normal", "hours"},
         {}},
        {"saved, then not sent",
         answers([](Answers &a) {
             // Accepting the save opens the file dialog. Its start folder is recorded even though
             // the fake has no answer and cancels.
             a.save = true;
             a.send = false;
         }),
         {"brightness normal", "hours", "save", "send"},
         {home.file("Data1")}}, // no class known: the program folder
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so each case checks only its own dialog.
        dialogs.startFolders.clear();
        EXPECT_EQ(run(c.answers, [this] { action.sendProgram(Program::Normal); }), c.asked);
        EXPECT_TRUE(link.port().written().isEmpty());
        EXPECT_EQ(dialogs.startFolders, c.saveFolders);
        EXPECT_EQ(questions.started, 0);
        EXPECT_TRUE(questions.outcomes.isEmpty());
    }
}

// The picture check runs before any question. The message counts items from one, so itemAt(..., 1)
// is named item 2, followed by its caption and the missing file.
TEST_F(SendActionTest, AMissingPictureRefusesTheSendBeforeAnyQuestionNamingTheFile)
{
    makeProgram(Program::Normal);
    const QString picture = modelPictureFile(programs.itemAt(Program::Normal, 1).dirstr, "LD0");
    QFile::remove(picture);
    // Default answers. They are never consulted, because no question is asked.
    EXPECT_EQ(run({}, [this] { action.sendProgram(Program::Normal); }), QStringList());
    EXPECT_EQ(questions.told, QStringList{windowtesting::messageNamed(MessageId::ProgramNotSent)
                                              .arg("item 2 (Texte.1): the picture " + picture + " is missing")});
    EXPECT_TRUE(link.port().written().isEmpty());
}

// The recorder is called before the first byte is written. A refusal stops the send, and the
// recorder's message is told unchanged.
TEST_F(SendActionTest, TheSendIsRecordedBeforeItsFirstFrameAndNotSentWhenItCannotBe)
{
    RecordingHistory history(link.port());
    action.setHistoryRecorder(&history);
    run({}, [this] { action.sendBrightness(brightnessOkField(ProgramKind::Normal, 0)); });
    ASSERT_EQ(history.entries.size(), 1);
    // No byte had been written when the entry was recorded.
    EXPECT_EQ(history.writtenBefore, QList<qsizetype>{0});
    EXPECT_EQ(history.entries[0].kind, PendingSendKind::Brightness);
    EXPECT_EQ(history.entries[0].crosses, QStringList{kFirst});
    EXPECT_EQ(history.entries[0].hoursText, "hours text");
    EXPECT_EQ(history.entries[0].specialHoursText, "special hours text");
    // Bytes written by the brightness send; the refused clock must add none.
    const qsizetype written = link.port().written().size();
    EXPECT_GT(written, 0);

    history.refusal = QStringLiteral("history.db is read-only: nothing was sent.");
    run({}, [this] { action.sendClock(); });
    EXPECT_EQ(questions.told, QStringList{"history.db is read-only: nothing was sent."})
        << "the recorder's message, told once as it stands";
    EXPECT_EQ(link.port().written().size(), written);
}

// With the port refusing to open, each step of the hours send fails, so the whole send is Failed
// and the summary lists each step with its error.
TEST_F(SendActionTest, AStepThatFailsMakesTheWholeSendFailed)
{
    link.port().refuseOpen = true;
    run({}, [this] { action.sendOpeningHours(hours()); });
    EXPECT_EQ(questions.outcomes, QList<SendOutcome>{SendOutcome::Failed});
    EXPECT_TRUE(questions.summary_.startsWith("LD010-0006: 3 steps failed"))
        << questions.summary_.toStdString();
    // Summary lines are indented by two spaces, with the step names in a padded column.
    EXPECT_TRUE(questions.summary_.contains("  hours        port error"));
}

// A job waiting on a semaphore holds the link worker, so the clock send is still waiting when
// cancel is called. Once released, the send must end before its first frame.
TEST_F(SendActionTest, CancelStopsTheSendBeforeTheNextFrame)
{
    // The link is busy with another job while the send is cancelled.
    QSemaphore release;
    // Every later job waits behind this one until release() is called.
    link.worker().submit([&release](SettingCommands &) { release.acquire(); });
    QEventLoop loop;
    QObject::connect(&action, &SendAction::sendEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The clock asks nothing, so it has started before the loop runs.
    action.sendClock();
    EXPECT_EQ(questions.started, 1);
    // Cancelled while the blocking job still holds the worker.
    action.cancel();
    release.release();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(link.port().written().isEmpty());
    EXPECT_EQ(questions.outcomes, QList<SendOutcome>{SendOutcome::Cancelled});
    EXPECT_TRUE(questions.summary_.contains("  clock        cancelled"));
}

// A second send asked for while the first waits behind the blocking job is refused with
// SendRunning. The first send still ends acknowledged.
TEST_F(SendActionTest, ASendAskedForWhileOneRunsIsRefusedAndTheRunningOneGoesOn)
{
    QSemaphore release;
    link.worker().submit([&release](SettingCommands &) { release.acquire(); });
    QEventLoop loop;
    QObject::connect(&action, &SendAction::sendEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    action.sendClock();
    action.sendOpeningHours(hours());
    EXPECT_EQ(questions.told, QStringList{windowtesting::messageNamed(MessageId::SendRunning)});
    release.release();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_EQ(questions.started, 1);
    EXPECT_EQ(questions.outcomes, QList<SendOutcome>{SendOutcome::Acknowledged});
    EXPECT_EQ(farEnd.cross(kFirst)["clock"]["date"], "2026-03-01");
    // The refused hours send never reached the cross.
    EXPECT_EQ(farEnd.cross(kFirst)["hours"]["normal"], QJsonValue()) << "the refused send wrote nothing";
}

// Regedit is created but left empty, so no cross is known.
class WithoutAKnownCross : public SendActionTest
{
protected:
    WithoutAKnownCross()
        : SendActionTest(QStringList())
    {
    }
};

// Refused before any question, with a message naming the Regedit folder.
TEST_F(WithoutAKnownCross, ASendIsRefusedNamingTheFolderOfTheCrosses)
{
    EXPECT_EQ(run({}, [this] { action.sendClock(); }), QStringList());
    EXPECT_EQ(questions.told,
              QStringList{windowtesting::messageNamed(MessageId::NoCrossKnown).arg(home.file("Regedit"))});
    EXPECT_EQ(questions.started, 0);
    EXPECT_TRUE(link.port().written().isEmpty());
}

// With two known crosses the crosses window is asked; with one, a send goes to it without that
// question.
class SendToSeveralCrosses : public SendActionTest
{
protected:
    SendToSeveralCrosses()
        : SendActionTest({kFirst, kSecond})
    {
    }
};

// One run of sends in turn: the choice of crosses stands until a send from
// the history, whose crosses are its own.
TEST_F(SendToSeveralCrosses, TheCrossesAreAskedForOnceThenTheChoiceStandsUntilAHistorySend)
{
    // Each step gives the crosses answer, whether the hours window is closed, the expected
    // questions, the crosses found in the bytes written, and whether choiceMade is set afterwards.
    struct Step {
        const char *name;
        std::function<void(SendAction &)> start;
        std::optional<QStringList> crosses; // the answer of the known-crosses window
        bool hoursWindowClosed;
        QStringList asked;
        QStringList reached; // the crosses the step wrote to
        bool choiceStands;   // afterwards
    };
    const auto clock = [](SendAction &a) { a.sendClock(); };
    // A history send goes to the crosses of its record, here kSecond alone, for the given kind.
    const auto fromHistory = [](PendingSendKind kind) {
        return [kind](SendAction &a) { a.sendFromHistory(Program::Normal, {kSecond}, kind); };
    };
    const QString record = QStringLiteral("crosses of the record ") + kSecond;
    // Trace: the first clock asks and chooses kFirst. The second clock reuses that choice without
    // asking. The history clock asks about the record, writes to kSecond and clears the choice.
    // The next clock asks again and, with the window closed, sends nothing. The history brightness
    // asks its brightness before the record. The history hours, closed at their window, never
    // reach the crosses question.
    const Step steps[] = {
        {"a first clock", clock, QStringList{kFirst}, false, {"crosses"}, {kFirst}, true},
        {"the choice stands", clock, std::nullopt, false, {}, {kFirst}, true},
        {"a clock from the history",
         fromHistory(PendingSendKind::Clock),
         QStringList{kSecond},
         false,
         {record},
         {kSecond},
         false},
        {"the crosses are asked again; closed", clock, std::nullopt, false, {"crosses"}, {}, false},
        {"a brightness from the history",
         fromHistory(PendingSendKind::Brightness),
         QStringList{kSecond},
         false,
         {"brightness normal", record},
         {kSecond},
         false},
        {"hours from the history, their window closed",
         fromHistory(PendingSendKind::OpeningHours),
         QStringList{kSecond},
         true,
         {"hours"},
         {},
         false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        Answers answers;
        // nullopt closes the crosses window. In the second step the window is never opened.
        answers.crosses = step.crosses;
        if (step.hoursWindowClosed)
            answers.hours.reset();
        const qsizetype before = link.port().written().size();
        EXPECT_EQ(run(answers, [&] { step.start(action); }), step.asked);
        // Only this step's bytes. A cross counts as reached when its serial appears in them.
        const QByteArray sent = link.port().written().mid(before);
        QStringList reached;
        for (const QString &serial : {kFirst, kSecond}) {
            if (sent.contains(serial.toLatin1()))
                reached.append(serial);
        }
        EXPECT_EQ(reached, step.reached);
        EXPECT_EQ(choice.choiceMade, step.choiceStands);
    }
    // kSecond got brightness 2 from the history send, while kFirst was never sent a brightness.
    EXPECT_EQ(farEnd.cross(kSecond)["brightness"]["normal"]["digit"], "2");
    EXPECT_TRUE(farEnd.cross(kFirst)["brightness"]["normal"].isNull());
}

} // namespace
