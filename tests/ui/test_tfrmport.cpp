// The port window against the in-memory port: what it shows, what it stores
// and the frames it sends, through the link's worker thread and the
// communication window.

#include "app/settings/inifile.h"
#include "link/framecodec.h"
#include "link/hardwareoptions.h"
#include "link/linkworker.h"
#include "tests/link/fakelink.h"
#include "tests/link/linktestprint.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/linkwindows.h"
#include "ui/runflags.h"
#include "ui/tformerror.h"
#include "ui/tfrmport.h"
#include "ui/tfrmporterror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using windowtesting::answerNextModal;
using windowtesting::clickChild;

// Each serial becomes a cross through addCross, which writes Regedit/<serial>.ini; the window
// lists and chooses among those files, and sent() puts the chosen serial into the expected frames.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

// Members are built in declaration order, so the temporary folder exists before HomeFolder, and
// the settings file, the communication window and the port error window all point into it. The
// link and the window stay empty until open(), so each test can write settings and crosses first.
class PortWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    IniFile settings{home.settingsFile()};
    RunFlags flags;
    // The communication window is given messageNamed, so tests can compare its statusText with the
    // text of a MessageId.
    Tformerror communication{home, flags, windowtesting::messageNamed};
    TfrmPortError portError{home};
    // The window reads this list through the lambda made in open() each time it needs candidates,
    // so a test may fill or clear it before open() or between two shows.
    QList<PortCandidate> found;
    std::unique_ptr<FakeLinkThread> link;
    // Points into the fake link's port: it is set only by open() and stays valid only while link
    // lives.
    FakePort *port = nullptr;
    // Declared last, so it is destroyed first, before the link whose worker it holds.
    std::unique_ptr<TfrmPort> window;

    // The link and the window are made after the settings a test writes, as at start.
    TfrmPort &open()
    {
        // The link's own PortSelection gets an empty candidate list; the window's candidates come
        // from found instead.
        link = std::make_unique<FakeLinkThread>(
            PortSelection(home.settingsFile(), PortPlatform::Posix, [] { return QList<PortCandidate>(); }));
        port = &link->port();
        // Routes the worker's reports to the two report windows, which is how a finished send
        // reaches the communication window's status.
        showLinkReportsIn(link->worker(), communication, portError);
        window = std::make_unique<TfrmPort>(home, link->worker(), communication, [this] { return found; });
        window->show();
        return *window;
    }

    // The Regedit folder is created before the file is written; using=1 is the whole content a
    // cross needs here.
    void addCross(const QString &serial)
    {
        QDir(dir.path()).mkpath("Regedit");
        testsupport::writeBytes(home.file("Regedit/" + serial + ".ini"), "[system]\nusing=1\n");
    }
    // Writes 0.png, 1.png and 2.png as plain white pictures where the rotation viewer looks for
    // them; without them the viewer names the missing file instead.
    void addHelpPictures()
    {
        QDir(dir.path()).mkpath("FAQ/Help/Fr");
        for (int choice = 0; choice < 3; ++choice) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::white);
            picture.save(home.file(QStringLiteral("FAQ/Help/Fr/%1.png").arg(choice)));
        }
    }

    // Records a non-fatal failure that names the missing widget, and returns the result of the
    // lookup either way.
    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // isHidden tells whether the widget itself was hidden, so the answer does not depend on
    // whether its parent is on screen.
    bool shown(const char *name) const { return !child<QWidget>(name)->isHidden(); }
    void click(const char *name) { clickChild(window.get(), name); }

    // Clicks a button that sends and waits until the exchange has ended.
    void clickAndWait(const char *name)
    {
        // The loop ends at whichever comes first, the worker's operationFinished or the 10 s
        // timer, so a send that gets no answer cannot hang the test. Both are connected before the
        // click so a fast exchange is not missed.
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QObject::connect(&link->worker(), &LinkWorker::operationFinished, &loop, &QEventLoop::quit);
        click(name);
        loop.exec();
    }
    // The frames written, without the link's preamble and trailer.
    QByteArray sent(HardwareOption option, int value, const QString &serial = kFirst) const
    {
        // The default serial is kFirst because most tests add only that cross.
        return wrapCommand(hardwarePayload(serial, option, value));
    }
};

// Stored commport 3, Outline 1, HardStyle 1 and HardSN select rbCom3, rbBB2, rb595 and the second
// cross. The driver and rotation controls stay hidden even with CustomAngleEnable set, until the
// toggle is clicked.
TEST_F(PortWindowTest, ShowSelectsTheStoredChoicesAndHidesTheLockedControls)
{
    ASSERT_TRUE(settings.writeString("system", "commport", "3"));
    ASSERT_TRUE(settings.writeString("system", "Outline", "1"));
    ASSERT_TRUE(settings.writeString("system", "HardStyle", "1"));
    ASSERT_TRUE(settings.writeString("system", "HardSN", kSecond));
    ASSERT_TRUE(settings.writeString("system", "CustomAngleEnable", "1"));
    addCross(kFirst);
    addCross(kSecond);
    open();
    EXPECT_TRUE(child<QRadioButton>("rbCom3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rbBB2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rb595")->isChecked());
    EXPECT_EQ(window->chosenSerial(), kSecond);
    for (const char *locked : {"grpDriver", "btnDriverOK", "grpRotation", "btnRotationOK", "edtCode"})
        EXPECT_FALSE(shown(locked)) << locked;
    EXPECT_EQ(window->windowTitle(), "Port");
}

// The stored serial is chosen when its file exists; an unknown one is chosen away only when a
// single cross is left, and with no crosses nothing is chosen.
TEST_F(PortWindowTest, CrossListSelectsTheStoredCrossOrTheOnlyOne)
{
    const struct {
        QStringList crosses;
        QString stored;
        QString selected;
    } cases[] = {
        {{kFirst, kSecond}, kSecond, kSecond},
        {{kFirst, kSecond}, "LD010-0099", ""}, // unknown: nothing is sent until one is chosen
        {{kFirst}, "FFFF-FFFF", kFirst},
        {{}, kFirst, ""},
    };
    open();
    for (const auto &c : cases) {
        // The list and the choice are read when the window is shown, hence hide, rewrite, show;
        // Regedit is removed so each case sees exactly its own crosses.
        window->hide();
        QDir(home.file("Regedit")).removeRecursively();
        for (const QString &serial : c.crosses)
            addCross(serial);
        ASSERT_TRUE(settings.writeString("system", "HardSN", c.stored));
        window->show();
        EXPECT_EQ(window->chosenSerial(), c.selected) << c.stored.toStdString();
    }
}

TEST_F(PortWindowTest, MainOkStoresThePortAndOptionsClosesAndSendsTheOutline)
{
    addCross(kFirst);
    ASSERT_TRUE(settings.writeString("system", "commport", "5"));
    // The settings file is read-only before the window opens; the test below expects the owner's
    // write permission back and every value stored.
    QFile::setPermissions(home.settingsFile(), QFile::ReadOwner); // read-only: cleared before writing
    open();
    // The fake port replies with the second bytes 20 ms after the first ones are written, so the
    // exchange ends with SendingOk.
    port->answerAfter("\xFF\x28", "\xAA", 20ms);
    child<QCheckBox>("chkManual")->setChecked(true);
    child<QRadioButton>("rbCom2")->setChecked(true);
    child<QRadioButton>("rbBB2")->setChecked(true);
    child<QSpinBox>("seTemperature")->setValue(-3);
    clickAndWait("btnOK");

    EXPECT_FALSE(window->isVisible());
    // Although the temperature was changed, OK writes a single frame, the outline one, with value
    // 1 from rbBB2.
    EXPECT_EQ(port->written(), sent(HardwareOption::Outline, 1));
    // Com2 is opened as /dev/ttyS1, and it is opened by this OK, not on a later send.
    EXPECT_EQ(port->openedDevices, QStringList{"/dev/ttyS1"}); // Com2, at once
    EXPECT_TRUE(communication.isVisible());
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    EXPECT_TRUE(flags.operationFinished);
    EXPECT_TRUE(QFile::permissions(home.settingsFile()) & QFile::WriteOwner);
    EXPECT_EQ(settings.readInteger("system", "commport", 0), 2);
    EXPECT_EQ(settings.readInteger("system", "Outline", 0), 1);
    EXPECT_EQ(settings.readInteger("system", "regulateTem", 0), -3);
    // With a single cross and nothing stored, that cross is chosen and written to HardSN;
    // HardStyle is left unset by OK.
    EXPECT_EQ(settings.readString("system", "HardSN", ""), kFirst);
    EXPECT_EQ(settings.readString("system", "HardStyle", "unset"), "unset");
}

TEST_F(PortWindowTest, TemperatureButtonStoresTheDriverStyleTooStaysOpenAndSendsTwosComplement)
{
    addCross(kFirst);
    open();
    port->answerAfter("\xFF\x28", "\xAA", 20ms);
    // Unlike OK, this button also stores HardStyle (1 for rb595) and keeps the window open.
    child<QRadioButton>("rb595")->setChecked(true);
    child<QSpinBox>("seTemperature")->setValue(-3);
    clickAndWait("btnTemperature");

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(port->written(), sent(HardwareOption::Temperature, -3)); // E1 FD FD, answered AA
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    EXPECT_EQ(settings.readInteger("system", "regulateTem", 0), -3);
    EXPECT_EQ(settings.readInteger("system", "HardStyle", 0), 1);
    // With no port stored and none chosen, commport is stored as 1.
    EXPECT_EQ(settings.readInteger("system", "commport", 0), 1);
}

TEST_F(PortWindowTest, DriverStyleBehindTheToggleIsEchoedByTheCross)
{
    addCross(kFirst);
    open();
    port->answerAfter("\xFF\x28", "\x02", 20ms); // 595 comes back as 02
    click("btnDriverToggle");
    EXPECT_TRUE(shown("grpDriver"));
    EXPECT_TRUE(shown("btnDriverOK"));
    EXPECT_FALSE(shown("edtCode")); // CustomAngleEnable is not set: never a code field
    child<QRadioButton>("rb595")->setChecked(true);
    clickAndWait("btnDriverOK");
    EXPECT_EQ(port->written(), sent(HardwareOption::DriverStyle, 1));
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    EXPECT_EQ(settings.readInteger("system", "HardStyle", 0), 1);

    // A second toggle hides the driver controls again.
    click("btnDriverToggle");
    EXPECT_FALSE(shown("grpDriver"));
    EXPECT_FALSE(shown("btnDriverOK"));
}

// The code that unlocks rotation is RotationCode from the settings; each chosen rotation must be
// confirmed in a picture viewer and then by a question box before anything is sent.
TEST_F(PortWindowTest, RotationUnlocksWithTheCodeOfTheSettingsAndIsConfirmedTwice)
{
    addCross(kFirst);
    addHelpPictures();
    ASSERT_TRUE(settings.writeString("system", "CustomAngleEnable", "1"));
    ASSERT_TRUE(settings.writeString("system", "RotationCode", "Tour42"));
    open();
    port->answerAfter("\xFF\x28", "\x03", 20ms); // rotation 2 comes back as 03
    click("btnDriverToggle");
    ASSERT_TRUE(shown("edtCode"));
    EXPECT_EQ(child<QLineEdit>("edtCode")->echoMode(), QLineEdit::Password);

    QTest::keyClicks(child<QLineEdit>("edtCode"), "QUENTBAL"); // the default no longer unlocks
    EXPECT_FALSE(shown("grpRotation"));
    child<QLineEdit>("edtCode")->clear();
    // The viewer opens modally as soon as the right code is typed, so its answer has to be queued
    // before the keys are typed.
    answerNextModal([](QWidget *viewer) { clickChild(viewer, "btnOK"); });
    QTest::keyClicks(child<QLineEdit>("edtCode"), "Tour42");
    EXPECT_TRUE(shown("grpRotation"));
    EXPECT_FALSE(shown("edtCode"));
    EXPECT_TRUE(child<QPushButton>("btnRotationOK")->isEnabled()); // its picture was confirmed

    // A picture closed without OK locks the rotation OK; OK unlocks it.
    answerNextModal([](QWidget *viewer) { viewer->close(); });
    // Choosing a rotation opens the viewer for its picture; closing it without OK disables
    // rotation OK.
    child<QRadioButton>("rbRotation1")->click();
    EXPECT_FALSE(child<QPushButton>("btnRotationOK")->isEnabled());
    answerNextModal([](QWidget *viewer) { clickChild(viewer, "btnOK"); });
    child<QRadioButton>("rbRotation2")->click();
    EXPECT_TRUE(child<QPushButton>("btnRotationOK")->isEnabled());

    // The first answer cancels the question, and the test checks that no frame was written.
    answerNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->reject(); });
    click("btnRotationOK");
    EXPECT_TRUE(port->written().isEmpty()); // "Are you sure" answered Cancel

    QString question;
    answerNextModal([&question](QWidget *box) {
        auto *message = static_cast<QMessageBox *>(box);
        question = message->text();
        message->button(QMessageBox::Ok)->click();
    });
    clickAndWait("btnRotationOK");
    EXPECT_EQ(question, "Are you sure you want to rotate?");
    EXPECT_EQ(port->written(), sent(HardwareOption::Rotation, 2)); // AB 03 03
    EXPECT_EQ(communication.statusText(), windowtesting::messageNamed(MessageId::SendingOk));
    // CustomAngle is stored only after the question was answered Ok.
    EXPECT_EQ(settings.readInteger("system", "CustomAngle", 0), 2);
}

TEST_F(PortWindowTest, WithoutCustomAngleEnableNoCodeFieldEverAppears)
{
    addCross(kFirst);
    open();
    // Toggled twice, open then closed, the code field and rotation group never show.
    for (int toggle = 0; toggle < 2; ++toggle) {
        click("btnDriverToggle");
        EXPECT_FALSE(shown("edtCode"));
        EXPECT_FALSE(shown("grpRotation"));
    }
}

// No help pictures were written, so the viewer's label holds the expected path of 0.png in native
// separators.
TEST_F(PortWindowTest, AMissingHelpPictureIsNamedInTheViewer)
{
    ASSERT_TRUE(settings.writeString("system", "CustomAngleEnable", "1"));
    open();
    click("btnDriverToggle");
    QString text;
    answerNextModal([&text](QWidget *viewer) {
        text = viewer->findChild<QLabel *>("imgPicture")->text();
        clickChild(viewer, "btnOK");
    });
    QTest::keyClicks(child<QLineEdit>("edtCode"), "QUENTBAL");
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(home.file("FAQ/Help/Fr/0.png"))))
        << text.toStdString();
}

// Without any cross neither button opens a device nor shows the communication window.
TEST_F(PortWindowTest, NothingIsSentWithoutACrossInTheList)
{
    open();
    click("btnOK");
    click("btnTemperature");
    EXPECT_TRUE(port->openedDevices.isEmpty());
    EXPECT_FALSE(communication.isVisible());
    // Read with 99 as default, a 0 shows the spin box value was written.
    EXPECT_EQ(settings.readInteger("system", "regulateTem", 99), 0); // stored all the same
}

TEST_F(PortWindowTest, SerialDevicesFoundAreOfferedAndStoredByTheirPath)
{
    addCross(kFirst);
    ASSERT_TRUE(settings.writeString("system", "commport", "4"));
    // The first candidate carries USB ids and is offered as rbDevice0; the second is a numbered
    // port and gets no device button.
    found = {{"ttyUSB0", "/dev/ttyUSB0", {}, {}, 0x0403, 0x6001}, {"ttyS0", "/dev/ttyS0", {}, {}, {}, {}}};
    open();
    port->answerAfter("\xFF\x28", "\xAA", 20ms);
    auto *device = child<QRadioButton>("rbDevice0");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->text(), "/dev/ttyUSB0");
    EXPECT_EQ(window->findChild<QRadioButton *>("rbDevice1"), nullptr); // ttyS0 is a numbered port
    device->setChecked(true);
    clickAndWait("btnOK");
    EXPECT_EQ(settings.readString("system", "PortDevice", ""), "/dev/ttyUSB0");
    // Choosing a device stores its path in PortDevice and leaves commport at its stored 4.
    EXPECT_EQ(settings.readInteger("system", "commport", 0), 4);
    EXPECT_EQ(port->openedDevices, QStringList{"/dev/ttyUSB0"});

    // Shown again with the adapter unplugged, the stored device stays the choice.
    found.clear();
    // With found empty, the stored device still gets rbDevice0 and stays checked. Choosing rbCom1
    // then empties PortDevice and opens /dev/ttyS0.
    window->show();
    EXPECT_TRUE(child<QRadioButton>("rbDevice0")->isChecked());
    child<QRadioButton>("rbCom1")->setChecked(true);
    clickAndWait("btnOK");
    EXPECT_EQ(settings.readString("system", "PortDevice", "unset"), "");
    EXPECT_EQ(settings.readInteger("system", "commport", 0), 1);
    EXPECT_EQ(port->openedDevices.last(), "/dev/ttyS0");
}

TEST_F(PortWindowTest, AnyDevicePathTypedIsStoredAndOpened)
{
    addCross(kFirst);
    ASSERT_TRUE(settings.writeString("system", "commport", "2"));
    open();
    EXPECT_TRUE(child<QRadioButton>("rbCom2")->isChecked());
    // commport 2 is shown in use as /dev/ttyS1.
    EXPECT_EQ(child<QLabel>("lblInUseDevice")->text(), "/dev/ttyS1");
    port->answerAfter("\xFF\x28", "\xAA", 20ms);
    // Typing checks rbDevicePath by itself; the typed path is stored and opened while commport
    // keeps 2.
    QTest::keyClicks(child<QLineEdit>("edtDevicePath"), "/dev/rfcomm0");
    EXPECT_TRUE(child<QRadioButton>("rbDevicePath")->isChecked()) << "typing chooses the field";
    clickAndWait("btnOK");
    EXPECT_EQ(settings.readString("system", "PortDevice", ""), "/dev/rfcomm0");
    EXPECT_EQ(settings.readInteger("system", "commport", 0), 2);
    EXPECT_EQ(port->openedDevices, QStringList{"/dev/rfcomm0"});

    // An empty path chooses nothing new: the stored port stays.
    window->show();
    // An empty path field with its button checked leaves chosenPort as stored: commport 2 with
    // /dev/rfcomm0.
    child<QLineEdit>("edtDevicePath")->clear();
    child<QRadioButton>("rbDevicePath")->setChecked(true);
    EXPECT_EQ(window->chosenPort(), (PortChoice{2, "/dev/rfcomm0"}));
}

// The device the link uses now, whatever is stored, is the one shown and chosen.
TEST_F(PortWindowTest, TheDeviceInUseIsShownAndChosen)
{
    // A device in use that is a numbered port checks its rbCom button, one among found checks the
    // rbDevice of its index, and any other path goes into the path field.
    found = {{"rfcomm0", "/dev/rfcomm0", {}, {}, {}, {}}, {"ttyS7", "/dev/ttyS7", {}, {}, {}, {}}};
    const struct {
        QString inUse;
        const char *chosen;
        QString path;
    } cases[] = {
        {"/dev/ttyS2", "rbCom3", ""},
        {"/dev/rfcomm0", "rbDevice0", ""},
        {"/dev/ttyS7", "rbDevice1", ""},
        {"/dev/pts/7", "rbDevicePath", "/dev/pts/7"},
    };
    open();
    for (const auto &c : cases) {
        window->hide();
        // The in-use device is asked for when the window is shown, hence hide, replace, show.
        window->setDeviceInUse([&c] { return c.inUse; });
        window->show();
        EXPECT_EQ(child<QLabel>("lblInUseDevice")->text(), c.inUse);
        auto *chosen = window->findChild<QRadioButton *>(c.chosen);
        ASSERT_NE(chosen, nullptr) << c.chosen;
        EXPECT_TRUE(chosen->isChecked()) << c.inUse.toStdString();
        EXPECT_EQ(child<QLineEdit>("edtDevicePath")->text(), c.path);
    }
    // After the last case the path field gives chosenPort its path, paired with commport 1.
    EXPECT_EQ(window->chosenPort(), (PortChoice{1, "/dev/pts/7"}));
}

} // namespace
