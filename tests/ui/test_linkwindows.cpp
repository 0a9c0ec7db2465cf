#include "app/settings/inifile.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "tests/link/fakeserial.h"
#include "tests/link/linktestprint.h"
#include "ui/linkwindows.h"
#include "ui/runflags.h"
#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LinkWindowsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    RunFlags flags;
    Tformerror communication{home, flags};
    TfrmPortError portError{home};

    void setLanguage(const QString &language)
    {
        IniFile(home.settingsFile()).writeString("Language", "Language", language);
    }
    QPushButton *okButton() { return communication.findChild<QPushButton *>("btnOK"); }
    bool helpShown(const char *name) { return !communication.findChild<QLabel *>(name)->isHidden(); }
};

TEST_F(LinkWindowsTest, CommunicationWindowClosesOnlyAfterTheOperationFinished)
{
    communication.beginOperation("patientez svp...");
    EXPECT_TRUE(communication.isVisible());
    EXPECT_FALSE(okButton()->isEnabled());
    EXPECT_FALSE(communication.isHelpPanelShown());

    communication.close();
    EXPECT_TRUE(communication.isVisible()); // refused while the exchange runs

    communication.finishOperation();
    EXPECT_TRUE(flags.operationFinished);
    EXPECT_TRUE(okButton()->isEnabled());
    okButton()->click();
    EXPECT_FALSE(communication.isVisible());
    EXPECT_FALSE(flags.operationFinished); // closing clears the flag

    flags.operationFinished = true;
    communication.show();
    EXPECT_TRUE(okButton()->isEnabled());
}

TEST_F(LinkWindowsTest, HelpPanelSpeaksTheConfiguredLanguageAndOffersTheSupportAddress)
{
    IniFile(home.settingsFile()).writeString("system", "SupportAddress", "help@example.org");
    setLanguage("FRANCAIS");
    communication.show();
    communication.showHelpPanel();
    EXPECT_TRUE(communication.isHelpPanelShown());
    EXPECT_TRUE(helpShown("lblHelpFrancais"));
    EXPECT_FALSE(helpShown("lblHelpEnglish"));
    EXPECT_EQ(communication.findChild<QLabel *>("lblSupportAddress")->text(),
              "<a href=\"mailto:help@example.org\">help@example.org</a>");

    // A language without a help text keeps the one shown before.
    communication.hide();
    setLanguage("SPANISH");
    communication.show();
    EXPECT_FALSE(communication.isHelpPanelShown());
    EXPECT_TRUE(helpShown("lblHelpFrancais"));
    EXPECT_EQ(communication.findChild<QLabel *>("lblHelpEnglish")->text(),
              "Check that the cross is energized (on)\n"
              "Move the antenna in the direction of the cross and try again\n\n"
              "If the problem persists, the transmitter may be defective, we write: ");
}

TEST_F(LinkWindowsTest, PortErrorWindowShowsTheTextOfTheLanguageAndItsLinkAsksForTheFaq)
{
    const struct {
        const char *language;
        const char *text;
    } cases[] = {
        {"ENGLISH", "The pilot (or driver) of the transmitter has not been installed correctly. \n"
                    "Click here to open the procedure for installing the driver."},
        {"FRANCAIS", "Le pilote (ou driver) de l'émetteur n'a pas été installé correctement. \n"
                     "Cliquez ici pour ouvrir la procédure d'installation du pilote"},
        {"CHINESE", "Le pilote (ou driver) de l'émetteur n'a pas été installé correctement. \n"
                    "Cliquez ici pour ouvrir la procédure d'installation du pilote"},
    };
    for (const auto &c : cases) {
        setLanguage(c.language);
        portError.show();
        EXPECT_EQ(portError.visibleText(), QString::fromUtf8(c.text)) << c.language;
        portError.hide();
    }
    int requests = 0;
    QObject::connect(&portError, &TfrmPortError::faqRequested, [&requests] { ++requests; });
    emit portError.findChild<QLabel *>("lblItaliano")->linkActivated("faq");
    EXPECT_EQ(requests, 1);
}

TEST_F(LinkWindowsTest, WorkerReportsReachTheWindows)
{
    FakeClock *clock = new FakeClock;
    FakePort *port = new FakePort(*clock);
    LinkThread thread(std::make_unique<LinkWorker>(std::unique_ptr<SerialPort>(port),
                                                   std::unique_ptr<LinkClock>(clock),
                                                   PortSelection::fixedDevice("/dev/ttyUSB0")));
    showLinkReportsIn(thread.worker(), communication, portError);
    const auto run = [&](LinkWorker::Job job) {
        QEventLoop loop;
        QObject::connect(&thread.worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        communication.beginOperation("patientez svp...");
        thread.worker().submit(std::move(job));
        loop.exec();
    };

    run([](SettingCommands &commands) { commands.sendClock("LD010-0006"); });
    EXPECT_EQ(communication.statusText(), "The cross did not answer");
    EXPECT_TRUE(communication.isHelpPanelShown());
    EXPECT_TRUE(okButton()->isEnabled());
    EXPECT_EQ(communication.findChild<QProgressBar *>("pbSend")->value(), 100);

    port->refuseOpen = true;
    run([](SettingCommands &commands) { commands.sendClock("LD010-0006"); });
    EXPECT_FALSE(communication.isVisible());
    EXPECT_TRUE(portError.isVisible());
    const QString driverText = portError.visibleText();
    EXPECT_TRUE(driverText.contains("driver")) << driverText.toStdString();

    // A device the user may not open: the window says how to get the right,
    // not that the driver is missing.
    portError.hide();
    port->refuseOpen = false;
    port->denyAccess = true;
    run([](SettingCommands &commands) { commands.sendClock("LD010-0006"); });
    EXPECT_TRUE(portError.isVisible());
    EXPECT_EQ(portError.visibleText(), portAccessAdvice());
    EXPECT_TRUE(portError.visibleText().contains("sudo adduser $USER dialout"));

    portError.hide();
    port->denyAccess = false;
    port->refuseOpen = true;
    run([](SettingCommands &commands) { commands.sendClock("LD010-0006"); });
    EXPECT_EQ(portError.visibleText(), driverText);
}

} // namespace
