// veltrano-cli send against the virtual cross: a full round of setting
// commands to two crosses, kept as sent, a port the user may not open, and an
// adapter pulled out.

#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/tools/sim/simprocess.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first serial is also the identifier that the sync command sends to both crosses.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

struct CliRun {
    // -1 when the process did not exit normally.
    int exitCode = -1;
    QString out;
    QString err;
};

// Each test gets its own home folder, passed with --home, so the ini file and send history of one
// test never reach another.
class CliAgainstSim : public ::testing::Test
{
protected:
    CliRun runCli(const QStringList &arguments)
    {
        QProcess cli;
        cli.start(testsupport::binaryDir() + QStringLiteral("/veltrano-cli"),
                  QStringList{"--home", home.path()} + arguments);
        // Up to 30 s; both outputs are read only after the process has ended.
        cli.waitForFinished(30000);
        return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
                QString::fromUtf8(cli.readAllStandardOutput()),
                QString::fromUtf8(cli.readAllStandardError())};
    }

    QTemporaryDir home;
};

// A serial device this user may not open: root may open any, so it hands the
// command to "nobody" (not in the tty group of the pseudo-terminal); any other
// user takes the device's permissions away from itself.
QStringList asUserWithoutAccessTo(const QString &device, QStringList command)
{
    // setpriv runs the command as nobody:nogroup with no supplementary groups, so no group
    // membership gives it access to the device.
    if (geteuid() == 0)
        return QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"} + command;
    // Mode 0 removes read and write for the owner as well. A failure is recorded, but the command
    // is still returned.
    if (chmod(QFile::encodeName(device).constData(), 0) != 0)
        ADD_FAILURE() << "cannot take the permissions of " << device.toStdString();
    return command;
}

TEST_F(CliAgainstSim, FullRoundOfSendCommandsIsAcknowledgedAndKept)
{
    // Monday 08:30-12:15 and 09:00-17:00 (one-digit hour as stored), Sunday
    // non-stop, the other days as the editor's defaults; a daily switch-off.
    testsupport::writeBytes(home.filePath("vividivu.ini"),
                            "[time]\nstarth1.1=8\nstartm1.1=30\nendh1.1=12\nendm1.1=15\nnon-stop7=1\n"
                            "NormalCheck=1\nNormalCloseth=19\nNormalClosetm=30\nNormalStartth=08\n"
                            "NormalStarttm=15\n");
    // Both crosses are reached over the one device the simulator reports.
    SimProcess sim({"--serial", kFirst, "--serial", kSecond});
    ASSERT_FALSE(sim.device().isEmpty());
    // Each entry is a subcommand and its options; --serial and --port are added for each run.
    const QList<QStringList> sends = {
        {"sync", "--id", kFirst},
        {"clock"},
        {"brightness", "--program", "normal", "--level", "high"},
        {"brightness", "--program", "special", "--level", "auto"},
        {"hours", "--program", "normal"},
        {"hours", "--program", "special"},
        {"switch-off"},
        {"switch-on"},
        {"config", "--values", "1,2,3,12"},
    };
    // All nine sends go to the first cross, then all nine to the second: 18 runs.
    for (const QString &serial : {kFirst, kSecond}) {
        for (const QStringList &send : sends) {
            const CliRun run =
                runCli(QStringList{"send"} + send + QStringList{"--serial", serial, "--port", sim.device()});
            EXPECT_EQ(run.exitCode, 0) << send.join(' ').toStdString() << ": " << run.err.toStdString();
            // Only the end of the output is checked, because the text before the serial depends on
            // the subcommand.
            EXPECT_TRUE(run.out.endsWith(serial + ": ok\n")) << run.out.toStdString();
        }
    }

    // Seven days of 16 digits, 112 characters: Monday 0830 1215 0900 1700, five days of the
    // defaults, and Sunday's non-stop as 0000 2359 2359 0000.
    const QString hours = "0830121509001700" + QString("0900170009001700").repeated(5) + "0000235923590000";
    for (const QString &serial : {kFirst, kSecond}) {
        const QJsonObject cross = sim.state()["crosses"][serial].toObject();
        EXPECT_EQ(cross["syncGroup"], kFirst);
        // Sent a moment ago: today, unless the test ran across midnight.
        const QString date = cross["clock"]["date"].toString();
        EXPECT_LE(std::abs(QDate::fromString(date, Qt::ISODate).daysTo(QDate::currentDate())), 1)
            << date.toStdString();
        EXPECT_EQ(cross["brightness"]["normal"]["level"], "high");
        // "auto" on the command line is kept as "automatic".
        EXPECT_EQ(cross["brightness"]["special"]["level"], "automatic");
        EXPECT_EQ(cross["hours"]["normal"], hours);
        // Only the length of the special hours is checked: 72 characters.
        EXPECT_EQ(cross["hours"]["special"].toString().size(), 72);
        // Switch-off comes from NormalCloseth/NormalClosetm, 19 and 30, giving "1930"; switch-on
        // comes from NormalStartth/NormalStarttm, giving "0815".
        EXPECT_EQ(cross["switchOff"], "1930");
        EXPECT_EQ(cross["switchOn"], "0815");
        // The four values 1,2,3,12 are kept in order as summerTime, maxBright, mode and month.
        EXPECT_EQ(cross["configuration"].toObject(),
                  (QJsonObject{{"summerTime", 1}, {"maxBright", 2}, {"mode", 3}, {"month", 12}}));
    }
}

TEST_F(CliAgainstSim, APortTheUserMayNotOpenSaysHowToJoinTheDialoutGroup)
{
    SimProcess sim({"--serial", kFirst});
    ASSERT_FALSE(sim.device().isEmpty());
    // The user may keep the send history in the home folder; only the port is refused.
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QStringList command = asUserWithoutAccessTo(
        sim.device(), {testsupport::binaryDir() + "/veltrano-cli", "--home", home.path(), "send", "clock",
                       "--serial", kFirst, "--port", sim.device()});
    QProcess cli;
    // The first element is the program to run: setpriv when the test runs as root, veltrano-cli
    // otherwise.
    cli.start(command.first(), command.mid(1));
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 1) << err.toStdString();
    EXPECT_EQ(err, "veltrano-cli send clock: clock LD010-0006: cannot open the serial port (" + sim.device() +
                       ": Permission denied). Your user may not use the serial port: add it to the dialout "
                       "group with \"sudo adduser $USER dialout\", then log out and log in again.\n");
    // The refused send never reached the simulator, so the cross holds no clock.
    EXPECT_TRUE(sim.state()["crosses"][kFirst]["clock"].isNull());
}

TEST_F(CliAgainstSim, PortWindowOptionsAreAcknowledgedAndKept)
{
    SimProcess sim({"--serial", kFirst});
    ASSERT_FALSE(sim.device().isEmpty());
    const QList<QStringList> sends = {
        {"outline", "--value", "1"},
        {"temperature", "--value", "-10"},
        {"driver", "--value", "0"},
        {"rotation", "--value", "2"},
    };
    for (const QStringList &send : sends) {
        const CliRun run =
            runCli(QStringList{"send"} + send + QStringList{"--serial", kFirst, "--port", sim.device()});
        EXPECT_EQ(run.exitCode, 0) << send.join(' ').toStdString() << ": " << run.err.toStdString();
        // Here the whole output is compared: "<subcommand> <serial>: ok".
        EXPECT_EQ(run.out, send[0] + " " + kFirst + ": ok\n");
    }
    // The rotation value 2 sent is expected back as 3, and the temperature is kept under
    // "temperatureCorrection".
    EXPECT_EQ(
        sim.state()["crosses"][kFirst]["hardware"].toObject(),
        (QJsonObject{{"outline", 1}, {"temperatureCorrection", -10}, {"driverStyle", 0}, {"rotation", 3}}));
}

TEST_F(CliAgainstSim, AdapterPulledOutIsAFailureAndTheNextSendWorksOnceItIsBack)
{
    // With 0, the adapter is pulled out on the first answering frame and plugged in again 100 ms
    // later.
    SimProcess sim({"--serial", kFirst, "--unplug-after", "0", "--replug-after-ms", "100"});
    ASSERT_FALSE(sim.device().isEmpty());
    // The CLI reports the lost port with exit code 1.
    const CliRun pulled = runCli({"send", "clock", "--serial", kFirst, "--port", sim.device()});
    EXPECT_EQ(pulled.exitCode, 1);
    EXPECT_TRUE(pulled.err.startsWith("veltrano-cli send clock: clock LD010-0006: the serial port went away"))
        << pulled.err.toStdString();

    // The adapter that comes back may have a different device, so the path is read again.
    ASSERT_TRUE(sim.waitForNewDevice());
    const CliRun back = runCli({"send", "clock", "--serial", kFirst, "--port", sim.device()});
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(back.out, "clock LD010-0006: ok\n");
    // This time the clock reached the cross and was kept.
    EXPECT_FALSE(sim.state()["crosses"][kFirst]["clock"].isNull());
}

} // namespace
