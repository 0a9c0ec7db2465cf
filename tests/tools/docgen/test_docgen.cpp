// The man pages and the shell completions made from the programs' command
// tables: every command and option is there, man reads the pages without a
// warning, and bash and zsh complete as the table says.

#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"
#include "tools/cli/commands.h"
#include "tools/docgen/pages.h"
#include "tools/docgen/shellcompletion.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// How the page writes what the user types: every dash a minus.
QString typed(const QString &text)
{
    // QString(text) makes a copy because replace works in place; e.g. "--home" becomes "\-\-home",
    // the roff escape for a minus sign instead of a hyphen.
    return QString(text).replace('-', "\\-");
}

// Recurses through the command table: a command with subcommands is not checked itself, only its
// leaves, each under its full path such as "history show"; at the top level above is empty, so no
// leading space is added.
void expectEveryCommand(const QString &page, const std::vector<CliCommand> &commands, const QString &above)
{
    for (const CliCommand &command : commands) {
        const QString path = above.isEmpty() ? command.name : above + ' ' + command.name;
        if (!command.subcommands.empty()) {
            expectEveryCommand(page, command.subcommands, path);
            continue;
        }
        // Options are matched without their argument names and closing quote, so this is a prefix
        // match on ".B \"\-\-name".
        EXPECT_TRUE(page.contains(".B \"" + typed("veltrano-cli " + path))) << path.toStdString();
        for (const CliOption &option : command.options)
            EXPECT_TRUE(page.contains(".B \"" + typed("--" + option.name)))
                << path.toStdString() << " --" << option.name.toStdString();
    }
}

TEST(ManualPages, TheCliPageHasEveryCommandWithItsOptionsAndTheUsualSections)
{
    // roffText turns the page into roff source, which the checks read as plain text.
    const QString page = roffText(cliManualPage("5.3.0", "2026-12-13"));
    EXPECT_TRUE(page.startsWith(".TH \"VELTRANO-CLI\" 1 \"2026-12-13\" \"Veltrano 5.3.0\" \"User Commands\"\n"));
    // A section heading may be written quoted or bare.
    for (const char *section :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "COMMANDS", "EXIT STATUS", "ENVIRONMENT", "FILES", "EXAMPLES",
          "SEE ALSO"})
        EXPECT_TRUE(page.contains(QString(".SH \"%1\"\n").arg(section)) || page.contains(QString(".SH %1\n").arg(section)))
            << section;
    expectEveryCommand(page, cliCommands(), QString());
    // Each environment variable must appear in bold.
    for (const char *variable : {"VELTRANO_HOME", "XDG_DATA_HOME"})
        EXPECT_TRUE(page.contains(QString(".B \"%1\"").arg(variable))) << variable;
}

TEST(ManualPages, TheEditorAndSimulatorPagesHaveTheirOptions)
{
    const QString editor = roffText(editorManualPage("5.3.0", "2026-12-13"));
    // Here the whole option with its argument name and closing quote must match, e.g. "-h, --help"
    // must appear as .B "\-h, \-\-help".
    for (const char *option : {"--home DIR", "--no-splash", "--port DEV", "--simulated-cross", "-h, --help", "--version"})
        EXPECT_TRUE(editor.contains(".B \"" + typed(option) + "\"")) << option;
    const QString sim = roffText(simManualPage("5.3.0", "2026-12-13"));
    for (const char *option : {"--serial SN", "--any", "--pace", "--drop-ack N", "--unplug-after N", "--version"})
        EXPECT_TRUE(sim.contains(".B \"" + typed(option) + "\"")) << option;
}

TEST(ManualPages, ManFormatsEveryPageWithoutAWarning)
{
    // Skipped rather than failed when man is not installed.
    if (QStandardPaths::findExecutable("man").isEmpty())
        GTEST_SKIP() << "man is not installed";
    QTemporaryDir dir;
    const std::pair<const char *, ManualPage> pages[] = {
        {"veltrano.1", editorManualPage("5.3.0", "2026-12-13")},
        {"veltrano-cli.1", cliManualPage("5.3.0", "2026-12-13")},
        {"veltrano-sim.1", simManualPage("5.3.0", "2026-12-13")},
    };
    for (const auto &[name, page] : pages) {
        testsupport::writeBytes(dir.filePath(name), roffText(page).toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width and locale keep man's output the same on every machine; --warnings sends
        // roff problems to stderr, so an empty err means none, and -l formats the given file
        // instead of searching the manual.
        environment.insert("MANWIDTH", "80");
        environment.insert("LC_ALL", "C.UTF-8");
        const CliRun man = runProgram("man", {"--warnings", "-E", "UTF-8", "-l", dir.filePath(name)}, environment);
        EXPECT_EQ(man.status, 0) << name;
        EXPECT_EQ(man.err, "") << name;
        // The section name in the output shows that the page was really formatted, not just
        // accepted.
        EXPECT_TRUE(man.out.contains("EXIT STATUS")) << name;
    }
}

// Each completion test runs once per shell.
enum class Shell { Bash, Zsh };

// The completion scripts as each shell runs them. zsh's compadd and _files
// work only inside its completion system: here they print what they would be
// given, compadd only the words that start with the current one, as it does.
class Completion : public ::testing::TestWithParam<Shell>
{
protected:
    // Before each test, writes the script for that test's shell into dir; zsh tests are skipped
    // when zsh is not installed.
    void SetUp() override
    {
        if (GetParam() == Shell::Zsh && QStandardPaths::findExecutable("zsh").isEmpty())
            GTEST_SKIP() << "zsh is not installed";
        const std::vector<CliCommand> &commands = cliCommands();
        testsupport::writeBytes(script(),
                                (GetParam() == Shell::Bash ? bashCompletionScript(commands)
                                                           : zshCompletionScript(commands))
                                    .toUtf8());
    }

    // runBash and runZsh both source this file.
    QString script() const { return dir.filePath("veltrano-cli"); }

    // What the shell offers for the last word of `line`.
    QStringList offered(const QString &line) const
    {
        // stderr must stay empty; blank lines are removed and the words sorted, so an empty
        // COMPREPLY, which printf still prints as one empty line, yields an empty list.
        const CliRun run = GetParam() == Shell::Bash ? runBash(line) : runZsh(line);
        EXPECT_EQ(run.err, "") << line.toStdString();
        QStringList words = run.lines();
        words.removeAll(QString());
        words.sort();
        return words;
    }

    QTemporaryDir dir;

private:
    CliRun runBash(const QString &line) const
    {
        // The line is pasted unquoted into a bash array, so a trailing '' becomes an empty last
        // word, the one being completed; COMP_CWORD is the last index, e.g. 2 for three words.
        return runProgram("/bin/bash", {"-c", QString(". '%1'\nCOMP_WORDS=(%2)\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                                      "_veltrano_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n")
                                                  .arg(script(), line)});
    }

    CliRun runZsh(const QString &line) const
    {
        // -f skips the startup files. Since zsh arrays start at 1, CURRENT set to the word count
        // points at the last word, and PREFIX is that word; the compadd stub drops its options up
        // to "--" and prints only the words that start with PREFIX.
        return runProgram("zsh", {"-f", "-c",
                                  QString("compadd() { while [[ $1 != -- ]]; do shift; done; shift; "
                                          "print -rl -- ${(M)@:#${PREFIX}*}; }\n"
                                          "_files() { print -r -- \"_files $*\"; }\n"
                                          "words=(%2)\nCURRENT=${#words}\nPREFIX=${words[CURRENT]}\n. '%1'\n")
                                      .arg(script(), line)});
    }
};

// A trailing '' asks for every candidate of that position; after "history show" nothing is
// offered, either for its first argument or for a second one.
TEST_P(Completion, OffersWhatTheCommandTableSays)
{
    const struct {
        QString line;
        QStringList words;
    } cases[] = {
        {"veltrano-cli hi", {"history"}},
        {"veltrano-cli send br", {"brightness"}},
        {"veltrano-cli history ''", {"list", "show"}},
        {"veltrano-cli send brightness --", {"--help", "--home", "--level", "--port", "--program", "--serial", "--version"}},
        {"veltrano-cli send brightness --program ''", {"normal", "special"}},
        {"veltrano-cli send brightness --serial LD010-0006 --level h", {"high"}},
        {"veltrano-cli --home /tmp frame clock --at 2026-03-01T07:05 --s", {"--serial"}},
        {"veltrano-cli program demo x.db --class ''", {"FP", "GB", "HD"}},
        {"veltrano-cli face ''", {"date", "temperature", "time"}},
        {"veltrano-cli render-text --grid HD", {"HD1", "HD2", "HD3", "HD4"}},
        {"veltrano-cli history show ''", {}},
        {"veltrano-cli history show 12 ''", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(offered(c.line), c.words) << c.line.toStdString();
}

TEST_P(Completion, OffersFilesForAProgramFileAndFoldersForTheHome)
{
    // The file and the folder start with different letter cases, so "/d" can match only demo.db
    // and "/D" only Data1.
    testsupport::writeBytes(dir.filePath("demo.db"), "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Data1"));
    const QString program = "veltrano-cli program show " + dir.path() + "/d";
    const QString home = "veltrano-cli --home " + dir.path() + "/D";
    if (GetParam() == Shell::Bash) {
        // bash gives real paths: the program file for show and only the folder for --home.
        EXPECT_EQ(offered(program), QStringList{dir.path() + "/demo.db"});
        EXPECT_EQ(offered(home), QStringList{dir.path() + "/Data1"});
    } else {
        // The zsh stubs show only which _files call is made: no arguments for a program file, -/
        // for folders only.
        EXPECT_EQ(offered(program), QStringList{"_files "});
        EXPECT_EQ(offered(home), QStringList{"_files -/"});
    }
}

// The instances are named bash and zsh in test names and output.
INSTANTIATE_TEST_SUITE_P(Shells, Completion, ::testing::Values(Shell::Bash, Shell::Zsh),
                         [](const ::testing::TestParamInfo<Shell> &info) {
                             return info.param == Shell::Bash ? "bash" : "zsh";
                         });

} // namespace
