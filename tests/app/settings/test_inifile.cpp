/*
 * Tests IniFile against real files in a temporary folder. It covers case-insensitive lookup where
 * the first match wins, typed reads that fall back to the default, and day-month-year dates. It
 * also checks section entries in file order, writes that keep every other line, fresh disk reads
 * on every access, values that cannot add keys, tolerance of garbage, reported write failures,
 * limits on file size and type, and grouped writes through IniFile::Edit. The fixture writes given
 * bytes to a path and opens an IniFile on it.
 */
#include "app/settings/inifile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("vividivu.ini")) const { return m_dir.filePath(name); }
    // Writes the bytes first, then opens the IniFile, so every read sees exactly these bytes.
    IniFile fileWith(const QByteArray &bytes)
    {
        writeBytes(path(), bytes);
        return IniFile(path());
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndFirstOneWins)
{
    // Section and key match regardless of case, and the first CommPort in the first [System] wins.
    // "3 " trims to 3 both as an integer and as a string.
    const IniFile ini = fileWith("[System]\nCommPort = 3 \ncommport=4\n[system]\ncommport=5\n");
    EXPECT_EQ(ini.readInteger("SYSTEM", "COMMPORT", 1), 3);
    EXPECT_EQ(ini.readString("system", "commport", "x"), "3");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsTheDefault)
{
    const IniFile missing(path("nothing.ini"));
    EXPECT_EQ(missing.readString("system", "Caption", "Veltrano 5.3"), "Veltrano 5.3");
    const IniFile ini = fileWith("[system]\nfont=1\n");
    EXPECT_EQ(ini.readInteger("system", "commport", 1), 1);
    EXPECT_EQ(ini.readInteger("other", "font", 7), 7);
    EXPECT_TRUE(ini.readSectionValues("other").isEmpty());
}

TEST_F(IniFileTest, IntegersAndBooleansConvertOrFallBackToTheDefault)
{
    // readBool follows readInteger: 0 and 00 are false, any other number is true, and anything
    // readInteger refuses gives the default. So "yes" read with default false stays false.
    struct Case {
        QByteArray stored;
        int integer; // read with default -1
        int boolean; // read with default true: 1 true, 0 false
    };
    // Leading zeros and surrounding spaces are accepted, and "$1F" is 31 while "0x10" is 16.
    // Decimals, an inner space, and 99999999999, which is beyond int, all fall back to the
    // default.
    const Case cases[] = {
        {"9", 9, 1},    {"09", 9, 1},           {" 12 ", 12, 1}, {"0", 0, 0}, {"-3", -3, 1},
        {"$1F", 31, 1}, {"0x10", 16, 1},        {"abc", -1, 1},  {"", -1, 1}, {"1.5", -1, 1},
        {"- 5", -1, 1}, {"99999999999", -1, 1}, {"00", 0, 0},
    };
    for (const Case &c : cases) {
        const IniFile ini = fileWith("[s]\nk=" + c.stored + "\n");
        EXPECT_EQ(ini.readInteger("s", "k", -1), c.integer) << c.stored.constData();
        EXPECT_EQ(ini.readBool("s", "k", true), c.boolean == 1) << c.stored.constData();
    }
    const IniFile ini = fileWith("[s]\nk=yes\n");
    EXPECT_FALSE(ini.readBool("s", "k", false));
    EXPECT_FALSE(ini.readBool("s", "missing", false));
}

TEST_F(IniFileTest, DatesAreDayMonthYear)
{
    // Only day-month-year with dashes parses, so the year-first value gives the fallback. A
    // written date pads day and month to two digits, turning 5 January 2027 into "05-01-2027".
    const IniFile ini = fileWith("[time]\nSpecialTimeYear1=24-12-2026\nSpecialTimeYear2=2026-12-24\n");
    const QDate fallback(2013, 1, 1);
    EXPECT_EQ(ini.readDate("time", "SpecialTimeYear1", fallback), QDate(2026, 12, 24));
    EXPECT_EQ(ini.readDate("time", "SpecialTimeYear2", fallback), fallback);
    ASSERT_TRUE(ini.writeDate("time", "SpecialTimeYear3", QDate(2027, 1, 5)));
    EXPECT_EQ(ini.readString("time", "SpecialTimeYear3", ""), "05-01-2027");
}

TEST_F(IniFileTest, SectionValuesComeInFileOrderWithoutCommentsOrGarbage)
{
    // Comment lines, blank lines and lines without '=' are skipped, and the section name matches
    // regardless of case.
    const IniFile ini =
        fileWith("[mode]\n; a comment\ncount=2\nno line here\nmode2=B\n\nmode1 = A \n[next]\nx=1\n");
    const QList<IniEntry> entries = ini.readSectionValues("MODE");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].key, "count");
    // The keys come in file order, not sorted, and values are trimmed.
    EXPECT_EQ(entries[1].key, "mode2");
    EXPECT_EQ(entries[2].key, "mode1");
    EXPECT_EQ(entries[2].value, "A");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndThenTheSection)
{
    // A write to a missing file creates it, and each new section is appended with LF line endings.
    const IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger("system", "font", 1));
    ASSERT_TRUE(ini.writeBool("time", "NormalCheck", true));
    EXPECT_EQ(readBytes(path()), QByteArray("[system]\nfont=1\n[time]\nNormalCheck=1\n"));
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLineAsItWas)
{
    // The file uses CRLF, and comments and blank lines must survive a write.
    const QByteArray before = "; installed by the setup\r\n[system]\r\nCommPort=1\r\n\r\n; hours\r\n"
                              "[time]\r\nstarth1.1=09\r\n";
    const IniFile ini = fileWith(before);
    ASSERT_TRUE(ini.writeInteger("SYSTEM", "commport", 4));
    ASSERT_TRUE(ini.writeString("system", "Caption", "Veltrano"));
    // The replaced value keeps the key's stored spelling CommPort. The new key goes right after
    // the section's last key, before the blank line.
    EXPECT_EQ(readBytes(path()), QByteArray("; installed by the setup\r\n[system]\r\nCommPort=4\r\n"
                                            "Caption=Veltrano\r\n\r\n; hours\r\n[time]\r\nstarth1.1=09\r\n"));
}

TEST_F(IniFileTest, EveryAccessGoesToTheDisk)
{
    // Neither object caches: each sees the other's write and an outside rewrite of the file.
    const IniFile first(path());
    const IniFile second(path());
    ASSERT_TRUE(first.writeString("Language", "Language", "ENGLISH"));
    EXPECT_EQ(second.readString("language", "language", "Chinese"), "ENGLISH");
    writeBytes(path(), "[Language]\nLanguage=FRANCAIS\n");
    EXPECT_EQ(first.readString("Language", "Language", "Chinese"), "FRANCAIS");
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddKeys)
{
    const IniFile ini(path());
    // Line breaks in the value become spaces, so the text stays one Caption value and commport
    // stays unset.
    ASSERT_TRUE(ini.writeString("system", "Caption", "Pharmacy\n[system]\ncommport=9"));
    EXPECT_EQ(ini.readInteger("system", "commport", 1), 1);
    EXPECT_EQ(ini.readString("system", "Caption", ""), "Pharmacy [system] commport=9");
}

TEST_F(IniFileTest, GarbageIsSkippedWithoutCrashing)
{
    // NUL and high bytes, a 2 MiB line, and bare brackets are skipped. "[unclosed" starts no
    // section, so Caption=Mine still belongs to [system].
    QByteArray garbage("[system]\ncommport=3\n");
    garbage += QByteArray("\x00\x01\xff\xfe=[]\n", 9);
    garbage += QByteArray(2 * 1024 * 1024, 'x') + "\n";
    garbage += "==\n[\n]\n[unclosed\nCaption=Mine\n[bright]\nbright=2\n";
    const IniFile ini = fileWith(garbage);
    EXPECT_EQ(ini.readInteger("system", "commport", 1), 3);
    EXPECT_EQ(ini.readString("system", "Caption", "Veltrano 5.3"), "Mine");
    EXPECT_EQ(ini.readInteger("bright", "bright", 1), 2);
    EXPECT_EQ(ini.readInteger("missing", "key", 5), 5);
    // Writing into such a file still works and leaves the other keys readable.
    ASSERT_TRUE(ini.writeInteger("bright", "bright", 3));
    EXPECT_EQ(ini.readInteger("bright", "bright", 1), 3);
    EXPECT_EQ(ini.readInteger("system", "commport", 1), 3);
}

TEST_F(IniFileTest, AFailedWriteLeavesTheFileAndReportsTheSystemsReason)
{
    // The file's folder is in fact a file: the temporary file cannot be made.
    writeBytes(path("blocker"), "not a folder");
    const IniFile impossible(path("blocker") + "/vividivu.ini");
    // The error carries the system's message for the failed file creation.
    const Result<void> written = impossible.writeInteger("system", "font", 1);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, "Not a directory");

    const IniFile ini = fileWith("[system]\nfont=0\n");
    ASSERT_TRUE(ini.writeInteger("system", "font", 1));
    // After a successful write, only the settings file itself matches vividivu.ini*.
    const QStringList leftovers = QDir(m_dir.path()).entryList({"vividivu.ini*"}, QDir::Files);
    EXPECT_EQ(leftovers, QStringList{"vividivu.ini"}) << "no temporary file may stay behind";
}

TEST_F(IniFileTest, AFileTooLargeToBeSettingsIsNeverWrittenBack)
{
    // The file is over 17 MiB: it is still read, but a write is refused and its size is unchanged.
    QByteArray huge("[system]\nfont=0\n");
    huge += QByteArray(17 * 1024 * 1024, ';');
    const IniFile ini = fileWith(huge);
    EXPECT_EQ(ini.readInteger("system", "font", 5), 0);
    const Result<void> written = ini.writeInteger("system", "font", 1);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, "larger than a settings file may be");
    EXPECT_EQ(readBytes(path()).size(), huge.size());
}

TEST_F(IniFileTest, APathThatIsNotARegularFileReadsAsDefaultsAndIsNeverWritten)
{
    QStringList specials;
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading would wait for a writer forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.ini")).constData(), 0600), 0);
    specials << path("fifo.ini");
#endif
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.ini"));
    specials << path("folder.ini");
    // Each path is read as defaults and refused for writing, both directly and through Edit.
    for (const QString &special : specials) {
        const IniFile ini(special);
        EXPECT_EQ(ini.readInteger("system", "commport", 7), 7) << special.toStdString();
        EXPECT_FALSE(ini.writeInteger("system", "commport", 3)) << special.toStdString();
        IniFile::Edit edit(ini);
        edit.setString("Language", "Language", "ENGLISH");
        const Result<void> committed = edit.commit();
        ASSERT_FALSE(committed) << special.toStdString();
        EXPECT_EQ(committed.error().message, "not a regular file");
        EXPECT_FALSE(QFileInfo(special).isFile()) << "it is left as it was";
    }
}

TEST_F(IniFileTest, GroupEditsReachTheDiskTogether)
{
    const IniFile ini = fileWith("[bright]\nbright=1\n");
    // The set calls are only held until commit. Commit writes both keys at once, appending the new
    // one after the existing key.
    IniFile::Edit edit(ini);
    edit.setInteger("bright", "bright", 2);
    edit.setInteger("bright", "Sbright", 3);
    EXPECT_EQ(ini.readInteger("bright", "bright", 0), 1) << "nothing is written before commit";
    ASSERT_TRUE(edit.commit());
    EXPECT_EQ(readBytes(path()), QByteArray("[bright]\nbright=2\nSbright=3\n"));
}

} // namespace
