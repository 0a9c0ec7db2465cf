// The main window's serial link: the port the command line names, the
// windows that show what the link reports, and a virtual cross named as such.

#include "app/editorwindows.h"
#include "app/ttpform.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "tests/app/startededitor.h"
#include "tests/support/testsupport.h"
#include "tests/tools/sim/simprocess.h"
#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Serial handed to the simulator and to sendClock; sim.state() is read under this same key.
const QString kSerial = QStringLiteral("LD010-0006");

// Runs one job on the window's link and waits for its end.
void runOnLink(Editor &editor, Ttpform &window, LinkWorker::Job job)
{
    QEventLoop loop;
    // Queued, so a finish emitted before loop.exec() runs is posted to the loop and still ends it
    // once it starts, instead of being missed.
    QObject::connect(&editor.linkWorker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    // Caps the wait at 15 seconds, so a job that never finishes lets the test go on to its checks
    // instead of hanging.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    // The communication window is told an operation begins before the job goes to the worker. The
    // checks after the wait read that window.
    window.windows().communicationWindow()->beginOperation("patientez svp...");
    editor.linkWorker().submit(std::move(job));
    loop.exec();
}

// The status bar's word on the port, once the window is up.
QString statusBarNotice(const Ttpform &window)
{
    // Handles pending events first, so whatever the shown window still has queued can reach the
    // label before it is read. A missing label gives an empty string, which fails the comparison.
    QCoreApplication::processEvents();
    const auto *label = window.findChild<QLabel *>("lblCrossPort");
    return label ? label->text() : QString();
}

// The status lines are message texts: a home that speaks English.
void speakEnglish(const QTemporaryDir &dir)
{
    testsupport::writeBytes(dir.filePath("vividivu.ini"), "[Language]\nLanguage=ENGLISH\n");
    QDir(dir.path()).mkpath("language");
    // SendingOk gets the English text that the first test expects as the communication window's
    // status.
    testsupport::writeBytes(dir.filePath("language/ENGLISH.ini"), "[Message]\nSendingOk=Sent successfully\n");
}

TEST(MainWindowLink, ASimulatedCrossIsNamedAndAnswersTheWindowsLink)
{
    SimProcess sim({"--serial", kSerial});
    ASSERT_FALSE(sim.device().isEmpty());
    QTemporaryDir dir;
    speakEnglish(dir);
    // The simulator's device with the flag set to true: the expected status text names it as a
    // simulated cross, while the false flag in the next test gives the plain serial port wording.
    StartedEditor editor(HomeFolder(dir.path()), CrossPort{sim.device(), true});
    Ttpform window(editor, QString());
    window.show();
    EXPECT_EQ(statusBarNotice(window), "Simulated cross (veltrano-sim) on " + sim.device());

    // The result of sendClock is discarded. Success shows instead in the window's status and in
    // the clock the simulator stored.
    runOnLink(editor, window, [](SettingCommands &commands) { static_cast<void>(commands.sendClock(kSerial)); });
    EXPECT_EQ(window.windows().communicationWindow()->statusText(), "Sent successfully");
    EXPECT_FALSE(window.windows().communicationWindow()->isHelpPanelShown());
    EXPECT_FALSE(sim.state()["crosses"][kSerial]["clock"].isNull());
}

TEST(MainWindowLink, APortThatFailsIsReportedAsFailed)
{
    QTemporaryDir dir;
    StartedEditor editor(HomeFolder(dir.path()), CrossPort{"/dev/veltrano-no-such-device", false});
    Ttpform window(editor, QString());
    window.show();
    EXPECT_EQ(statusBarNotice(window), "Serial port /dev/veltrano-no-such-device: no such device");

    runOnLink(editor, window, [](SettingCommands &commands) { static_cast<void>(commands.sendClock(kSerial)); });
    // A failed port shows the port-error window and leaves the communication window hidden.
    EXPECT_TRUE(window.windows().portErrorWindow()->isVisible());
    EXPECT_FALSE(window.windows().communicationWindow()->isVisible());
}

TEST(MainWindowLink, TheUsualPortIsTheTransmitterElseTheStoredNumber)
{
    QTemporaryDir dir;
    testsupport::writeBytes(HomeFolder(dir.path()).settingsFile(), "[system]\ncommport=10\n");
    StartedEditor editor{HomeFolder(dir.path())};
    Ttpform window(editor, QString());
    window.show();
    // No port was given, so the editor holds no device and the status must come from a found
    // transmitter or from the stored commport.
    EXPECT_EQ(editor.crossPort().device, QString());
    const QString status = statusBarNotice(window);
    // A real adapter on the machine changes the status text, so the test skips rather than fails.
    if (status.startsWith("Transmitter "))
        GTEST_SKIP() << "this machine has a USB serial adapter: " << status.toStdString();
    EXPECT_EQ(status, "No transmitter found; commport 10 names no port");
}

} // namespace
