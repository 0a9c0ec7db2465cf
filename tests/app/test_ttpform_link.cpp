// The main window's serial link: the port the command line names, the
// windows that show what the link reports, and a virtual cross named as such.

#include "app/ttpform.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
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

const QString kSerial = QStringLiteral("LD010-0006");

// Runs one job on the window's link and waits for its end.
void runOnLink(Ttpform &window, LinkWorker::Job job)
{
    QEventLoop loop;
    QObject::connect(&window.linkWorker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    window.communicationWindow()->beginOperation("patientez svp...");
    window.linkWorker().submit(std::move(job));
    loop.exec();
}

QString statusBarNotice(const Ttpform &window)
{
    const auto *label = window.findChild<QLabel *>("lblCrossPort");
    return label ? label->text() : QString();
}

// The status lines are message texts: a home that speaks English.
void speakEnglish(const QTemporaryDir &dir)
{
    testsupport::writeBytes(dir.filePath("vividivu.ini"), "[Language]\nLanguage=ENGLISH\n");
    QDir(dir.path()).mkpath("language");
    testsupport::writeBytes(dir.filePath("language/ENGLISH.ini"), "[Message]\nSendingOk=Sent successfully\n");
}

TEST(MainWindowLink, ASimulatedCrossIsNamedAndAnswersTheWindowsLink)
{
    SimProcess sim({"--serial", kSerial});
    ASSERT_FALSE(sim.device().isEmpty());
    QTemporaryDir dir;
    speakEnglish(dir);
    Ttpform window(HomeFolder(dir.path()), QString(), CrossPort{sim.device(), true});
    window.show();
    EXPECT_EQ(statusBarNotice(window), "Simulated cross (veltrano-sim) on " + sim.device());

    runOnLink(window, [](SettingCommands &commands) { static_cast<void>(commands.sendClock(kSerial)); });
    EXPECT_EQ(window.communicationWindow()->statusText(), "Sent successfully");
    EXPECT_FALSE(window.communicationWindow()->isHelpPanelShown());
    EXPECT_FALSE(sim.state()["crosses"][kSerial]["clock"].isNull());
}

TEST(MainWindowLink, APortThatFailsIsReportedAsFailed)
{
    QTemporaryDir dir;
    Ttpform window(HomeFolder(dir.path()), QString(), CrossPort{"/dev/veltrano-no-such-device", false});
    window.show();
    EXPECT_EQ(statusBarNotice(window), "Serial port /dev/veltrano-no-such-device: no such device");

    runOnLink(window, [](SettingCommands &commands) { static_cast<void>(commands.sendClock(kSerial)); });
    EXPECT_TRUE(window.portErrorWindow()->isVisible());
    EXPECT_FALSE(window.communicationWindow()->isVisible());
}

TEST(MainWindowLink, TheUsualPortIsTheTransmitterElseTheStoredNumber)
{
    QTemporaryDir dir;
    testsupport::writeBytes(HomeFolder(dir.path()).settingsFile(), "[system]\ncommport=10\n");
    Ttpform window(HomeFolder(dir.path()), QString());
    window.show();
    EXPECT_EQ(window.crossPort().device, QString());
    const QString status = statusBarNotice(window);
    if (status.startsWith("Transmitter "))
        GTEST_SKIP() << "this machine has a USB serial adapter: " << status.toStdString();
    EXPECT_EQ(status, "No transmitter found; commport 10 names no port");
}

} // namespace
