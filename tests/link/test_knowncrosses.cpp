/*
 * Checks how the Regedit folder of a HomeFolder becomes the list of known crosses.
 * serialOfFileName turns a file name into a serial, or into nothing, in which case a Qt warning
 * names the file. Each cross's ini file keeps a using key in section system that can be read and
 * written on its own. Adding writes a new ini file and refuses bad or known serials without
 * touching the folder, and removing deletes every file of one serial. SetUp creates a folder named
 * like a cross file, and it must never count as one.
 */
#include "link/knowncrosses.h"

#include "app/settings/inifile.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Global because qInstallMessageHandler takes a plain function, which cannot capture a list.
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

class KnownCrossesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Creates a folder called GB010-0001.ini, so every test also meets a directory that looks
        // like a cross file.
        ASSERT_TRUE(QDir(dir.path()).mkpath("Regedit/GB010-0001.ini"));
    }
    // The default text marks the cross as not in use, with CRLF line ends.
    void addFile(const QString &name, const QByteArray &text = "[system]\r\nusing=0\r\n")
    {
        testsupport::writeBytes(home.file("Regedit/" + name), text);
    }

    QTemporaryDir dir;
    // Declared after dir, so dir exists by the time its path is read, since members are built in
    // declaration order.
    HomeFolder home{dir.path()};
};

TEST_F(KnownCrossesTest, OnlyNamesGivingASerialNumberAreCrosses)
{
    addFile("LD010-0006.ini", "[system]\r\nusing=1\r\n");
    // An upper-case extension still counts.
    addFile("LD010-0007.INI");
    addFile("LD010-000.ini");
    addFile("short.ini");
    // Text after the ten serial characters is allowed, so this file is cross HD110-0001.
    addFile("HD110-0001 copy.ini");
    addFile("LD010-0009.txt");
    addFile(QString::fromUtf8("LD010-00\u00E96.ini")); // a Latin-1 letter
#ifdef Q_OS_UNIX
    // A name that is not UTF-8 (Latin-1): Qt does not list it at all.
    const QByteArray latin1 = QFile::encodeName(home.file("Regedit")) + "/LD010-00\xE9"
                                                                        "7.ini";
    ::close(::open(latin1.constData(), O_CREAT | O_WRONLY, 0644));
#endif

    warnings.clear();
    // The handler is swapped in only around the listing and restored at once, so later tests log
    // as usual.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    QList<KnownCross> crosses = KnownCrosses(home);
    qInstallMessageHandler(previous);

    // Sorted because the test does not depend on listing order.
    QStringList serials = serialsOf(crosses);
    serials.sort();
    EXPECT_EQ(serials, (QStringList{"HD110-0001", "LD010-0006", "LD010-0007"}));
    warnings.sort();
    const QString reason = " is not a cross: its name does not begin with a 10-character serial number";
    // The .txt file and the folder raise no warning: only .ini names that yield no serial are
    // reported.
    QStringList expected = {"Regedit/LD010-000.ini" + reason,
                            QString::fromUtf8("Regedit/LD010-00\u00E96.ini") + reason,
                            "Regedit/short.ini" + reason};
#ifdef Q_OS_UNIX
    // The byte that is not UTF-8 shows up escaped as \xe9 in the warning.
    expected << "Regedit/LD010-00\\xe97.ini" + reason;
#endif
    expected.sort();
    EXPECT_EQ(warnings, expected);
}

TEST_F(KnownCrossesTest, SerialsMustFitTheFrames)
{
    EXPECT_EQ(serialOfFileName("LD010-0006.ini"), "LD010-0006");
    // Only the first ten characters must form the serial, whatever comes before .ini.
    EXPECT_EQ(serialOfFileName("LD010-0006.old.ini"), "LD010-0006");
    EXPECT_EQ(serialOfFileName("LD010-000.ini"), std::nullopt) << "the dot is no serial character";
    EXPECT_EQ(serialOfFileName(QString::fromUtf8("LD010-\u4E2D001.ini")), std::nullopt);
    // Printable ASCII without a space, as the command line and the simulator take them.
    EXPECT_EQ(serialOfFileName(QString::fromUtf8("LD010-00\u00E96.ini")), std::nullopt);
    EXPECT_EQ(serialOfFileName("LD010 0006.ini"), std::nullopt);
    EXPECT_EQ(serialOfFileName("LD010-000\x7F.ini"), std::nullopt);
    // A tilde is printable ASCII, so it is accepted.
    EXPECT_EQ(serialOfFileName("LD010~0006.ini"), "LD010~0006");
    // Without .ini the name is no cross file.
    EXPECT_EQ(serialOfFileName("LD010-0006"), std::nullopt);
}

TEST_F(KnownCrossesTest, UsingIsReadAndWrittenPerCross)
{
    // The extra key lets the test show that writing using leaves other keys in place.
    addFile("LD010-0006.ini", "[system]\r\nusing=1\r\nother=x\r\n");
    const QList<KnownCross> crosses = listKnownCrosses(home).crosses;
    ASSERT_EQ(crosses.size(), 1);
    EXPECT_TRUE(readUsing(crosses[0]));
    EXPECT_TRUE(writeUsing(crosses[0], false));
    EXPECT_FALSE(readUsing(crosses[0]));
    EXPECT_TRUE(testsupport::readBytes(crosses[0].file).contains("other=x"));
}

TEST_F(KnownCrossesTest, AddedCrossIsListedWithItsUsingKeyAndItsModel)
{
    // addKnownCross has to create the missing Regedit folder itself.
    const HomeFolder fresh(dir.filePath("fresh")); // no Regedit folder yet
    const Result<KnownCross, CrossAddRefusal> added = addKnownCross(fresh, "AL012-0001");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->file, fresh.file("Regedit/AL012-0001.ini"));
    EXPECT_EQ(listKnownCrosses(fresh).crosses, QList<KnownCross>{*added});
    // What the window reads: `using` of section `system`, false.
    EXPECT_EQ(IniFile(added->file).readString("system", "using", "missing"), "0");
    EXPECT_FALSE(readUsing(*added));

    // Uses the same alias rule as crossmodel: AL012 becomes model LD0 of class Large.
    const CrossDescription description = describeCross("AL012-0001");
    EXPECT_EQ(description.modelCode, "LD0");
    EXPECT_EQ(description.crossClass, CrossClass::Large);
}

TEST_F(KnownCrossesTest, RefusedSerialsWriteNothing)
{
    addFile("LD010-0006 old.ini");
    addFile("LD010-0007.ini");
    const struct {
        QString serial;
        CrossAddRefusal refusal;
    } cases[] = {
        {"LD010-006", CrossAddRefusal::NotASerialNumber},
        {"LD010-00067", CrossAddRefusal::NotASerialNumber},
        {"LD010 0006", CrossAddRefusal::NotASerialNumber},
        {QString::fromUtf8("LD010-00\u00E96"), CrossAddRefusal::NotASerialNumber},
        {"", CrossAddRefusal::NotASerialNumber},
        {"LD010/0006", CrossAddRefusal::NotAFileName},
        {"LD010\\0006", CrossAddRefusal::NotAFileName},
        {"LD010-0006", CrossAddRefusal::AlreadyKnown}, // known by a longer file name
        {"LD010-0007", CrossAddRefusal::AlreadyKnown},
    };
    // Snapshot taken before the attempts, so the final comparison shows that no refusal wrote a
    // file.
    const QStringList before = QDir(home.file("Regedit")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto &c : cases) {
        // The check alone and the real attempt must give the same refusal.
        EXPECT_EQ(refusalToAdd(home, c.serial), c.refusal) << c.serial.toStdString();
        const Result<KnownCross, CrossAddRefusal> added = addKnownCross(home, c.serial);
        ASSERT_FALSE(added) << c.serial.toStdString();
        EXPECT_EQ(added.error(), c.refusal) << c.serial.toStdString();
    }
    EXPECT_EQ(QDir(home.file("Regedit")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Serials are compared as typed: another case is another cross.
    EXPECT_EQ(refusalToAdd(home, "ld010-0007"), std::nullopt);
}

TEST_F(KnownCrossesTest, RemovingForgetsEveryFileOfTheCrossOnly)
{
    addFile("LD010-0006.ini");
    // Both files of LD010-0006 must go, while LD010-0007 stays.
    addFile("LD010-0006 old.ini");
    addFile("LD010-0007.ini");
    EXPECT_TRUE(removeKnownCross(home, "LD010-0006"));
    EXPECT_EQ(serialsOf(listKnownCrosses(home).crosses), QStringList{"LD010-0007"});
    EXPECT_TRUE(QDir(home.file("Regedit/GB010-0001.ini")).exists()) << "a folder is no cross";

    // A second removal finds no file and reports NotKnown.
    const Result<void, CrossRemoveRefusal> again = removeKnownCross(home, "LD010-0006");
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), CrossRemoveRefusal::NotKnown);
}

#ifdef Q_OS_UNIX
TEST_F(KnownCrossesTest, AFolderThatCannotBeWrittenAddsNothing)
{
    addFile("LD010-0007.ini");
    // Read and execute only, so the folder can be listed but not changed.
    QFile::setPermissions(home.file("Regedit"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(home.file("Regedit")).isWritable())
        GTEST_SKIP() << "running with rights that write anywhere";
    const Result<KnownCross, CrossAddRefusal> added = addKnownCross(home, "LD010-0008");
    const Result<void, CrossRemoveRefusal> removed = removeKnownCross(home, "LD010-0007");
    // Write access is restored before any ASSERT can return early, so QTemporaryDir can still
    // delete the folder.
    QFile::setPermissions(home.file("Regedit"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error(), CrossAddRefusal::NotWritten);
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error(), CrossRemoveRefusal::NotRemoved);
    EXPECT_EQ(serialsOf(listKnownCrosses(home).crosses), QStringList{"LD010-0007"});
}
#endif

TEST_F(KnownCrossesTest, NoFolderNoCrosses)
{
    const HomeFolder empty(dir.filePath("nowhere"));
    // A missing Regedit folder gives an empty list.
    EXPECT_TRUE(KnownCrosses(empty).isEmpty());
}

} // namespace
