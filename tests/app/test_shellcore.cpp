/*
 * Tests for the shell helpers: deleting the bitmap files of a folder, deciding on and starting the
 * upgrader handoff, finding the FAQ document for a language, parsing the command line, and
 * choosing and describing the port to the cross. Each test builds its own temporary folder or
 * literal inputs, so no state passes between tests and they can run in any order.
 */
#include "app/bitmapcleanup.h"
#include "app/commandline.h"
#include "app/crossport.h"
#include "app/faqdocument.h"
#include "app/handoff.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Three names count as bitmaps: 1.bmp, Text1_LD0.bmp and mine.BMP, so the extension check ignores
// case. keep.bmp.ini ends in another suffix, folder.bmp is a directory, and video/inside.bmp sits
// one level down, so the deletion does not descend into subfolders.
TEST(BitmapCleanup, RemovesEveryBitmapFileAndNothingElse)
{
    QTemporaryDir dir;
    for (const char *name : {"1.bmp", "Text1_LD0.bmp", "mine.BMP", "keep.txt", "keep.bmp.ini"})
        writeBytes(dir.filePath(name), "x");
    QDir(dir.path()).mkpath("folder.bmp");
    writeBytes(dir.filePath("video/inside.bmp"), "x");

    EXPECT_EQ(deleteBitmaps(dir.path()), 3);
    // Entries are sorted by name so the comparison does not depend on the order the file system
    // lists them in.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, (QStringList{"folder.bmp", "keep.bmp.ini", "keep.txt", "video"}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("video/inside.bmp")));
}

// With the flag off there is no launch, even when parameters are given. With it on, the program is
// the upgrader file name joined to the home path, and the parameter text keeps its quotes,
// backslash and spaces exactly.
TEST(HandOff, TheUpgraderStartsOnlyWhenAskedWithItsParametersUnchanged)
{
    const HomeFolder home("/opt/veltrano");
    EXPECT_FALSE(upgraderLaunchFor({false, "ignored"}, home).has_value());
    const auto launch = upgraderLaunchFor({true, "\"UpGrade\\pack 1.cross\" /restart"}, home);
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->program, "/opt/veltrano/" + upgraderFileName());
    EXPECT_EQ(launch->parameters, "\"UpGrade\\pack 1.cross\" /restart");
}

#ifndef Q_OS_WIN
// The upgrader written here is a shell script that prints each argument it gets followed by a bar,
// so one bar in the output proves the spaced parameter text arrived as a single argument. The test
// is built only off Windows because the script needs /bin/sh.
TEST(HandOff, LaunchDetachedGivesTheParameterTextAsOneArgument)
{
    QTemporaryDir dir;
    const QString upgrader = dir.filePath(upgraderFileName());
    const QString out = dir.filePath("args.txt");
    // Writing to a .part file and then renaming it makes the output file appear whole, so the
    // polling loop below never reads it half written.
    writeBytes(upgrader, QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                             .arg(out)
                             .toUtf8());
    // The owner must be able to execute the script, or the detached start could not run it.
    QFile::setPermissions(upgrader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(launchDetached({upgrader, "pack 1.cross /restart"}));
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for at most 10000 ms; after a timeout the file is still absent and the
    // comparison below fails instead of the test hanging.
    while (!QFileInfo::exists(out) && waited.elapsed() < 10000)
        QThread::msleep(20); // waits for another process, not for a timer of ours
    EXPECT_EQ(readBytes(out), QByteArray("pack 1.cross /restart|"));
}
#endif

// Only upper-case language names match: "english" finds nothing, just as a language with no
// document does. Each result is a path relative to the home folder.
TEST(Faq, OneDocumentPerLanguageThatHasOne)
{
    EXPECT_EQ(faqDocumentFor("FRANCAIS"), "FAQ/FAQ_fr.pdf");
    EXPECT_EQ(faqDocumentFor("ENGLISH"), "FAQ/FAQ_en.pdf");
    EXPECT_EQ(faqDocumentFor("NEDERLANDS"), "FAQ/FAQ_hol.pdf");
    EXPECT_EQ(faqDocumentFor("ITALIANO"), "FAQ/FAQ_it.pdf");
    EXPECT_FALSE(faqDocumentFor("SPANISH").has_value());
    EXPECT_FALSE(faqDocumentFor("Chinese").has_value());
    EXPECT_FALSE(faqDocumentFor("english").has_value());
}

// Italian has a real file, so it gives no problem and the full path. French finds a directory at
// the document path and Dutch finds nothing, and both count as missing yet still report the path
// that was looked for. Spanish has no document at all and gets an empty path. The problem text is
// empty exactly when there is no problem.
TEST(Faq, DocumentFoundMissingOrNoneForTheLanguage)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    QDir(dir.path()).mkpath("FAQ");
    writeBytes(home.file("FAQ/FAQ_it.pdf"), "%PDF-1.4\n");
    QDir(dir.path()).mkpath("FAQ/FAQ_fr.pdf"); // a folder is no document

    const struct {
        const char *language;
        FaqProblem problem;
        QString path;
    } cases[] = {
        {"ITALIANO", FaqProblem::None, home.file("FAQ/FAQ_it.pdf")},
        {"FRANCAIS", FaqProblem::Missing, home.file("FAQ/FAQ_fr.pdf")},
        {"NEDERLANDS", FaqProblem::Missing, home.file("FAQ/FAQ_hol.pdf")},
        {"SPANISH", FaqProblem::NoDocumentForLanguage, QString()},
    };
    for (const auto &c : cases) {
        const FaqLookup lookup = locateFaqDocument(home, c.language);
        EXPECT_EQ(lookup.problem, c.problem) << c.language;
        EXPECT_EQ(lookup.path, c.path) << c.language;
        EXPECT_EQ(faqProblemText(lookup, c.language).isEmpty(), c.problem == FaqProblem::None) << c.language;
    }
}

// Options and their values are taken out of the argument list: after --home /h --no-splash none
// remain, and the start argument is then an empty string. An unknown option is reported by its
// name without the dashes.
TEST(CommandLine, OptionsAreNotArguments)
{
    const CommandLine plain = parseCommandLine({"veltrano", "--home", "/h", "--no-splash"});
    EXPECT_TRUE(plain.error.isEmpty());
    EXPECT_EQ(plain.home, "/h");
    EXPECT_TRUE(plain.noSplash);
    EXPECT_TRUE(plain.arguments.isEmpty());
    EXPECT_EQ(plain.startArgument(), "");

    const CommandLine history = parseCommandLine({"veltrano", "HistoryShow", "x"});
    EXPECT_EQ(history.startArgument(), "HistoryShow");
    EXPECT_EQ(history.arguments.size(), 2);
    EXPECT_FALSE(history.home.has_value());

    EXPECT_EQ(parseCommandLine({"veltrano", "--colour"}).error, "Unknown option 'colour'.");
}

// An empty device is refused both as a separate value and in the --port= form, and also when
// --simulated-cross would otherwise make the line valid.
TEST(CommandLine, APortAndAVirtualCrossOnIt)
{
    const CommandLine simulated = parseCommandLine({"veltrano", "--port", "/dev/pts/4", "--simulated-cross"});
    EXPECT_TRUE(simulated.error.isEmpty());
    EXPECT_EQ(simulated.port, "/dev/pts/4");
    EXPECT_TRUE(simulated.simulatedCross);
    EXPECT_TRUE(simulated.arguments.isEmpty());

    const CommandLine real = parseCommandLine({"veltrano", "--port", "/dev/ttyUSB1"});
    EXPECT_EQ(real.port, "/dev/ttyUSB1");
    EXPECT_FALSE(real.simulatedCross);
    // A simulator is only ever the device the user names.
    EXPECT_EQ(parseCommandLine({"veltrano", "--simulated-cross"}).error,
              "--simulated-cross needs --port DEV: the device of the virtual cross.");
    // An empty device is not "no device": it would have meant discovery.
    for (const QStringList &empty :
         {QStringList{"veltrano", "--port", ""}, QStringList{"veltrano", "--port="},
          QStringList{"veltrano", "--port", "", "--simulated-cross"}})
        EXPECT_EQ(parseCommandLine(empty).error, "--port needs the name of a serial device.");
}

// A named device is used as it is, simulated or not; only without one is the port number read from
// commport in the settings file, here 3.
TEST(CrossPort, NamedDeviceBypassesDiscoveryElseTheStoredPortNumber)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    writeBytes(home.settingsFile(), "[system]\ncommport=3\n");
    EXPECT_EQ(portSelectionFor({"/dev/pts/4", true}, home).deviceName(), "/dev/pts/4");
    EXPECT_EQ(portSelectionFor({"/dev/ttyUSB1", false}, home).deviceName(), "/dev/ttyUSB1");
    EXPECT_EQ(portSelectionFor({}, home).portNumber(), 3);
}

// A path that exists counts as a device that is there. A named port is described even when a
// transmitter was found, as in the fourth case. Without a named port, a found transmitter comes
// before the stored choice, even one whose device is absent. Without a transmitter, a device
// chosen in the port window comes before the port number, and commport 12 names no port.
TEST(CrossPort, TheStatusNamesTheDeviceAndWhetherItIsThere)
{
    QTemporaryDir dir;
    // A file stands for a device that is there.
    const QString present = dir.filePath("ttyPRESENT");
    writeBytes(present, "");
    const QString absent = dir.filePath("ttyNOPE");
    const PortCandidate usb{"ttyUSB0", present, "adapter", "maker", 0x0403, 0x6001};
    const struct {
        CrossPort port;
        std::optional<PortCandidate> transmitter;
        PortChoice stored;
        QString status;
    } cases[] = {
        {{present, true}, {}, {1, {}}, "Simulated cross (veltrano-sim) on " + present},
        {{absent, true}, {}, {1, {}}, "Simulated cross (veltrano-sim) on " + absent + ": no such device"},
        {{present, false}, {}, {1, {}}, "Serial port " + present},
        {{absent, false}, usb, {1, {}}, "Serial port " + absent + ": no such device"},
        {{}, usb, {1, absent}, "Transmitter " + present},
        {{}, {}, {12, {}}, "No transmitter found; commport 12 names no port"},
        // A device chosen in the port window stands in for the port number.
        {{}, {}, {1, present}, "No transmitter found; port " + present + " (chosen in the port window)"},
        {{},
         {},
         {1, absent},
         "No transmitter found; port " + absent + " (chosen in the port window): no such device"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(crossPortStatus(c.port, c.transmitter, c.stored), c.status);
#ifdef Q_OS_UNIX
    // On Unix, commport 9 maps to /dev/ttyS8, one below the number. Only the start of the text is
    // checked because what follows may depend on whether that device exists on the machine running
    // the test.
    const QString stored = crossPortStatus({}, {}, {9, {}});
    EXPECT_TRUE(stored.startsWith("No transmitter found; port /dev/ttyS8 (commport 9)"))
        << stored.toStdString();
#endif
}

} // namespace
