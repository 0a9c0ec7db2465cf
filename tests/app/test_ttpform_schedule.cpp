#include "app/editorwindows.h"
#include "app/sendaction.h"
#include "app/ttpform.h"
#include "tests/app/startededitor.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmnewbright.h"
#include "ui/ttimeform.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowSchedule, TheMenuOpensTheHoursAndBrightnessWindowsForTheirOwnSend)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    testsupport::writeBytes(home.settingsFile(), "[time]\nstarth2.1=7\n");
    StartedEditor editor(home);
    Ttpform window(editor, QString());
    window.show();
    QSignalSpy sends(&window.sendAction(), &SendAction::sendStarting);

    // The hours are loaded at first show, without showing their window.
    TtimeForm *hours = window.windows().timeForm();
    EXPECT_FALSE(hours->isVisible());
    EXPECT_EQ(hours->hoursText().mid(8, 8), "07001700");

    // Closed without validating: nothing to send.
    window.findChild<QAction *>("mniWorkingHours")->trigger();
    EXPECT_TRUE(hours->isVisible());
    hours->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(sends.count(), 0);

    // Validated: the brightness is sent alone once the window has closed (no
    // cross is known here, which the send then says).
    window.findChild<QAction *>("mniBrightness")->trigger();
    TfrmNewBright *brightness = window.windows().newBright();
    EXPECT_TRUE(brightness->isVisible());
    brightness->findChild<QPushButton *>("btnOK")->click();
    EXPECT_EQ(brightness->sendField().toHex(), "dc30ff27");
    EXPECT_EQ(sends.count(), 0);
    QString told;
    windowtesting::readNextMessage(told);
    QCoreApplication::processEvents();
    EXPECT_EQ(sends.count(), 1);
    EXPECT_TRUE(told.startsWith("No cross is known")) << told.toStdString();
    EXPECT_FALSE(window.sendAction().isRunning());
    EXPECT_TRUE(editor.runFlags().showNonStopWarning);
}

} // namespace
