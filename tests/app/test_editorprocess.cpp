// The single-instance rule between real editor processes.

#include "tests/support/testsupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

#include <memory>
#include <vector>

namespace {

// Starts real veltrano editor processes with the offscreen platform, one shared runtime folder and
// one shared home folder. Info logging of the instance category is switched on, so the tests can
// wait for its messages on the merged output.
class EditorProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A private runtime folder: the slot of these editors is theirs alone.
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Any editor still running when the test ends is killed, so an early failure does not leave a
    // process holding the slot.
    void TearDown() override
    {
        for (auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QProcess *startEditor(const QStringList &arguments)
    {
        // m_processes owns each process until TearDown, so the raw pointer returned stays valid
        // for the whole test.
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Every editor of a test gets the same runtime folder, which is how a second editor finds
        // the first.
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("QT_LOGGING_RULES", "veltrano.instance.info=true");
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(testsupport::binaryDir() + "/veltrano",
                       QStringList{"--home", m_home.path(), "--no-splash"} + arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    // Collects the process's output until it holds `needle` `times` times.
    bool waitForOutput(QProcess *process, const QByteArray &needle, int times = 1)
    {
        // Output is kept per process across calls, so a later wait for the same needle also counts
        // earlier matches. Output read here is consumed, which is why later checks look in
        // m_output.
        QByteArray &seen = m_output[process];
        // Polls in steps of 100 ms for up to 15 s, then reports whether enough matches arrived.
        const QDeadlineTimer deadline(15000);
        while (seen.count(needle) < times && !deadline.hasExpired()) {
            process->waitForReadyRead(100);
            seen += process->readAll();
        }
        return seen.count(needle) >= times;
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::map<QProcess *, QByteArray> m_output;
};

// The first editor must log registered before the second starts. The second, given no arguments,
// makes the first raise, exits with code 0 and never registers itself.
TEST_F(EditorProcesses, ASecondStartWithoutArgumentsRaisesTheFirstAndEnds)
{
    QProcess *first = startEditor({});
    ASSERT_TRUE(waitForOutput(first, "registered"));

    QProcess *second = startEditor({});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(waitForOutput(first, "raise requested"));
    EXPECT_FALSE(second->readAll().contains("registered"));
}

// An argument such as HistoryShow still makes the first editor raise, but the second editor keeps
// running. The third start then shows the first still holds the slot: the first logs a second
// raise and the second editor logs none.
TEST_F(EditorProcesses, ASecondStartWithAnArgumentRunsBesideTheFirstWithoutTakingOver)
{
    QProcess *first = startEditor({});
    ASSERT_TRUE(waitForOutput(first, "registered"));

    QProcess *second = startEditor({"HistoryShow"});
    EXPECT_TRUE(waitForOutput(first, "raise requested"));
    EXPECT_FALSE(second->waitForFinished(1500)) << "the second editor runs as a full instance";

    QProcess *third = startEditor({});
    ASSERT_TRUE(third->waitForFinished(10000));
    EXPECT_EQ(third->exitCode(), 0);
    EXPECT_TRUE(waitForOutput(first, "raise requested", 2)) << "the first editor still holds the slot";
    EXPECT_FALSE(m_output[second].contains("raise requested"));
}

TEST_F(EditorProcesses, OtherProgramsDeliverTextCommands)
{
    QProcess *editor = startEditor({});
    ASSERT_TRUE(waitForOutput(editor, "registered"));

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    cli.setProcessEnvironment(environment);
    // The command-line tool needs only the same runtime folder to reach the editor. The text
    // command must arrive intact, quoted in the editor's log.
    cli.start(testsupport::binaryDir() + "/veltrano-cli", {"text-command", "CurrenShow0"});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(waitForOutput(editor, "text command \"CurrenShow0\""));
}

#ifdef Q_OS_UNIX
TEST_F(EditorProcesses, StopSignalsCloseTheEditorAsItsCloseBoxDoes)
{
    // Each signal gets a fresh editor. The planted text.bmp must be deleted and vividivu.ini
    // written, as on a close through the close box.
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess *editor = startEditor({});
        ASSERT_TRUE(waitForOutput(editor, "registered"));
        testsupport::writeBytes(m_home.filePath("text.bmp"), "a rendered text");
        ASSERT_EQ(::kill(pid_t(editor->processId()), signal), 0);
        ASSERT_TRUE(editor->waitForFinished(10000)) << signal;
        EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(editor->exitCode(), 0) << signal;
        // The clean-up of a normal close ran.
        EXPECT_FALSE(QFile::exists(m_home.filePath("text.bmp"))) << signal;
        EXPECT_TRUE(QFile::exists(m_home.filePath("vividivu.ini")));
    }
}
#endif

TEST_F(EditorProcesses, RaiseBringsTheRunningEditorToTheFront)
{
    QProcess *editor = startEditor({});
    ASSERT_TRUE(waitForOutput(editor, "registered"));
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    cli.setProcessEnvironment(environment);
    cli.start(testsupport::binaryDir() + "/veltrano-cli", {"raise"});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(waitForOutput(editor, "raise requested"));
}

// An empty private runtime folder holds no editor's slot, so both commands exit with 1 and print
// an error that names the command.
TEST(EditorCli, TextCommandWithoutARunningEditorFails)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    cli.setProcessEnvironment(environment);
    cli.start(testsupport::binaryDir() + "/veltrano-cli", {"text-command", "HistoryShow"});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(cli.readAllStandardError(), "veltrano-cli text-command: no editor is running\n");

    cli.start(testsupport::binaryDir() + "/veltrano-cli", {"raise"});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(cli.readAllStandardError(), "veltrano-cli raise: no editor is running\n");
}

} // namespace
