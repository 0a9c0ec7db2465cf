/*
 * Checks the communication window and the port-error window on their own and fed by a link worker
 * on a fake port and clock. The communication window shares RunFlags with its callers:
 * finishOperation sets operationFinished, closing clears it, and the window refuses to close while
 * an exchange runs. showLinkReportsIn must be connected before a job is submitted. Each exchange
 * is then waited for in an event loop ended by the worker's operationFinished, with a ten-second
 * timer against a hang.
 */
#include "app/settings/inifile.h"
#include "link/linkworker.h"
#include "link/settingcommands.h"
#include "tests/link/fakelink.h"
#include "tests/link/linktestprint.h"
#include "tests/ui/windowtesting.h"
#include "ui/linkwindows.h"
#include "ui/runflags.h"
#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

class LinkWindowsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    RunFlags flags;
    // The window reads and clears flags.operationFinished and looks up its texts through
    // messageNamed.
    Tformerror communication{home, flags, windowtesting::messageNamed};
    TfrmPortError portError{home};

    void setLanguage(const QString &language)
    {
        // A failing ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(IniFile(home.settingsFile()).writeString("Language", "Language", language));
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
    // close is refused until finishOperation has run.
    EXPECT_TRUE(communication.isVisible()); // refused while the exchange runs

    communication.finishOperation();
    EXPECT_TRUE(flags.operationFinished);
    EXPECT_TRUE(okButton()->isEnabled());
    okButton()->click();
    EXPECT_FALSE(communication.isVisible());
    EXPECT_FALSE(flags.operationFinished); // closing clears the flag

    // On show, OK follows the flag as it stands then, so a set flag enables it at once.
    flags.operationFinished = true;
    communication.show();
    EXPECT_TRUE(okButton()->isEnabled());
}

// Fitted to a short status, the window stays wide enough for its title in
// the window manager's bold font, in every language's words.
TEST_F(LinkWindowsTest, CommunicationWindowIsNeverNarrowerThanItsTitle)
{
    for (const QString title : {"Communication", "Communicatie met het kruis", "Comunicazione"}) {
        communication.setWindowTitle(title);
        communication.beginOperation("patientez svp...");
        QFont bold = communication.font();
        bold.setBold(true);
        // The window must stay more than 100 pixels wider than the bold title, whatever the status
        // text.
        EXPECT_GT(communication.width(), QFontMetrics(bold).horizontalAdvance(title) + 100)
            << title.toStdString();
        communication.finishOperation();
        // Each title ends with finishOperation and close, so the next one starts from a closed,
        // unlocked window.
        communication.close();
    }
}

TEST_F(LinkWindowsTest, HelpPanelSpeaksTheConfiguredLanguageAndOffersTheSupportAddress)
{
    ASSERT_TRUE(IniFile(home.settingsFile()).writeString("system", "SupportAddress", "help@example.org"));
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
    // After a hide and show in Spanish, the help panel starts hidden, the French label stays the
    // one shown, and the English label keeps its text.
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
    // The link is triggered by emitting linkActivated directly; any link text leads to one
    // faqRequested.
    emit portError.findChild<QLabel *>("lblItaliano")->linkActivated("faq");
    EXPECT_EQ(requests, 1);
}

TEST_F(LinkWindowsTest, WorkerReportsReachTheWindows)
{
    FakeLinkThread fake;
    FakePort *port = &fake.port();
    LinkThread &thread = fake.thread();
    showLinkReportsIn(thread.worker(), communication, portError);
    const auto run = [&](LinkWorker::Job job) {
        QEventLoop loop;
        // The worker signals from its own thread; the queued connection to loop ends the wait in
        // this thread.
        QObject::connect(&thread.worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // beginOperation puts the window into its running state before the job starts, as a real
        // send would.
        communication.beginOperation("patientez svp...");
        thread.worker().submit(std::move(job));
        loop.exec();
    };

    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    // Nothing is scripted on the fake port, so the exchange ends in an answer error. The help
    // panel shows, the progress bar reaches 100 and OK is enabled.
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::AnswerError));
    EXPECT_TRUE(communication.isHelpPanelShown());
    EXPECT_TRUE(okButton()->isEnabled());
    EXPECT_EQ(communication.findChild<QProgressBar *>("pbSend")->value(), 100);

    port->refuseOpen = true;
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    // A port that cannot be opened hides the communication window and shows the driver text
    // instead.
    EXPECT_FALSE(communication.isVisible());
    EXPECT_TRUE(portError.isVisible());
    const QString driverText = portError.visibleText();
    EXPECT_TRUE(driverText.contains("driver")) << driverText.toStdString();

    // A device the user may not open: the window says how to get the right,
    // not that the driver is missing.
    portError.hide();
    port->refuseOpen = false;
    port->denyAccess = true;
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    EXPECT_TRUE(portError.isVisible());
    EXPECT_EQ(portError.visibleText(), portAccessAdvice());
    EXPECT_TRUE(portError.visibleText().contains("sudo adduser $USER dialout"));

    portError.hide();
    port->denyAccess = false;
    port->refuseOpen = true;
    run([](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); });
    // Refusing the open again brings back the same driver text, so the access advice does not stay
    // once the cause changes.
    EXPECT_EQ(portError.visibleText(), driverText);
}

// Whatever way an exchange ends, the communication window can be closed
// afterwards; while a later exchange is still queued it cannot.
class ExchangeEndTest : public LinkWindowsTest
{
protected:
    // Members of this class are built after the base's windows and destroyed before them, so the
    // fake link thread goes away while the windows still exist.
    FakeLinkThread fake;
    FakeClock *clock = &fake.clock();
    FakePort *port = &fake.port();
    LinkThread &thread = fake.thread();

    // Reports are wired in SetUp, before any job can be sent.
    void SetUp() override { showLinkReportsIn(thread.worker(), communication, portError); }

    // Sends through the communication window and waits until the window has
    // heard the end (this connection comes after the window's own).
    void sendAndWait(LinkWorker::Job job)
    {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QObject::connect(&thread.worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit);
        sendWithProgress(thread.worker(), communication, MessageId::Sending, std::move(job));
        // Checked before loop.exec, so the window is still in its sending state with OK disabled.
        EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::Sending));
        EXPECT_FALSE(okButton()->isEnabled());
        loop.exec();
    }

    bool closes()
    {
        // Returns true only if the window accepted the close, that is, it did not refuse it as
        // running.
        communication.show();
        communication.close();
        return !communication.isVisible();
    }
};

TEST_F(ExchangeEndTest, EveryEndLetsTheWindowBeClosed)
{
    const auto temperature = [](SettingCommands &commands) {
        static_cast<void>(commands.sendHardwareOption("LD010-0006", HardwareOption::Temperature, -3));
    };
    const struct {
        const char *end;
        std::function<void()> script;
        LinkWorker::Job job;
    } cases[] = {
        {"acknowledged", [this] { port->answerAfter("\xFF\x28", "\xAA", 10ms, 1); }, temperature},
        {"wrong answer", [this] { port->answerAfter("\xFF\x28", "\xFD", 10ms, 1); }, temperature},
        {"time-out", [] {}, temperature},
        {"port unavailable", [this] { port->refuseOpen = true; }, temperature},
        {"port lost", [this] { port->unplugAt = clock->elapsed() + 250ms; }, temperature},
        {"exception", [] {}, [](SettingCommands &) { throw std::runtime_error("unexpected"); }},
    };
    for (const auto &c : cases) {
        // Earlier cases leave refuseOpen or unplugAt set, so each case starts from an open,
        // plugged port.
        port->refuseOpen = false;
        port->unplugAt.reset();
        c.script();
        sendAndWait(c.job);
        EXPECT_TRUE(flags.operationFinished) << c.end;
        EXPECT_TRUE(okButton()->isEnabled()) << c.end;
        EXPECT_TRUE(closes()) << c.end;
    }
}

TEST_F(ExchangeEndTest, TheWindowStaysLockedWhileAnotherExchangeIsQueued)
{
    port->answerAfter("\xFF\x28", "\xAA", 10ms);
    QSemaphore firstSeen;
    const auto first = [](SettingCommands &commands) { static_cast<void>(commands.sendClock("LD010-0006")); };
    const auto second = [&firstSeen](SettingCommands &commands) {
        // tryAcquire holds the second job until the first end has been checked, with a ten-second
        // bound against a hang.
        firstSeen.tryAcquire(1, 10000); // runs on until the window has heard of the first
        static_cast<void>(commands.sendClock("LD010-0006"));
    };
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    int ends = 0;
    bool lockedAfterFirst = false;
    // loop is the context object, so this lambda runs in the test's thread, where the windows
    // live.
    QObject::connect(&thread.worker(), &LinkWorker::operationFinished, &loop, [&] {
        if (++ends == 1) {
            // At the first end the second exchange is still pending, so OK must stay disabled and
            // close must be refused.
            lockedAfterFirst = !okButton()->isEnabled() && !closes();
            firstSeen.release();
        } else {
            loop.quit();
        }
    });
    // Both jobs are queued before the loop starts, so the second follows the first without a
    // pause.
    sendWithProgress(thread.worker(), communication, MessageId::Sending, first);
    sendWithProgress(thread.worker(), communication, MessageId::Sending, second);
    loop.exec();
    EXPECT_TRUE(lockedAfterFirst);
    // Only after the second end does the window unlock and accept a close.
    EXPECT_TRUE(okButton()->isEnabled());
    EXPECT_TRUE(closes());
}

} // namespace
