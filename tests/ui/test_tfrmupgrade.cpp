// The upgrade window and its activity window, with the link's worker thread
// driving crosses at the far end of an in-memory port on a fake clock.

#include "link/linkworker.h"
#include "link/portdiscovery.h"
#include "tests/link/fakecross.h"
#include "tests/link/packagebuilder.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "ui/tfrmupgrade.h"
#include "ui/tfrmupgradeactivity.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// kAt6210 is the version answer a cross gives; the version column shows it as "6.2.10 190414".
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");
const QByteArray kAt6210 = QByteArray::fromHex("19 04 14 05");

// The clock and port are made with new and handed to the worker as unique_ptr, so the link thread
// owns them while FakeCrosses keeps references to both.
class UpgradeWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir homeFolder;
    HomeFolder home{homeFolder.path()};
    // The archive's base name, Spring2026, is what restartParameter returns after an upgrade that
    // asks for a restart.
    QString archive = homeFolder.filePath("incoming/Spring2026.cross");
    FakeClock *clock = new FakeClock;
    FakePort *port = new FakePort(*clock);
    FakeCrosses crosses{*port, *clock};
    // Declared before the thread: the thread ends (and its jobs with it) first.
    std::unique_ptr<TfrmUpgrade> window;
    LinkThread thread{std::make_unique<LinkWorker>(std::unique_ptr<SerialPort>(port),
                                                   std::unique_ptr<LinkClock>(clock),
                                                   PortSelection::fixedDevice("/dev/ttyUSB0"))};

    // Both crosses and the default package exist before the window is made and shown; a test that
    // needs another package rewrites the archive afterwards.
    void SetUp() override
    {
        for (const QString &serial : {kFirst, kSecond})
            testsupport::writeBytes(home.file("Regedit/" + serial + ".ini"), "[system]\nusing=1\n");
        QDir().mkpath(homeFolder.filePath("incoming"));
        writePackage(PackageBuilder());
        window = std::make_unique<TfrmUpgrade>(home, thread.worker());
        window->show();
    }

    // Firmware 6.3.00 190826 and one animation in two blocks, plus `extra`.
    void writePackage(PackageBuilder extra)
    {
        // extra is taken by value, so its own files and the two common ones go into one archive.
        extra.file("bin/LD0.bin", firmwareImage(2041, "19 08 26 00"))
            .file("AnimData/7/LD0/7.txtbin", animationData(1500, 7));
        ASSERT_TRUE(extra.writeArchive(archive));
    }

    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Returns the text of the given column for each top-level row, in list order.
    QStringList column(int index) const
    {
        QStringList texts;
        auto *list = child<QTreeWidget>("lvCross");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(index);
        return texts;
    }

    bool enabled(const char *button) const { return child<QPushButton>(button)->isEnabled(); }

    // Waits up to 10 s for versionsChecked after clicking Check.
    void check()
    {
        QSignalSpy checked(window.get(), &TfrmUpgrade::versionsChecked);
        child<QPushButton>("btnCheck")->click();
        ASSERT_TRUE(checked.wait(10000));
    }

    void openPackage()
    {
        QSignalSpy compared(window.get(), &TfrmUpgrade::packageCompared);
        window->openPackage(archive);
        ASSERT_TRUE(compared.wait(10000));
    }

    // The text of the message the window shows, which is then closed.
    QString takeMessage()
    {
        // When no box named msgUpgrade exists, the returned text makes the comparison fail with a
        // readable value.
        auto *box = window->findChild<QMessageBox *>("msgUpgrade");
        if (!box)
            return "no message";
        const QString text = box->text();
        // Clicking Ok and then processing events lets the box close before the next step.
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::processEvents();
        return text;
    }

    QString loadAndTakeMessage()
    {
        QSignalSpy finished(window.get(), &TfrmUpgrade::loadFinished);
        child<QPushButton>("btnLoad")->click();
        EXPECT_TRUE(finished.wait(10000));
        return takeMessage();
    }
};

TEST_F(UpgradeWindowTest, ShownWithTheKnownCrossesEmptyColumnsAndOnlyTheCheckEnabled)
{
    EXPECT_EQ(window->objectName(), "frmUpgrade");
    EXPECT_EQ(column(TfrmUpgrade::CrossColumn), (QStringList{kFirst, kSecond}));
    EXPECT_EQ(column(TfrmUpgrade::VersionColumn), (QStringList{"", ""}));
    auto *list = child<QTreeWidget>("lvCross");
    EXPECT_EQ(list->headerItem()->text(TfrmUpgrade::CompatibilityColumn), "Compatibility ");
    EXPECT_TRUE(enabled("btnCheck"));
    EXPECT_FALSE(enabled("btnUpgrade"));
    EXPECT_FALSE(enabled("btnLoad"));
    EXPECT_EQ(child<QProgressBar>("pbUpgrade")->value(), 0);
    EXPECT_FALSE(window->restartRequested());
}

TEST_F(UpgradeWindowTest, UpgradeMyVersionNeedsOneCrossThatAnswered)
{
    // With no versions set, no cross answers, so the columns stay empty and Upgrade stays
    // disabled; one answering cross is enough to enable it, while Load waits for a compared
    // package.
    check();
    EXPECT_EQ(column(TfrmUpgrade::VersionColumn), (QStringList{"", ""}));
    EXPECT_FALSE(enabled("btnUpgrade"));

    crosses.versions = {{kSecond, kAt6210}};
    check();
    EXPECT_EQ(column(TfrmUpgrade::VersionColumn), (QStringList{"", "6.2.10 190414"}));
    EXPECT_TRUE(enabled("btnUpgrade"));
    EXPECT_FALSE(enabled("btnLoad"));
}

TEST_F(UpgradeWindowTest, CheckCompareAndLoadShowEveryBlockFrameAndTheEnd)
{
    crosses.versions = {{kFirst, kAt6210}, {kSecond, kAt6210}};
    check();
    openPackage();
    EXPECT_EQ(child<QLineEdit>("edtPath")->text(), archive);
    EXPECT_EQ(column(TfrmUpgrade::UpgradeColumn), (QStringList{"6.3.00 190826", "6.3.00 190826"}));
    EXPECT_EQ(column(TfrmUpgrade::CompatibilityColumn), (QStringList{"YES", "YES"}));
    EXPECT_TRUE(enabled("btnLoad"));

    // The spy exists before the click so a load that ends quickly is still counted.
    QSignalSpy finished(window.get(), &TfrmUpgrade::loadFinished);
    child<QPushButton>("btnLoad")->click();
    // While the load runs the window stays, and the activity window sits below it.
    EXPECT_TRUE(window->isBusy());
    // While busy, reject leaves the window open.
    window->reject();
    EXPECT_TRUE(window->isVisible());
    TfrmUpgradeActivity *activity = window->activityWindow();
    EXPECT_TRUE(activity->isVisible());
    EXPECT_EQ(activity->frameGeometry().left(), window->frameGeometry().left());
    // QRect::bottom() is one pixel above the frame's lower edge, so the activity window sits 5
    // pixels below the main window.
    EXPECT_EQ(activity->frameGeometry().top(), window->frameGeometry().bottom() + 1 + 5);
    EXPECT_EQ(activity->width(), window->width());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(takeMessage(), "THE UPGRADE IS COMPLETE!");
    EXPECT_EQ(child<QProgressBar>("pbUpgrade")->value(), 100);
    EXPECT_FALSE(window->restartRequested());

    // One line per block frame written, with the frame's own bytes.
    QStringList expected;
    // Only frames with command 0xE2 or 0xE7 are shown, each as "Send===>> " followed by the hex of
    // its wire bytes.
    for (const FakeCrosses::Frame &frame : crosses.frames) {
        if (frame.command == 0xE2 || frame.command == 0xE7)
            expected << "Send===>> " + hexText(frame.wire);
    }
    // Ten block frames in all, over the two crosses.
    EXPECT_EQ(expected.size(), 2 * (3 + 2));
    EXPECT_EQ(activity->text().split('\n'), expected);
}

TEST_F(UpgradeWindowTest, CrossThatGaveNoVersionIsNamedAtTheEnd)
{
    crosses.versions = {{kFirst, kAt6210}};
    check();
    openPackage();
    EXPECT_EQ(column(TfrmUpgrade::CompatibilityColumn), (QStringList{"YES", ""}));
    EXPECT_EQ(loadAndTakeMessage(), "THE UPGRADE IS COMPLETE!\nNO ANSWER FROM: LD010-0007");
    // The silent cross received its version query alone and no block frames.
    EXPECT_TRUE(crosses.framesOf(kSecond).size() == 1); // its version query alone
}

TEST_F(UpgradeWindowTest, PackageAskingForTheUpgraderSetsTheRestartRequestAndEndsTheApplication)
{
    // WillUpdate=1 in Change.ini makes the load ask for the application to end instead of
    // reporting completion.
    writePackage(PackageBuilder().file("Change.ini", "[System]\nWillUpdate=1\n"));
    crosses.versions = {{kFirst, kAt6210}, {kSecond, kAt6210}};
    check();
    openPackage();
    QSignalSpy ending(window.get(), &TfrmUpgrade::applicationEndRequested);
    EXPECT_EQ(loadAndTakeMessage(), "TO TURN OFF THE SOFTWARE IN ORDER TO CONTINUE THE UPGRADE.");
    EXPECT_EQ(ending.count(), 1);
    EXPECT_TRUE(window->restartRequested());
    EXPECT_EQ(window->restartParameter(), "Spring2026");
    EXPECT_FALSE(window->isVisible());

    // Shown again, the request is cleared.
    window->show();
    EXPECT_FALSE(window->restartRequested());
}

TEST_F(UpgradeWindowTest, RefusedPackageIsExplainedAndCannotBeLoaded)
{
    crosses.versions = {{kFirst, kAt6210}};
    check();
    // An entry named ../outside.bin would land outside the extraction folder; such a package is
    // refused, its path cleared and Load kept disabled.
    ASSERT_TRUE(PackageBuilder().file("../outside.bin", "x").writeArchive(archive));
    openPackage();
    const QString message = takeMessage();
    EXPECT_TRUE(message.startsWith("Spring2026.cross has an unsafe entry")) << message.toStdString();
    EXPECT_TRUE(child<QLineEdit>("edtPath")->text().isEmpty());
    EXPECT_FALSE(enabled("btnLoad"));
    EXPECT_EQ(column(TfrmUpgrade::UpgradeColumn), (QStringList{"", ""}));
}

// FirmwareLineLimit + 1 firmware frames give 2001 lines; one more clears the text and starts again
// at one line. An animation frame clears once more than 100 lines are held, whatever frames made
// them. A firmware frame of 2048 bytes adds an OVER line, while 2047 bytes or an animation frame
// of 2048 do not.
TEST(UpgradeActivityWindow, LinesAreClearedPastTheirLimitAndLongFirmwareFramesSayOver)
{
    TfrmUpgradeActivity activity;
    EXPECT_EQ(activity.objectName(), "frmUpgradeActivity");
    const QByteArray frame = QByteArray::fromHex("7E 01 02 7E");
    for (int line = 0; line <= TfrmUpgradeActivity::FirmwareLineLimit; ++line)
        activity.showFrame(BlockCommand::FirmwareBlock, frame);
    EXPECT_EQ(activity.lineCount(), 2001);
    activity.showFrame(BlockCommand::FirmwareBlock, frame);
    EXPECT_EQ(activity.text(), "Send===>> 7E 01 02 7E");

    // Animation frames allow 100 lines, also after firmware lines.
    for (int line = 0; line < 150; ++line)
        activity.showFrame(BlockCommand::FirmwareBlock, frame);
    activity.showFrame(BlockCommand::AnimationBlock, frame);
    EXPECT_EQ(activity.lineCount(), 1);

    activity.clear();
    const struct {
        BlockCommand command;
        int bytes;
        int lines;
    } cases[] = {
        {BlockCommand::FirmwareBlock, 2047, 1},
        {BlockCommand::FirmwareBlock, 2048, 2},
        {BlockCommand::AnimationBlock, 2048, 1},
    };
    for (const auto &c : cases) {
        activity.clear();
        activity.showFrame(c.command, QByteArray(c.bytes, '\x55'));
        EXPECT_EQ(activity.lineCount(), c.lines) << c.bytes;
        EXPECT_EQ(activity.text().endsWith("\nOVER "), c.lines == 2) << c.bytes;
    }
}

} // namespace
