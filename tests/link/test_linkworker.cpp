/*
 * Checks that LinkWorker runs jobs and sequences away from the test's thread, against a fake
 * serial port, and reports their ends and statuses as the windows would see them. SetUp turns each
 * worker signal into an entry of received. run() clears received, submits one job, and spins a
 * local event loop until operationFinished arrives or a ten-second timer fires. Sequences, and
 * jobs with their own callbacks, are awaited with loops of their own, because a sequence emits no
 * operationFinished. Each test sets up the port first, through answerAfter, refuseOpen or
 * denyAccess, and then submits.
 */
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "tests/link/fakelink.h"
#include "tests/link/linktestprint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A status line as the windows would receive it: the message's key and colour.
QString statusEvent(MessageId message, StatusColour colour)
{
    // Any colour other than Green is written as red, so each expected string ends in one of just
    // two suffixes.
    return messageKey(message) + (colour == StatusColour::Green ? " green" : " red");
}
// Built once so that every expectation compares against the same two strings.
const QString SendingOkGreen = statusEvent(MessageId::SendingOk, StatusColour::Green);
const QString AnswerErrorRed = statusEvent(MessageId::AnswerError, StatusColour::Red);

// What the windows would receive from the worker, in order.
struct Received {
    // Kept in arrival order: a progress percent as its number, a help request as "help", and a
    // port failure with the "port error: " prefix.
    QStringList events;
    // Set only by operationFinished. run() asserts it to tell a real end from the ten-second
    // timeout.
    bool finished = false;
    bool succeeded = false;
};

class LinkWorkerTest : public ::testing::Test
{
protected:
    // Declared before port and thread, whose initialisers read it, because members are built in
    // declaration order.
    FakeLinkThread fake;
    FakePort *port = &fake.port();
    LinkThread &thread = fake.thread();
    Received received;

    void SetUp() override
    {
        LinkWorker *worker = &thread.worker();
        // context lives on the test's thread, so signals emitted on the worker's thread arrive
        // queued. The lambdas therefore touch received only while the test runs an event loop.
        QObject::connect(worker, &LinkWorker::statusChanged, &context,
                         [this](MessageId message, StatusColour colour) {
                             received.events << statusEvent(message, colour);
                         });
        QObject::connect(worker, &LinkWorker::progressChanged, &context,
                         [this](int percent) { received.events << QString::number(percent); });
        QObject::connect(worker, &LinkWorker::helpPanelRequested, &context,
                         [this] { received.events << "help"; });
        QObject::connect(worker, &LinkWorker::portUnavailable, &context,
                         [this](const QString &reason, bool accessDenied) {
                             received.events << "port error: " + reason + (accessDenied ? " (access)" : "");
                         });
        QObject::connect(worker, &LinkWorker::operationFinished, &context, [this](bool succeeded) {
            received.finished = true;
            received.succeeded = succeeded;
        });
    }

    // Runs a job on the worker's thread and waits (without sleeping) for its end.
    void run(LinkWorker::Job job)
    {
        // Cleared so that a run sees only the events of its own job.
        received = {};
        QEventLoop loop;
        // Connected after the SetUp lambdas and before the submit. Both queued calls reach this
        // thread in connection order, so received.finished is already set when the loop quits, and
        // the end cannot arrive before this connection exists.
        QObject::connect(&thread.worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit);
        // A hung job ends the wait after ten seconds and then fails the assertion below, instead
        // of blocking the suite.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        thread.worker().submit(std::move(job));
        loop.exec();
        ASSERT_TRUE(received.finished);
    }

    QObject context; // receives the signals on the test's thread
};

TEST_F(LinkWorkerTest, AcknowledgedCommandReportsProgressAndSendingOkFromTheWorkerThread)
{
    // The fake port replies to the given request with the given answer after 100 ms. Without this,
    // the command gets no answer and fails.
    port->answerAfter(QByteArray("\xFF\x28"), QByteArray("\xAA"), 100ms);
    QThread *jobThread = nullptr;
    run([&jobThread](SettingCommands &commands) {
        jobThread = QThread::currentThread();
        static_cast<void>(commands.sendClock("LD010-0006"));
    });
    EXPECT_NE(jobThread, QThread::currentThread());
    // Exactly one progress value, 100, comes before the green status.
    EXPECT_EQ(received.events, (QStringList{"100", SendingOkGreen}));
    EXPECT_TRUE(received.succeeded);
    // The worker closes the port once the job has ended.
    EXPECT_FALSE(port->isOpen());
}

TEST_F(LinkWorkerTest, FailuresShowAnswerErrorWithHelpOrThePortError)
{
    run([](SettingCommands &commands) {
        // The literal is split in two because a hex escape takes in every hex digit after it.
        // Written together, the 1 would become part of the escape.
        static_cast<void>(commands.sendBrightness("LD010-0006", "\xDE"
                                                                "1"));
    });
    // No answer was set up, so the send fails: full progress, then the red status, then the help
    // panel request.
    EXPECT_EQ(received.events, (QStringList{"100", AnswerErrorRed, "help"}));
    EXPECT_FALSE(received.succeeded);

    port->refuseOpen = true;
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    // A port that will not open produces only the port error: no progress, no status and no help.
    EXPECT_EQ(received.events, (QStringList{"port error: /dev/ttyUSB0: No such file or directory"}));
    EXPECT_FALSE(received.succeeded);

    port->refuseOpen = false;
    port->denyAccess = true;
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    // The accessDenied flag adds the "(access)" suffix.
    EXPECT_EQ(received.events, (QStringList{"port error: /dev/ttyUSB0: Permission denied (access)"}));

    // The next operation opens the port again.
    port->denyAccess = false;
    // A refused open leaves no state behind. With an answer set up, the next job opens the port
    // and succeeds.
    port->answerAfter(QByteArray("\xFF\x28"), QByteArray("\xAA"), 10ms);
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    EXPECT_TRUE(received.succeeded);
}

TEST_F(LinkWorkerTest, SequenceRunsOnTheWorkerWithItsPortAndReportsNothingOfItsOwn)
{
    port->answerAfter(QByteArray("\xFF\x28"), QByteArray("\xAA"), 10ms);
    QEventLoop loop;
    QThread *sequenceThread = nullptr;
    SerialPort *sequencePort = nullptr;
    thread.worker().submitSequence([&](SerialPort &usedPort, LinkClock &, PortSelection &ports) {
        sequenceThread = QThread::currentThread();
        sequencePort = &usedPort;
        usedPort.open(ports.deviceName()); // left open: the worker closes it
        // The loop lives on the test's thread, so quitting it is posted there rather than called
        // from the worker.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_NE(sequenceThread, nullptr);
    EXPECT_NE(sequenceThread, QThread::currentThread());
    EXPECT_EQ(sequencePort, port);
    EXPECT_EQ(port->openedDevices, QStringList{"/dev/ttyUSB0"});
    // Delivers whatever is already queued, so an operationFinished posted for the sequence would
    // have set finished by now.
    QCoreApplication::processEvents();
    EXPECT_FALSE(received.finished); // no operationFinished for a sequence
    // The close follows the sequence on the worker: a job queued after it sees the port closed.
    bool openAfter = true;
    // The worker runs queued work in order, so this job starts only after the sequence and the
    // close that follows it.
    run([&](SettingCommands &) { openAfter = port->isOpen(); });
    EXPECT_FALSE(openAfter);
}

TEST_F(LinkWorkerTest, AJobThatThrowsStillEndsAndCountsAsFailed)
{
    run([](SettingCommands &commands) {
        static_cast<void>(commands.sendServiceSequence()); // opens and closes the port
        // The exception leaves the job after the service sequence's green status. The expected
        // events show the worker turning it into the red status and help and still ending the
        // operation; otherwise run() would time out.
        throw std::runtime_error("unexpected");
    });
    EXPECT_EQ(received.events, (QStringList{SendingOkGreen, AnswerErrorRed, "help"}));
    EXPECT_FALSE(received.succeeded);
    // Nothing stays queued behind the failed job.
    EXPECT_FALSE(thread.worker().hasPendingJobs());
}

TEST_F(LinkWorkerTest, EachJobReportsItsOwnEndToItsSubmitter)
{
    // The last argument limits the fake port to one answer, so the second job's send fails.
    port->answerAfter(QByteArray("\xFF\x28"), QByteArray("\xAA"), 10ms, 1); // only the first is answered
    std::vector<std::pair<int, bool>> ends;
    QEventLoop loop;
    const auto job = [](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); };
    // Each submit carries its own callback, delivered to context on the test's thread, in place of
    // the shared operationFinished.
    thread.worker().submit(job, &context, [&ends](bool ok) { ends.emplace_back(1, ok); });
    thread.worker().submit(job, &context, [&ends, &loop](bool ok) {
        ends.emplace_back(2, ok);
        loop.quit();
    });
    // The first job is still waiting for its 10 ms answer, so the second is still queued.
    EXPECT_TRUE(thread.worker().hasPendingJobs());
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // Each end went to its own callback, in the order the jobs were submitted.
    EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
    EXPECT_FALSE(thread.worker().hasPendingJobs());
}

TEST_F(LinkWorkerTest, ASequenceThatThrowsEndsWithThePortClosedAndTellsItsSubmitter)
{
    // Stays empty until the callback runs, so a timeout fails the check below instead of passing
    // as false.
    std::optional<bool> ended;
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    thread.worker().submitSequence(
        [](SerialPort &usedPort, LinkClock &, PortSelection &ports) {
            usedPort.open(ports.deviceName());
            throw std::runtime_error("unexpected");
        },
        &context,
        [&](bool ok) {
            ended = ok;
            loop.quit();
        });
    loop.exec();
    EXPECT_EQ(ended, false);
    EXPECT_FALSE(received.finished); // still nothing for the communication window
    bool openAfter = true;
    // The port the throwing sequence opened was closed before this job ran.
    run([&](SettingCommands &) { openAfter = port->isOpen(); });
    EXPECT_FALSE(openAfter);
}

} // namespace
