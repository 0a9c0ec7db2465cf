// The main window's send entries as a user meets them, against the virtual
// cross: SET TIME, BRIGHTNESS CONTROL validated, WORKING HOURS CONTROL
// validated, each reaching the cross through the communication window.

#include "app/editorwindows.h"
#include "app/sendaction.h"
#include "app/ttpform.h"
#include "tests/app/startededitor.h"
#include "tests/support/testsupport.h"
#include "tests/tools/sim/simprocess.h"
#include "tests/ui/windowtesting.h"
#include "ui/tformerror.h"
#include "ui/tfrmnewbright.h"
#include "ui/ttimeform.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Serial given to the simulator. The constructor's Regedit file and every sim.state() lookup use
// the same key.
const QString kSerial = QStringLiteral("LD010-0006");

class MainWindowSend : public ::testing::Test
{
protected:
    MainWindowSend()
    {
        QDir(dir.path()).mkpath("Regedit");
        // A settings file for this serial under Regedit, holding using=1 in [system].
        testsupport::writeBytes(dir.filePath("Regedit/" + kSerial + ".ini"), "[system]\nusing=1\n");
        // The status lines are message texts: a home that speaks English.
        testsupport::writeBytes(dir.filePath("vividivu.ini"), "[Language]\nLanguage=ENGLISH\n");
        QDir(dir.path()).mkpath("language");
        // SendingOk's English text is the status the first test expects after Set Time.
        testsupport::writeBytes(dir.filePath("language/ENGLISH.ini"), "[Message]\nSendingOk=Sending OK\n");
    }

    // Does what `act` does in the window and waits for the send to end.
    void sendBy(Ttpform &window, const std::function<void()> &act)
    {
        QEventLoop loop;
        // Queued, so a sendEnded emitted while act still runs is posted to the loop and ends it
        // rather than being lost.
        QObject::connect(&window.sendAction(), &SendAction::sendEnded, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        // A 30 second cap: a send that never ends lets the test continue to its checks.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // act runs only after loop.exec() has started, so whatever it triggers, the windows and
        // the send included, is processed by this loop.
        QTimer::singleShot(0, &window, act);
        loop.exec();
    }

    QAction *menuEntry(Ttpform &window, const char *name) { return window.findChild<QAction *>(name); }

    QTemporaryDir dir;
};

TEST_F(MainWindowSend, SetTimeBrightnessAndWorkingHoursReachTheCross)
{
    SimProcess sim({"--serial", kSerial});
    ASSERT_FALSE(sim.device().isEmpty());
    StartedEditor editor(HomeFolder(dir.path()), CrossPort{sim.device(), true});
    Ttpform window(editor, QString());
    window.show();

    // Checked first, so a disabled entry stops the test instead of leading to a trigger that does
    // nothing.
    ASSERT_TRUE(menuEntry(window, "mniSetTime")->isEnabled());
    sendBy(window, [&] { menuEntry(window, "mniSetTime")->trigger(); });
    EXPECT_FALSE(sim.state()["crosses"][kSerial]["clock"].isNull());
    EXPECT_EQ(window.windows().communicationWindow()->statusText(), "Sending OK");
    EXPECT_TRUE(window.windows().communicationWindow()->summaryText().startsWith(
        kSerial + ": every step acknowledged"));
    windowtesting::saveScreenshot(*window.windows().communicationWindow(), "send-set-time");

    menuEntry(window, "mniBrightness")->trigger();
    ASSERT_TRUE(window.windows().newBright()->isVisible());
    sendBy(window, [&] {
        // Both clicks happen inside sendBy because OK starts the send whose end the loop waits
        // for. btnBright4 is expected to make the simulator store level high.
        windowtesting::clickChild(window.windows().newBright(), "btnBright4");
        windowtesting::clickChild(window.windows().newBright(), "btnOK");
    });
    EXPECT_EQ(sim.state()["crosses"][kSerial]["brightness"]["normal"]["level"], "high");

    menuEntry(window, "mniWorkingHours")->trigger();
    ASSERT_TRUE(window.windows().timeForm()->isVisible());
    sendBy(window, [&] { windowtesting::clickChild(window.windows().timeForm(), "btnValider"); });
    const QJsonObject cross = sim.state()["crosses"][kSerial].toObject();
    // Seven copies of the 16-character 0900170009001700, 112 characters in all: the hours the form
    // sends when validated as opened.
    EXPECT_EQ(cross["hours"]["normal"], QString("0900170009001700").repeated(7));
    EXPECT_EQ(cross["switchOff"], "2400");
    EXPECT_EQ(cross["switchOn"], "2400");
    EXPECT_TRUE(
        window.windows().communicationWindow()->summaryText().contains("  switch-on    acknowledged"));
    windowtesting::saveScreenshot(*window.windows().communicationWindow(), "send-working-hours");
}

TEST_F(MainWindowSend, ABrightnessWindowClosedWithoutOkSendsNothing)
{
    SimProcess sim({"--serial", kSerial});
    ASSERT_FALSE(sim.device().isEmpty());
    StartedEditor editor(HomeFolder(dir.path()), CrossPort{sim.device(), true});
    Ttpform window(editor, QString());
    window.show();
    menuEntry(window, "mniBrightness")->trigger();
    // Closing instead of pressing OK: no send may run, and the simulator's log must stay empty.
    window.windows().newBright()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.sendAction().isRunning());
    EXPECT_TRUE(sim.log().isEmpty());
}

} // namespace
