/*
 * Checks how PortSelection turns settings in a temporary vividivu.ini, a platform and a port
 * lister into the device to open, and tests the helpers that map port numbers to names. The
 * fixture's lister returns whatever listed holds and counts its calls. This lets a test change the
 * ports between discoveries and prove that manual mode never lists them. Discovery takes the first
 * USB candidate, while manual mode and a fixed device bypass it; storedPort reads back what was
 * written. A last test opens missing devices through the real Qt serial port.
 */
#include "app/settings/inifile.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "tests/link/linktestprint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PortCandidate usbPort(const QString &name, const QString &location)
{
    // Carries a description, a manufacturer, and USB vendor and product ids. builtInPort leaves
    // all four empty, and the tests expect discovery to pass over such ports.
    return {name, location, QStringLiteral("USB Serial"), QStringLiteral("FTDI"), 0x0403, 0x6001};
}

PortCandidate builtInPort(const QString &name, const QString &location)
{
    return {name, location, QString(), QString(), std::nullopt, std::nullopt};
}

class PortDiscoveryTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("vividivu.ini"));
    QList<PortCandidate> listed;
    int listings = 0;

    PortSelection selection(PortPlatform platform)
    {
        // Returns listed as it stands at each call, so a test can change it between discoveries.
        // listings counts the calls.
        return PortSelection(settings, platform, [this] {
            ++listings;
            return listed;
        });
    }
    // -1 tells a value that was never written apart from any stored port.
    int storedPort() const { return IniFile(settings).readInteger("system", "commport", -1); }
};

TEST_F(PortDiscoveryTest, WindowsDiscoveryStoresThePortNumberOfBothNameShapes)
{
    const struct {
        QString found;
        QString device;
        // The doubled backslashes are C++ escapes. COM12 is expected in its location form and COM5
        // by its plain name, and both store their number.
        int commport;
    } cases[] = {{"COM12", "\\\\.\\COM12", 12}, {"COM5", "COM5", 5}};
    for (const auto &c : cases) {
        // A built-in COM1 comes first and a second adapter comes last. The expected device is
        // always c.found, the first USB candidate.
        listed = {builtInPort("COM1", "\\\\.\\COM1"), usbPort(c.found, "\\\\.\\" + c.found),
                  usbPort("COM7", "\\\\.\\COM7")};
        PortSelection ports = selection(PortPlatform::Windows);
        ASSERT_TRUE(ports.discover().has_value());
        EXPECT_EQ(ports.deviceName(), c.device);
        EXPECT_EQ(storedPort(), c.commport);
    }
}

TEST_F(PortDiscoveryTest, LinuxDiscoveryUsesTheAdapterPathAndKeepsTheStoredNumber)
{
    ASSERT_TRUE(IniFile(settings).writeInteger("system", "commport", 2));
    listed = {builtInPort("ttyS0", "/dev/ttyS0"), usbPort("ttyACM0", "/dev/ttyACM0"),
              usbPort("ttyUSB0", "/dev/ttyUSB0")};
    PortSelection ports = selection(PortPlatform::Posix);
    // Before discovery, the stored number names the device: 2 gives /dev/ttyS1.
    EXPECT_EQ(ports.deviceName(), "/dev/ttyS1");
    ports.discover();
    // Discovery takes the first adapter listed, ttyACM0, while the stored number stays 2.
    EXPECT_EQ(ports.deviceName(), "/dev/ttyACM0");
    EXPECT_EQ(storedPort(), 2);

    // A later discovery that finds nothing keeps the adapter found before.
    listed = {builtInPort("ttyS0", "/dev/ttyS0")};
    EXPECT_FALSE(ports.discover().has_value());
    EXPECT_EQ(ports.deviceName(), "/dev/ttyACM0");
}

TEST_F(PortDiscoveryTest, ManualSettingAndAGivenDeviceBypassDiscovery)
{
    listed = {usbPort("COM12", "\\\\.\\COM12")};
    PortSelection manual = selection(PortPlatform::Windows);
    manual.setManual(true);
    manual.setPortNumber(10);
    // Manual mode skips discovery. listings stays 0 below, so the lister is never called.
    EXPECT_FALSE(manual.discover().has_value());
    EXPECT_EQ(manual.deviceName(), ""); // port 10 names no device: the open fails
    manual.setPortNumber(3);
    EXPECT_EQ(manual.deviceName(), "COM3");
    EXPECT_EQ(listings, 0);

    // A fixed device is neither discovered nor stored, so commport stays unwritten.
    PortSelection given = PortSelection::fixedDevice("/dev/pts/7");
    EXPECT_FALSE(given.discover().has_value());
    EXPECT_EQ(given.deviceName(), "/dev/pts/7");
    EXPECT_EQ(storedPort(), -1);
}

TEST_F(PortDiscoveryTest, StoredDeviceStandsInForThePortNumberButNotForDiscovery)
{
    ASSERT_TRUE(IniFile(settings).writeInteger("system", "commport", 2));
    ASSERT_TRUE(IniFile(settings).writeString("system", "PortDevice", "/dev/ttyUSB3"));
    listed = {usbPort("ttyUSB0", "/dev/ttyUSB0")};
    PortSelection ports = selection(PortPlatform::Posix);
    // A stored device takes precedence over the stored number.
    EXPECT_EQ(ports.deviceName(), "/dev/ttyUSB3");
    ports.discover(); // the adapter found wins, as it does over the port number
    EXPECT_EQ(ports.deviceName(), "/dev/ttyUSB0");
    ports.setManual(true);
    // Switching to manual mode returns to the stored device.
    EXPECT_EQ(ports.deviceName(), "/dev/ttyUSB3");

    // The port window stores "Com4": the device is cleared.
    ports.setStoredPort(4, QString());
    // 4 gives /dev/ttyS3, one less than the number.
    EXPECT_EQ(ports.deviceName(), "/dev/ttyS3");
    ports.setStoredPort(4, "/dev/ttyACM1");
    EXPECT_EQ(ports.deviceName(), "/dev/ttyACM1");

    ASSERT_TRUE(IniFile(settings).writeString("system", "PortDevice", ""));
    EXPECT_EQ(selection(PortPlatform::Posix).deviceName(), "/dev/ttyS1"); // empty counts as none

    // A Windows COM3 found by discovery opens through its number, not the device.
    ASSERT_TRUE(IniFile(settings).writeString("system", "PortDevice", "COM8"));
    listed = {usbPort("COM3", "\\\\.\\COM3")};
    PortSelection windows = selection(PortPlatform::Windows);
    EXPECT_EQ(windows.deviceName(), "COM8");
    windows.discover();
    EXPECT_EQ(windows.deviceName(), "COM3");
}

TEST(PortNames, NumbersAndDeviceNames)
{
    // Only COM names yield a number.
    EXPECT_EQ(portNumberOfName("COM3"), 3);
    EXPECT_EQ(portNumberOfName("COM12"), 12);
    EXPECT_EQ(portNumberOfName("ttyUSB0"), std::nullopt);
    EXPECT_EQ(deviceNameOfNumber(1, PortPlatform::Posix), "/dev/ttyS0");
    EXPECT_EQ(deviceNameOfNumber(9, PortPlatform::Windows), "COM9");
    EXPECT_EQ(deviceNameOfNumber(0, PortPlatform::Windows), "");
}

TEST(QtSerialPort, MissingDevicesFailToOpenWithAReason)
{
    QtSerialPort port;
    // An empty name fails with a fixed message. A missing device fails with whatever reason is
    // given.
    EXPECT_FALSE(port.open(QString()));
    EXPECT_EQ(port.errorString(), "no serial device is chosen");
    EXPECT_FALSE(port.open("/dev/veltrano-no-such-device"));
    EXPECT_FALSE(port.errorString().isEmpty());
    EXPECT_FALSE(port.isOpen());
    // A port that is not open reports no waiting bytes at all, rather than zero.
    EXPECT_EQ(port.bytesWaiting(), std::nullopt);
}

} // namespace
