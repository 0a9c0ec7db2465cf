#include "app/ttpform.h"
#include "tests/support/testsupport.h"
#include "ui/tfrmnewbright.h"
#include "ui/ttimeform.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowSchedule, TheMenuOpensTheHoursAndBrightnessWindowsForTheirOwnSend)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    testsupport::writeBytes(home.settingsFile(), "[time]\nstarth2.1=7\n");
    Ttpform window(home, QString());
    window.show();

    // The hours are loaded at first show, without showing their window.
    TtimeForm *hours = window.timeForm();
    EXPECT_FALSE(hours->isVisible());
    EXPECT_EQ(hours->hoursText().mid(8, 8), "07001700");

    window.findChild<QAction *>("mniWorkingHours")->trigger();
    EXPECT_TRUE(hours->isVisible());
    EXPECT_EQ(window.sendSession().pendingSendKind, PendingSendKind::OpeningHours);
    hours->close();
    EXPECT_TRUE(window.sendSession().sendCancelled);
    EXPECT_EQ(window.sendSession().pendingSendKind, PendingSendKind::Program);

    window.findChild<QAction *>("mniBrightness")->trigger();
    TfrmNewBright *brightness = window.newBright();
    EXPECT_TRUE(brightness->isVisible());
    EXPECT_EQ(window.sendSession().pendingSendKind, PendingSendKind::Brightness);
    brightness->findChild<QPushButton *>("btnOK")->click();
    EXPECT_EQ(window.sendSession().record.Brightness.toHex(), "dc30ff27");
    EXPECT_EQ(window.sendSession().pendingSendKind, PendingSendKind::Program);
    EXPECT_TRUE(window.runFlags().showNonStopWarning);
}

} // namespace
