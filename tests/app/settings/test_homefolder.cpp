/*
 * Tests choosing, checking and preparing the program's home folder. chooseHome takes the option
 * first, then the environment, then the program folder, and falls back to the user's data folder
 * when the program folder will not do. Other tests check that paths resolve inside a home, that
 * installed content is found beside a bin folder, and that missing default content is copied into
 * a user home. They also check that a new home gets the locale's language and that problems are
 * reported with where the folder came from. The DefaultContent fixture keeps a read-only installed
 * tree in one temporary folder and an unmade home in another.
 */
#include "app/settings/homefolder.h"
#include "app/settings/homesetup.h"
#include "app/settings/inifile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The user data folder given to chooseHome, expected whenever the program folder is not used.
const QString kUserData = QStringLiteral("/home/ann/.local/share/veltrano");

// One chooseHome case: the option and environment values, which may be absent or empty, the
// program folder, and the root and source expected.
struct HomeCase {
    const char *name;
    std::optional<QString> option;
    std::optional<QString> environment;
    ProgramFolder program;
    HomeChoice expected;
};

TEST(HomeFolder, ChoiceFollowsOptionEnvironmentProgramFolderThenUserData)
{
    // The path is followed by three flags. build and rootOnSystem have the same flags and differ
    // only in path, so the system-folder check alone sends rootOnSystem to the user data folder.
    // portable shares rootOnSystem's path and keeps it, and its first flag is the only one set.
    const ProgramFolder build{"/work/veltrano/build/bin", false, true, false};
    const ProgramFolder installed{"/usr/bin", false, false, true};
    const ProgramFolder rootOnSystem{"/usr/local/bin", false, true, false};
    const ProgramFolder prefix{"/opt/pharmacy/bin", false, true, true};
    const ProgramFolder readOnlyCopy{"/media/usb/veltrano", false, false, false};
    const ProgramFolder portable{"/usr/local/bin", true, false, true};
    // Empty strings count as absent, so the third case falls through to the program folder, and a
    // trailing slash is removed from the chosen root.
    const HomeCase cases[] = {
        {"option wins", QString("/opt/a"), QString("/opt/b"), installed, {"/opt/a", HomeSource::Option}},
        {"environment next", std::nullopt, QString("/opt/b"), installed, {"/opt/b", HomeSource::Environment}},
        {"empty values are absent",
         QString(""),
         QString(""),
         build,
         {"/work/veltrano/build/bin", HomeSource::ProgramFolder}},
        {"build tree",
         std::nullopt,
         std::nullopt,
         build,
         {"/work/veltrano/build/bin", HomeSource::ProgramFolder}},
        {"installed in /usr", std::nullopt, std::nullopt, installed, {kUserData, HomeSource::UserData}},
        {"system folder writable by root",
         std::nullopt,
         std::nullopt,
         rootOnSystem,
         {kUserData, HomeSource::UserData}},
        {"writable installation prefix",
         std::nullopt,
         std::nullopt,
         prefix,
         {kUserData, HomeSource::UserData}},
        {"unwritable folder", std::nullopt, std::nullopt, readOnlyCopy, {kUserData, HomeSource::UserData}},
        {"settings file keeps the program folder",
         std::nullopt,
         std::nullopt,
         portable,
         {"/usr/local/bin", HomeSource::ProgramFolder}},
        {"trailing slash",
         std::nullopt,
         std::nullopt,
         ProgramFolder{"/opt/c/", false, true, false},
         {"/opt/c", HomeSource::ProgramFolder}},
    };
    for (const HomeCase &test : cases) {
        // Each failure is tagged with the case name, so one loop reports every case separately.
        const HomeChoice chosen = chooseHome(test.option, test.environment, test.program, kUserData);
        EXPECT_EQ(chosen.root, test.expected.root) << test.name;
        EXPECT_EQ(chosen.source, test.expected.source) << test.name;
    }
    // Without a user data folder (no HOME), the program folder is all there is.
    EXPECT_EQ(chooseHome(std::nullopt, std::nullopt, installed, QString()),
              (HomeChoice{"/usr/bin", HomeSource::ProgramFolder}));
}

TEST(HomeFolder, SystemProgramFolders)
{
    // A trailing slash is accepted, and matching is by whole path component, so "/usrdata/bin" and
    // "/binaries" are not system folders.
    for (const char *system : {"/usr/bin", "/usr/local/bin", "/usr/games/", "/bin", "/sbin"})
        EXPECT_TRUE(isSystemProgramFolder(system)) << system;
    for (const char *other : {"/usrdata/bin", "/opt/veltrano/bin", "/home/ann/veltrano", "/binaries"})
        EXPECT_FALSE(isSystemProgramFolder(other)) << other;
}

TEST(HomeFolder, FilesResolveInsideTheHomeWithEitherSlash)
{
    // Backslashes become slashes, and a leading slash still stays inside the root.
    const HomeFolder home("/srv/veltrano");
    EXPECT_EQ(home.settingsFile(), "/srv/veltrano/vividivu.ini");
    EXPECT_EQ(home.file("language\\FRANCAIS.ini"), "/srv/veltrano/language/FRANCAIS.ini");
    EXPECT_EQ(home.file("/FAQ/FAQ_en.pdf"), "/srv/veltrano/FAQ/FAQ_en.pdf");
}

TEST(HomeFolder, InstalledContentIsShareVeltranoBesideTheBinFolder)
{
    // installedContentFor returns an empty string until share/veltrano exists beside the given bin
    // folder, and its path once it does.
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    EXPECT_EQ(HomeFolder::installedContentFor(prefix.filePath("bin")), QString());
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/veltrano"));
    EXPECT_EQ(HomeFolder::installedContentFor(prefix.filePath("bin")), prefix.filePath("share/veltrano"));
}

class DefaultContent : public ::testing::Test
{
protected:
    // Builds three folders and two files, then makes the files read-only, so a copy must come out
    // writable to be editable.
    void SetUp() override
    {
        for (const char *folder : {"language", "Data1/FP", "temp"})
            ASSERT_TRUE(QDir(installed.path()).mkpath(folder));
        testsupport::writeBytes(installed.filePath("vividivu.ini"), "[Language]\nLanguage=ENGLISH\n");
        testsupport::writeBytes(installed.filePath("language/ENGLISH.ini"), "[tpform]\n");
        // Installed files are read-only.
        for (const char *file : {"vividivu.ini", "language/ENGLISH.ini"})
            QFile::setPermissions(installed.filePath(file), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }

    // user holds the home, and home() is its "veltrano" subfolder, which does not exist yet, so
    // the first copy must create it.
    QTemporaryDir installed;
    QTemporaryDir user;
    QString home() const { return user.filePath("veltrano"); }
};

TEST_F(DefaultContent, FirstCopyMakesTheWholeTreeWithWritableFiles)
{
    // An empty list means nothing failed.
    EXPECT_EQ(copyMissingContent(installed.path(), home()), QStringList());
    for (const char *folder : {"language", "Data1/FP", "temp"})
        EXPECT_TRUE(QFileInfo(home() + "/" + folder).isDir()) << folder;
    EXPECT_EQ(testsupport::readBytes(home() + "/language/ENGLISH.ini"), "[tpform]\n");
    // The source is read-only, yet the copy has owner write permission.
    EXPECT_TRUE(QFileInfo(home() + "/vividivu.ini").permissions().testFlag(QFileDevice::WriteOwner));
}

TEST_F(DefaultContent, LaterCopiesAddWhatIsMissingAndKeepTheUsersFiles)
{
    // This second copy brings back the deleted ENGLISH.ini and adds the new FRANCAIS.ini, but
    // leaves the user's edited vividivu.ini alone.
    ASSERT_EQ(copyMissingContent(installed.path(), home()), QStringList());
    testsupport::writeBytes(home() + "/vividivu.ini", "[Language]\nLanguage=FRANCAIS\n");
    ASSERT_TRUE(QFile::remove(home() + "/language/ENGLISH.ini"));
    testsupport::writeBytes(installed.filePath("language/FRANCAIS.ini"), "[tpform]\nfr=1\n");

    EXPECT_EQ(copyMissingContent(installed.path(), home()), QStringList());
    EXPECT_EQ(testsupport::readBytes(home() + "/vividivu.ini"), "[Language]\nLanguage=FRANCAIS\n");
    EXPECT_EQ(testsupport::readBytes(home() + "/language/ENGLISH.ini"), "[tpform]\n");
    EXPECT_EQ(testsupport::readBytes(home() + "/language/FRANCAIS.ini"), "[tpform]\nfr=1\n");
}

TEST_F(DefaultContent, AHomeMadeForTheUserSpeaksTheLocalesLanguage)
{
    // French in any country gives FRANCAIS, nl_BE gives NEDERLANDS and it_IT gives ITALIANO. de_DE
    // and C keep ENGLISH, the installed file's value.
    const struct {
        const char *locale;
        QString language;
    } cases[] = {{"fr_FR", "FRANCAIS"}, {"fr_BE", "FRANCAIS"}, {"nl_BE", "NEDERLANDS"}, {"it_IT", "ITALIANO"},
                 {"en_GB", "ENGLISH"},  {"de_DE", "ENGLISH"},  {"C", "ENGLISH"}};
    for (const auto &c : cases) {
        // A fresh folder per locale makes every case a new home.
        QTemporaryDir fresh;
        const QString root = fresh.filePath("veltrano");
        EXPECT_EQ(setUpUserHome(installed.path(), root, QLocale(c.locale)), QStringList());
        EXPECT_EQ(IniFile(root + "/vividivu.ini").readString("Language", "Language", ""), c.language)
            << c.locale;
    }

    // A home that has its settings keeps its language.
    ASSERT_EQ(setUpUserHome(installed.path(), home(), QLocale("it_IT")), QStringList());
    // Once the settings file exists, a later setup keeps its language but still restores missing
    // files.
    ASSERT_TRUE(QFile::remove(home() + "/language/ENGLISH.ini"));
    EXPECT_EQ(setUpUserHome(installed.path(), home(), QLocale("fr_FR")), QStringList());
    EXPECT_EQ(IniFile(home() + "/vividivu.ini").readString("Language", "Language", ""), "ITALIANO");
    EXPECT_TRUE(QFileInfo::exists(home() + "/language/ENGLISH.ini"));
}

TEST_F(DefaultContent, WhatCannotBeCopiedIsNamed)
{
    // A file where the installation has a folder.
    testsupport::writeBytes(user.filePath("veltrano/temp"), "not a folder");
    // Only the blocked folder is reported, and the other files are still copied.
    const QStringList problems = copyMissingContent(installed.path(), home());
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_EQ(problems.first(), "cannot create the folder " + home() + "/temp");
    EXPECT_TRUE(QFileInfo::exists(home() + "/language/ENGLISH.ini"));
}

TEST(HomeFolderProblem, SaysWhatIsWrongAndWhereTheFolderCameFrom)
{
    // An existing folder has no problem, a missing path is Missing and a plain file is NotAFolder.
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    testsupport::writeBytes(file, "not a folder");
    EXPECT_EQ(homeFolderProblem(dir.path()), std::nullopt);
    EXPECT_EQ(homeFolderProblem(dir.filePath("missing")), HomeProblem::Missing);
    EXPECT_EQ(homeFolderProblem(file), HomeProblem::NotAFolder);

    // The text names the source: --home, VELTRANO_HOME, the program's folder or the user's data
    // folder.
    EXPECT_EQ(homeProblemText("/srv/x", HomeSource::Option, HomeProblem::Missing),
              "the home folder /srv/x (from --home) does not exist");
    EXPECT_EQ(homeProblemText("/srv/x", HomeSource::Environment, HomeProblem::NotAFolder),
              "the home folder /srv/x (from VELTRANO_HOME) is not a folder");
    EXPECT_EQ(homeProblemText("/opt/v/bin", HomeSource::ProgramFolder, HomeProblem::NotWritable),
              "the home folder /opt/v/bin (the folder of the program) is not writable");
    // The user's data folder is made when missing: missing means it could not be.
    EXPECT_EQ(homeProblemText("/h/.local/share/veltrano", HomeSource::UserData, HomeProblem::Missing),
              "the home folder /h/.local/share/veltrano (the user's data folder) cannot be created");
}

TEST(HomeFolderProblem, AFolderThisUserCannotWriteIsRefused)
{
    // geteuid of 0 means the process can write anywhere, so the refusal cannot be observed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    QTemporaryDir dir;
    // Read and search permission without write makes the folder NotWritable.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(homeFolderProblem(dir.path()), HomeProblem::NotWritable);
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
