// The installation as a package lays it out: `cmake --install` into a staging
// prefix, then the installed programs started as a user would start them.

#include "tests/support/clicommandpaths.h"
#include "tests/support/clirun.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every path below `root`, relative to it; folders end with a slash.
QStringList treeOf(const QString &root)
{
    QStringList paths;
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // A trailing slash marks folders, so an empty folder in one tree still differs from a file
        // of the same name in the other.
        paths << QDir(root).relativeFilePath(entry.filePath()) + (entry.isDir() ? "/" : "");
    }
    // QDirIterator gives no set order, so sorting makes two trees comparable as lists.
    paths.sort();
    return paths;
}

// Folder permissions for the whole staged tree: taken away to make the
// installation unwritable, given back before it is removed.
void setTreeWritable(const QString &root, bool writable)
{
    QStringList paths = treeOf(root);
    // The empty path stands for the root itself, which treeOf does not list.
    paths.prepend(QString());
    for (const QString &path : paths) {
        QFile entry(QDir(root).filePath(path));
        // Making the tree unwritable removes write for owner, group and others. Making it writable
        // again gives back only the owner's write, which is enough for the test to delete the
        // tree.
        const QFileDevice::Permissions write =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        entry.setPermissions(writable ? entry.permissions() | QFileDevice::WriteOwner
                                      : entry.permissions() & ~write);
    }
}

class Installation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test installs the build afresh into its own staging prefix, using the cmake program
        // and build folder fixed at compile time.
        const CliRun install =
            runProgram(QStringLiteral(VELTRANO_CMAKE_COMMAND),
                       {"--install", QStringLiteral(VELTRANO_BUILD_DIR), "--prefix", prefix()});
        ASSERT_EQ(install.status, 0) << install.err.toStdString();
    }
    // Writing is restored before the QTemporaryDir member is destroyed, because entries of an
    // unwritable folder cannot be removed.
    void TearDown() override { setTreeWritable(stage.path(), true); }

    QString prefix() const { return stage.filePath("usr"); }
    QString content() const { return prefix() + "/share/veltrano"; }

    // The installed veltrano-cli, for a user whose home folder is `userHome`
    // (and whose XDG_DATA_HOME is `dataHome`, when given).
    CliRun runInstalledCli(const QString &userHome, const QStringList &arguments,
                           const QString &dataHome = QString()) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", userHome);
        // Both variables from the test's own environment are removed, so only HOME, or the given
        // data home, decides where the program looks.
        for (const char *name : {"VELTRANO_HOME", "XDG_DATA_HOME"})
            environment.remove(name);
        if (!dataHome.isEmpty())
            environment.insert("XDG_DATA_HOME", dataHome);
        return runProgram(prefix() + "/bin/veltrano-cli", arguments, environment);
    }

    // As a member it lives for the whole test, and its destructor runs after TearDown has restored
    // writing.
    QTemporaryDir stage;
};

TEST_F(Installation, HoldsTheProgramsTheDefaultContentTheDesktopEntryAndTheIcon)
{
    for (const char *file :
         {"bin/veltrano", "bin/veltrano-cli", "bin/veltrano-sim", "share/applications/veltrano.desktop",
          "share/metainfo/org.veltrano.Veltrano.metainfo.xml",
          "share/icons/hicolor/scalable/apps/veltrano.svg", "share/icons/hicolor/48x48/apps/veltrano.png"}) {
        EXPECT_TRUE(QFileInfo::exists(prefix() + "/" + file)) << file;
    }

    // data/ and what the build generates, as whole trees, without git's
    // placeholders for empty folders.
    QStringList expected = treeOf(testsupport::sourceDir() + "/data") + treeOf(VELTRANO_GENERATED_DATA_DIR);
    expected.removeIf([](const QString &path) { return path.endsWith(".keep"); });
    // A path found in both the source data and the generated data appears once, as it does in the
    // single installed tree.
    expected.removeDuplicates();
    expected.sort();
    EXPECT_EQ(treeOf(content()), expected);

    QSettings desktop(prefix() + "/share/applications/veltrano.desktop", QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    // The Exec value is looked up as a program under bin, and the Icon value as a name whose
    // 256x256 PNG must be installed.
    EXPECT_TRUE(QFileInfo::exists(prefix() + "/bin/" + desktop.value("Exec").toString()));
    EXPECT_TRUE(QFileInfo::exists(prefix() + "/share/icons/hicolor/256x256/apps/" +
                                  desktop.value("Icon").toString() + ".png"));
}

TEST_F(Installation, HoldsTheCopyrightTheChangelogTheManPagesAndTheCompletions)
{
    const QString doc = prefix() + "/share/doc/veltrano/";
    const QByteArray copyright = testsupport::readBytes(doc + "copyright");
    EXPECT_TRUE(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(copyright.contains("\nFiles: *\nCopyright: 2026 the Veltrano developers\nLicense: GPL-3+\n"));
    EXPECT_TRUE(copyright.contains("/usr/share/common-licenses/GPL-3"));

    // Compressed as Debian keeps them, and nothing uncompressed beside them.
    const QStringList compressed = {doc + "changelog.gz", prefix() + "/share/man/man1/veltrano.1.gz",
                                    prefix() + "/share/man/man1/veltrano-cli.1.gz",
                                    prefix() + "/share/man/man1/veltrano-sim.1.gz"};
    for (const QString &file : compressed) {
        // The first two bytes must be the gzip magic number, and decompressing with gzip must
        // succeed.
        EXPECT_TRUE(testsupport::readBytes(file).startsWith("\x1f\x8b")) << file.toStdString();
        const CliRun gunzip = runProgram("gzip", {"-dc", file});
        EXPECT_EQ(gunzip.status, 0) << file.toStdString();
        // The changelog must begin as a Debian changelog entry, and each man page with the .TH
        // title macro.
        EXPECT_TRUE(gunzip.out.startsWith(file.endsWith("changelog.gz") ? "veltrano (5.3.0) unstable" : ".TH "))
            << file.toStdString();
    }
    // Only the three compressed pages are in man1.
    EXPECT_EQ(QDir(prefix() + "/share/man/man1").entryList(QDir::Files),
              QStringList({"veltrano-cli.1.gz", "veltrano-sim.1.gz", "veltrano.1.gz"}));

    const QByteArray bash = testsupport::readBytes(prefix() + "/share/bash-completion/completions/veltrano-cli");
    EXPECT_TRUE(bash.endsWith("complete -F _veltrano_cli veltrano-cli\n"));
    const QByteArray zsh = testsupport::readBytes(prefix() + "/share/zsh/vendor-completions/_veltrano-cli");
    EXPECT_TRUE(zsh.startsWith("#compdef veltrano-cli\n"));
}

TEST_F(Installation, FirstStartMakesTheUsersHomeFromTheDefaultContentAndLaterStartsKeepIt)
{
    // The installation is made read-only first, so the first start must build the user's home
    // elsewhere and cannot write into the installed content.
    setTreeWritable(stage.path(), false);
    QTemporaryDir user;
    const QString home = user.filePath(".local/share/veltrano");

    const CliRun first = runInstalledCli(user.path(), {"home"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, home + "\n");
    EXPECT_EQ(first.err, "");
    // The user's home is a full copy of the installed content, down to the bytes of vividivu.ini.
    EXPECT_EQ(treeOf(home), treeOf(content()));
    EXPECT_EQ(testsupport::readBytes(home + "/vividivu.ini"),
              testsupport::readBytes(content() + "/vividivu.ini"));

    // A change the user makes to the copied settings must survive the next start, which shows the
    // home is made only once.
    testsupport::writeBytes(home + "/vividivu.ini", "[Language]\nLanguage=FRANCAIS\n");
    const CliRun second = runInstalledCli(user.path(), {"home"});
    EXPECT_EQ(second.out, home + "\n");
    EXPECT_EQ(testsupport::readBytes(home + "/vividivu.ini"), "[Language]\nLanguage=FRANCAIS\n");

    // The installed veltrano-cli finds its text renderer beside the installation.
    const CliRun text = runInstalledCli(user.path(), {"render-text", "--text", "Pharmacie", "--out", "T.bmp"});
    // The output named T.bmp is written into the home folder, where it appears as T_LD0.bmp.
    EXPECT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home + "/T_LD0.bmp"));

    // A user's data folder that cannot be made ends the command, named.
    const QString notAFolder = user.filePath("file");
    testsupport::writeBytes(notAFolder, "a file where the user's home should be");
    // HOME points at a file, so the data folder below it cannot be created. The command exits with
    // status 1, names the folder on standard error, and writes nothing to standard output.
    const CliRun refused = runInstalledCli(notAFolder, {"home"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "veltrano-cli home: the home folder " + notAFolder +
                               "/.local/share/veltrano (the user's data folder) cannot be created\n");
    EXPECT_EQ(refused.out, "");

    // --home still wins over the user's data folder.
    ASSERT_TRUE(QDir().mkpath(user.filePath("elsewhere")));
    // --home is given before the command name.
    const CliRun chosen = runInstalledCli(user.path(), {"--home", user.filePath("elsewhere"), "home"});
    EXPECT_EQ(chosen.out, user.filePath("elsewhere") + "\n");
}

TEST_F(Installation, EveryCommandEndsWhenTheUsersDataFolderCannotBeMade)
{
    // A file where a folder of the user's data folder should be, reached
    // through HOME or through XDG_DATA_HOME.
    QTemporaryDir user;
    const QString file = user.filePath("file");
    testsupport::writeBytes(file, "a file where a folder should be");
    // The first source breaks the folder through HOME, the second through XDG_DATA_HOME while HOME
    // stays valid. folder is the path each error message must name.
    const struct {
        QString userHome;
        QString dataHome;
        QString folder;
    } sources[] = {
        {file, QString(), file + "/.local/share/veltrano"},
        {user.path(), file, file + "/veltrano"},
    };
    // Every runnable command is tried with both sources. Each must stop with the same message,
    // opened by its own command words.
    for (const QStringList &command : cliCommandPaths(CliCommandSet::Runnable)) {
        for (const auto &source : sources) {
            const CliRun run = runInstalledCli(source.userHome, command, source.dataHome);
            const std::string what = command.join(' ').toStdString() + " in " + source.folder.toStdString();
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_EQ(run.err, "veltrano-cli " + command.join(' ') + ": the home folder " + source.folder +
                                   " (the user's data folder) cannot be created\n")
                << what;
            EXPECT_EQ(run.out, "") << what;
        }
    }
}

} // namespace
