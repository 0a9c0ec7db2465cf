// What the port window keeps in vividivu.ini and the ports it offers.

#include "app/settings/inifile.h"
#include "link/portsettings.h"
#include "tests/link/linktestprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A candidate with only a name and its /dev path, with no description or USB ids.
PortCandidate candidate(const QString &name)
{
    return {name, "/dev/" + name, QString(), QString(), std::nullopt, std::nullopt};
}

IniValues valuesOf(const QByteArray &text)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("vividivu.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    // The snapshot is taken before dir goes out of scope and deletes the file, so the returned
    // values stand without it.
    return IniFile(file.fileName()).snapshot();
}

TEST(PortSettings, DevicesOfferedBesideTheNumberedPorts)
{
    const QList<PortCandidate> found = {candidate("ttyS0"), candidate("ttyUSB1"), candidate("ttyACM0")};
    // ttyS0 is left out, and the two adapters are paired with the stored port number 2.
    EXPECT_EQ(devicePortChoices(found, PortPlatform::Posix, QString(), 2),
              (QList<PortChoice>{{2, "/dev/ttyUSB1"}, {2, "/dev/ttyACM0"}}));
    // An unplugged device that is the stored choice stays offered, once.
    EXPECT_EQ(devicePortChoices(found, PortPlatform::Posix, "/dev/ttyUSB7", 1),
              (QList<PortChoice>{{1, "/dev/ttyUSB1"}, {1, "/dev/ttyACM0"}, {1, "/dev/ttyUSB7"}}));
    // A stored device that was already found is not added a second time. Below, ttyS5 is dropped
    // while ttyS6 stays, and the stored /dev/ttyS1 is not appended.
    EXPECT_EQ(devicePortChoices(found, PortPlatform::Posix, "/dev/ttyUSB1", 1).size(), 2);
    // Every device listed, not only the USB adapters: a Bluetooth port, a seventh serial port.
    EXPECT_EQ(devicePortChoices({candidate("rfcomm0"), candidate("ttyS6"), candidate("ttyS5")},
                                PortPlatform::Posix, "/dev/ttyS1", 1),
              (QList<PortChoice>{{1, "/dev/rfcomm0"}, {1, "/dev/ttyS6"}}));
    // On Windows, COM4 is left out, COM12 is offered by its name rather than its location, and the
    // stored COM9 is appended.
    PortCandidate com12 = candidate("COM12");
    com12.systemLocation = "\\\\.\\COM12";
    EXPECT_EQ(devicePortChoices({candidate("COM4"), com12}, PortPlatform::Windows, "COM9", 1),
              (QList<PortChoice>{{1, "COM12"}, {1, "COM9"}}));

    // A numbered choice is captioned Com plus its number; a device choice is captioned with the
    // device path.
    EXPECT_EQ((PortChoice{3, QString()}).caption(), "Com3");
    EXPECT_EQ((PortChoice{3, "/dev/ttyUSB1"}).caption(), "/dev/ttyUSB1");
}

TEST(PortSettings, TheDeviceInUseAndItsChoice)
{
    const QList<PortChoice> choices = {{1, ""}, {2, ""}, {1, "/dev/rfcomm0"}};
    // On Posix, /dev/ttyS1 is port 2, so it opens the second choice, at index 1. COM2 does the
    // same on Windows.
    EXPECT_EQ(choiceOpening(choices, "/dev/ttyS1", PortPlatform::Posix), 1);
    EXPECT_EQ(choiceOpening(choices, "/dev/rfcomm0", PortPlatform::Posix), 2);
    EXPECT_EQ(choiceOpening(choices, "COM2", PortPlatform::Windows), 1);
    // A device that no choice opens, or no device at all, gives no index.
    EXPECT_EQ(choiceOpening(choices, "/dev/pts/3", PortPlatform::Posix), std::nullopt);
    EXPECT_EQ(choiceOpening(choices, "", PortPlatform::Posix), std::nullopt);

    const PortCandidate usb = candidate("ttyUSB0");
    const PortChoice stored{3, ""};
    // A given device wins first, then a found adapter, then the stored device or the stored
    // number, where 3 gives /dev/ttyS2.
    EXPECT_EQ(portDeviceInUse("/dev/pts/3", usb, stored, PortPlatform::Posix), "/dev/pts/3");
    EXPECT_EQ(portDeviceInUse("", usb, stored, PortPlatform::Posix), "/dev/ttyUSB0");
    EXPECT_EQ(portDeviceInUse("", std::nullopt, stored, PortPlatform::Posix), "/dev/ttyS2");
    EXPECT_EQ(portDeviceInUse("", std::nullopt, {3, "/dev/rfcomm0"}, PortPlatform::Posix), "/dev/rfcomm0");
    // Port 12 names no Posix device here, so the result is empty.
    EXPECT_EQ(portDeviceInUse("", std::nullopt, {12, ""}, PortPlatform::Posix), "");
}

TEST(PortSettings, StoredValuesAndTheirDefaults)
{
    // With no settings, the port is 1 with no device and the custom angle is off.
    const PortWindowSettings none = readPortWindowSettings(valuesOf(""));
    EXPECT_EQ(none.port(), (PortChoice{1, QString()}));
    EXPECT_EQ(none.hardSN, "FFFF-FFFF");
    EXPECT_FALSE(none.customAngleEnable);

    const PortWindowSettings stored = readPortWindowSettings(
        valuesOf("[system]\ncommport=3\nPortDevice=/dev/ttyUSB0\nOutline=1\nHardStyle=1\nHardSN=LD010-0007\n"
                 "CustomAngle=2\nCustomAngleEnable=1\n"));
    // commport and PortDevice are read back together as one choice.
    EXPECT_EQ(stored.port(), (PortChoice{3, "/dev/ttyUSB0"}));
    EXPECT_EQ(stored.outline, 1);
    EXPECT_EQ(stored.hardStyle, 1);
    EXPECT_EQ(stored.hardSN, "LD010-0007");
    EXPECT_EQ(stored.customAngle, 2);
    EXPECT_TRUE(stored.customAngleEnable);
}

TEST(PortSettings, TheUnlockCodeIsASettingAndAnEmptyOneIsTheDefault)
{
    // Codes compare case-sensitively. With no RotationCode key, or an empty one, the built-in code
    // applies, and an empty typed code unlocks nothing.
    const struct {
        QByteArray settings;
        QString typed;
        bool unlocks;
    } cases[] = {
        {"", "QUENTBAL", true},
        {"", "quentbal", false},
        {"", "", false},
        {"[system]\nRotationCode=\n", "", false}, // an empty field never unlocks
        {"[system]\nRotationCode=\n", "QUENTBAL", true},
        {"[system]\nRotationCode=Tour42\n", "Tour42", true},
        {"[system]\nRotationCode=Tour42\n", "QUENTBAL", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(unlocksRotation(c.typed, valuesOf(c.settings)), c.unlocks)
            << c.settings.constData() << " typed " << c.typed.toStdString();
}

TEST(PortSettings, WritesClearTheReadOnlyAttributeAndOnlyTheGivenKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vividivu.ini");
    ASSERT_TRUE(IniFile(path).writeString("system", "PortDevice", "/dev/ttyUSB0"));
    ASSERT_TRUE(IniFile(path).writeInteger("system", "HardStyle", 1));
    // The file is made read-only for owner and group, so the write must restore owner write
    // permission before it can succeed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);

    PortWindowWrite values;
    values.port = PortChoice{4, QString()};
    values.outline = 1;
    values.temperature = -3;
    values.hardSN = "LD010-0006";
    ASSERT_TRUE(writePortWindowSettings(path, values));
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);

    const IniFile file(path);
    EXPECT_EQ(file.readInteger("system", "commport", 0), 4);
    EXPECT_EQ(file.readString("system", "PortDevice", "unset"), ""); // a numbered port clears the device
    EXPECT_EQ(file.readInteger("system", "Outline", 0), 1);
    // The temperature is stored under the key regulateTem.
    EXPECT_EQ(file.readInteger("system", "regulateTem", 0), -3);
    EXPECT_EQ(file.readString("system", "HardSN", ""), "LD010-0006");
    EXPECT_EQ(file.readInteger("system", "HardStyle", 0), 1); // not part of this write
    // A key the write was not given is not created.
    EXPECT_EQ(file.readString("system", "CustomAngle", "unset"), "unset");

    // A settings "file" that cannot be written keeps nothing and says so.
    const QString folder = dir.filePath("folder.ini");
    // A folder at the path makes the write fail.
    QDir().mkdir(folder);
    EXPECT_FALSE(writePortWindowSettings(folder, values));
}

} // namespace
