/*
 * Drives the main window Ttpform, built on a StartedEditor or on a bare Editor, over a home folder
 * in a fresh temporary directory for each test. The tests cover what a start writes to the
 * settings file and when it leaves the file untouched, which windows exist before their menu entry
 * is used, and what closing removes. They also cover how text commands, the delayed start command,
 * and the upgrade, port, about and FAQ entries reach their windows. Each test builds its own
 * editor and window, so only files placed in the home folder beforehand shape a test.
 */
#include "app/editorwindows.h"
#include "app/languageactions.h"
#include "app/settings/inifile.h"
#include "app/ttpform.h"
#include "link/linkworker.h"
#include "tests/app/startededitor.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmabout.h"
#include "ui/tfrmanimation.h"
#include "ui/tfrmhistory.h"
#include "ui/tfrmport.h"
#include "ui/tfrmupgrade.h"
#include "ui/tlanguageform.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::writeBytes;

namespace {

class TtpformTest : public ::testing::Test
{
protected:
    // A new HomeFolder is made on each call, but all of them point at m_dir, which lives as long
    // as the test, so settingsFile() and file() always name the same files.
    HomeFolder home() const { return HomeFolder(m_dir.path()); }
    QTemporaryDir m_dir;
};

TEST_F(TtpformTest, AnEmptyHomeGetsItsSettingsAndTheDefaultCaption)
{
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    // The values are read back from disk through a separate IniFile, so they show what the start
    // actually wrote.
    const IniFile settings(home().settingsFile());
    EXPECT_EQ(settings.readInteger("system", "font", 0), 1);
    EXPECT_EQ(settings.readInteger("system", "Aministrator", 0), 1);
    EXPECT_EQ(editor.storedPort().number, 1);

    // Title, size and start values are checked after show. lblSpeed and lblDeparture keep their
    // built-in texts because the empty home holds no language file.
    window.show();
    EXPECT_TRUE(window.windowTitle().startsWith("Veltrano 5.3"));
    EXPECT_EQ(window.size(), QSize(708, 561));
    EXPECT_EQ(editor.startValues().language, "Chinese");
    EXPECT_EQ(editor.startValues().aniTotal, 15);
    EXPECT_EQ(editor.startValues().speAniTotal, 2);
    // The start puts a bitmap named 1.bmp in the home folder; the closing test below expects it to
    // be gone again.
    EXPECT_TRUE(QFileInfo::exists(home().file("1.bmp")));
    EXPECT_EQ(window.findChild<QWidget *>("lblSpeed")->property("text").toString(), "Defilement");
    EXPECT_EQ(window.findChild<QWidget *>("lblDeparture")->property("text").toString(), "Depart");
}

TEST_F(TtpformTest, SettingsThatSayFontAndAdministratorAlreadyAreNotRewritten)
{
    // CRLF line ends and the extra Caption key must come back byte for byte, which holds only if
    // nothing rewrites the file.
    const QByteArray marked = "[system]\r\nfont=1\r\nAministrator=1\r\nCaption=Pharmacie\r\n";
    writeBytes(home().settingsFile(), marked);
    // An old modification time makes any write show up, even one that reproduces the same bytes.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    {
        QFile file(home().settingsFile());
        // The file is opened so its time can be set. The inner scope closes it before the editor
        // starts reading.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    EXPECT_EQ(editor.splashCaption(), "Pharmacie");
    window.show();
    EXPECT_EQ(QFileInfo(home().settingsFile()).lastModified(), old);
    EXPECT_EQ(testsupport::readBytes(home().settingsFile()), marked);

    // Aministrator=0 is not the marked value, so the next start writes 1 again.
    writeBytes(home().settingsFile(), "[system]\r\nfont=1\r\nAministrator=0\r\n");
    StartedEditor again(home());
    EXPECT_EQ(IniFile(home().settingsFile()).readInteger("system", "Aministrator", 0), 1);
}

// The marking is the editor's own write at every start: told in the status
// bar, with the file and the system's reason, rather than in a box that would
// stop each start.
TEST_F(TtpformTest, SettingsThatCannotBeMarkedAreToldInTheStatusBar)
{
    // The home folder is a regular file, which stops the write even for root.
    writeBytes(m_dir.filePath("home"), "not a folder");
    // The home path handed to the editor is a file, so the settings path beneath it cannot be
    // written. The expected text joins the native path of vividivu.ini with the system's reason.
    StartedEditor editor(HomeFolder(m_dir.filePath("home")));
    Ttpform window(editor, QString());
    window.show();
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "The settings could not be saved in " +
                  QDir::toNativeSeparators(m_dir.filePath("home/vividivu.ini")) + ": Not a directory");
}

TEST_F(TtpformTest, StoredValuesWinOverDefaults)
{
    // Each stored key replaces a default that the first test checked: port 4 instead of 1, the
    // stored caption instead of the default title, 20 animations instead of 15, FRANCAIS instead
    // of Chinese.
    writeBytes(home().settingsFile(), "[system]\ncommport=4\nfont=1\nCaption=Pharmacie du "
                                      "Port\nAniTotal=20\n[Language]\nLanguage=FRANCAIS\n");
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    window.show();
    EXPECT_EQ(editor.storedPort().number, 4);
    EXPECT_EQ(window.windowTitle(), "Pharmacie du Port");
    EXPECT_EQ(editor.startValues().aniTotal, 20);
    EXPECT_EQ(editor.startValues().language, "FRANCAIS");
}

TEST_F(TtpformTest, WindowsOnlyAMenuOpensAreBuiltWhenFirstOpened)
{
    writeBytes(home().file("Regedit/LD010-0006.ini"), "");
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    window.show();
    // These four windows exist as soon as the window is shown; the second list names windows that
    // are built only when first opened.
    for (const char *name : {"frmCrossList", "frmAskOpen", "frmMessage", "filetypeForm"})
        EXPECT_NE(window.findChild<QWidget *>(name), nullptr) << name;
    for (const char *name :
         {"frmUpgrade", "frmPort", "frmViewer", "frmAbout", "frmHistory", "languageForm", "frmAnimation",
          "frmBright", "timeForm", "newTime", "frmNewBright", "formerror", "frmPortError", "frmNonStopMsg"})
        EXPECT_EQ(window.findChild<QWidget *>(name), nullptr) << name;

    // Triggering the entry builds languageForm, shows it, and keeps it, so windows() hands back
    // that same object.
    window.findChild<QAction *>("mniLanguage")->trigger();
    const auto *language = window.findChild<TlanguageForm *>("languageForm");
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->isVisible());
    EXPECT_EQ(window.windows().languageWindow(), language) << "built once";
}

// What veltrano-cli translations builds: every window, by an editor never
// started.
TEST_F(TtpformTest, AnEditorNotStartedListsEveryWindowAndWritesNothing)
{
    // font=0 differs from the 1 that a start writes, so the unchanged bytes below show that an
    // editor never started writes nothing.
    const QByteArray settings = "[system]\nfont=0\n";
    writeBytes(home().settingsFile(), settings);
    Editor editor(home());
    Ttpform window(editor, QString());
    QStringList names;
    // languageActions()->windows() builds any window not yet made and lists all of them in a fixed
    // order, beginning with the main window.
    for (const QWidget *listed : window.languageActions()->windows())
        names.append(listed->objectName());
    EXPECT_EQ(
        names,
        (QStringList{"tpform",       "frmPort",      "filetypeForm",       "frmBright",    "formerror",
                     "timeForm",     "languageForm", "frmNewBright",       "frmCrossList", "frmHistory",
                     "frmAskOpen",   "newTime",      "frmPortError",       "frmMessage",   "frmNonStopMsg",
                     "frmAddCross",  "frmAnimation", "frmUpgrade",         "frmUpgradeActivity",
                     "frmViewer",    "frmAbout"}));
    EXPECT_EQ(testsupport::readBytes(home().settingsFile()), settings);
    // Only the settings file remains: no bitmap and no folder is created without a start.
    EXPECT_EQ(QDir(home().root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"vividivu.ini"});
    // Without a start, the link worker's thread is not running.
    EXPECT_FALSE(editor.linkWorker().thread()->isRunning());
}

TEST_F(TtpformTest, ClosingRemovesTheBitmapsOfTheHomeFolder)
{
    // A bitmap the user put in the home folder is removed too, while the text file and the nested
    // folder must stay.
    writeBytes(home().file("mine.bmp"), "user's picture");
    writeBytes(home().file("notes.txt"), "kept");
    QDir(home().root()).mkpath("Data1/FP");
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    // The spy is attached before show, so the single closed signal sent by close() is counted.
    QSignalSpy closed(&window, &Ttpform::closed);
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(home().file("1.bmp")));
    EXPECT_FALSE(QFileInfo::exists(home().file("mine.bmp")));
    EXPECT_TRUE(QFileInfo::exists(home().file("notes.txt")));
    EXPECT_TRUE(QFileInfo::exists(home().file("Data1/FP")));
}

TEST_F(TtpformTest, TextCommandsReachTheHistoryActions)
{
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    QSignalSpy actions(&window, &Ttpform::historyAction);
    window.receiveTextCommand("CurrenShow1");
    window.windows().historyWindow()->close(); // an empty history restores nothing and stays open
    window.receiveTextCommand("ProgramShow");
    window.receiveTextCommand("nothing");
    // Three texts give four actions. CurrenShow1 with the history hidden gives Show then
    // CurrentSpecialProgram. After the history is closed, ProgramShow gives Show then
    // CurrentProgram. "nothing" gives none.
    ASSERT_EQ(actions.count(), 4);
    EXPECT_EQ(actions.at(0).at(0).value<HistoryAction>(), HistoryAction::Show);
    EXPECT_EQ(actions.at(1).at(0).value<HistoryAction>(), HistoryAction::CurrentSpecialProgram);
    EXPECT_EQ(actions.at(2).at(0).value<HistoryAction>(), HistoryAction::Show);
    EXPECT_EQ(actions.at(3).at(0).value<HistoryAction>(), HistoryAction::CurrentProgram);
}

TEST_F(TtpformTest, TheStartCommandFiresOnceAfterFourAndAHalfSeconds)
{
    StartedEditor editor(home());
    // The start text is only held at this point: the single-shot tmrStart is already running with
    // 4500 ms when the constructor returns.
    Ttpform window(editor, QStringLiteral("HistoryShow"));
    const auto *timer = window.findChild<QTimer *>("tmrStart");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 4500);
    // startCommandActions tells what a start text would do without waiting for the timer. Only an
    // exact HistoryShow gives Show then BringToFront, case counts, and ProgramShow gives nothing
    // as a start command although it is a text command.
    EXPECT_EQ(startCommandActions("HistoryShow"),
              (QList<HistoryAction>{HistoryAction::Show, HistoryAction::BringToFront}));
    EXPECT_TRUE(startCommandActions("historyshow").isEmpty());
    EXPECT_TRUE(startCommandActions("ProgramShow").isEmpty());
}

TEST_F(TtpformTest, MenuEntriesOfThisBuild)
{
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    // Both entries are enabled even before show; triggering Exit hides the window and emits closed
    // exactly once.
    EXPECT_TRUE(window.findChild<QAction *>("mniExit")->isEnabled());
    EXPECT_TRUE(window.findChild<QAction *>("mniFAQ")->isEnabled());
    QSignalSpy closed(&window, &Ttpform::closed);
    window.show();
    window.findChild<QAction *>("mniExit")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TtpformTest, UpgradeOpensTheUpgradeWindowModallyAndItsEndClosesTheEditor)
{
    // This single cross file is what the upgrade window lists as its one cross below.
    writeBytes(home().file("Regedit/LD010-0006.ini"), "");
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    window.show();
    QString shown;
    bool modal = false;
    // The upgrade window runs its own modal loop inside trigger(). This zero-delay timer fires
    // from that loop, records the active modal dialog and closes it, so that trigger() can return.
    QTimer::singleShot(0, &window, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = dialog->objectName();
        modal = dialog->isModal();
        dialog->close();
    });
    window.findChild<QAction *>("mniUpgrade")->trigger();
    EXPECT_EQ(shown, "frmUpgrade");
    EXPECT_TRUE(modal);
    EXPECT_EQ(window.windows().upgradeWindow()->crosses().size(), 1);

    QSignalSpy closed(&window, &Ttpform::closed);
    // Emitting the end request directly closes the editor through its connection, as a finished
    // upgrade would.
    emit window.windows().upgradeWindow()->applicationEndRequested();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(editor.handOffRequest().restartThroughUpgrader); // no package asked for it
}

TEST_F(TtpformTest, PortComAndContantShowTheirWindows)
{
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    window.show();
    // Both entries are enabled, and each one opens its own window, which windows() hands back
    // afterwards.
    for (const char *entry : {"mniPortCom", "mniContant"})
        EXPECT_TRUE(window.findChild<QAction *>(entry)->isEnabled()) << entry;
    window.findChild<QAction *>("mniPortCom")->trigger();
    EXPECT_TRUE(window.windows().portWindow()->isVisible());
    EXPECT_EQ(window.windows().portWindow()->objectName(), "frmPort");
    window.findChild<QAction *>("mniContant")->trigger();
    EXPECT_TRUE(window.windows().aboutWindow()->isVisible());
    EXPECT_EQ(window.windows().aboutWindow()->objectName(), "frmAbout");
}

TEST_F(TtpformTest, TheFaqOpensOrTheUserIsToldWhyNot)
{
    // Only the English PDF is ever placed, so the four cases are: opened, no viewer, file missing,
    // and a language with no FAQ at all.
    const QString english = home().file("FAQ/FAQ_en.pdf");
    const struct {
        const char *language;
        bool present;
        bool viewer;
        QString message; // empty: opened without a word
    } cases[] = {
        {"ENGLISH", true, true, ""},
        {"ENGLISH", true, false,
         "The FAQ document " + english +
             " could not be opened. Install a PDF viewer, or open the file yourself."},
        {"ENGLISH", false, true,
         "The FAQ document " + english + " is missing. Reinstall the application to restore it."},
        {"SPANISH", true, true,
         "There is no FAQ document for the language SPANISH. The FAQ exists in French, English, Dutch and "
         "Italian: choose one of these languages to read it."},
    };
    StartedEditor editor(home());
    Ttpform window(editor, QString());
    QList<QUrl> opened;
    // Each case rewrites the stored language, removes the PDF or puts it back, and installs a
    // fresh opener, so one case's state never reaches the next.
    for (const auto &c : cases) {
        ASSERT_TRUE(IniFile(home().settingsFile()).writeString("Language", "Language", c.language));
        QDir(home().root()).mkpath("FAQ");
        QFile::remove(english);
        if (c.present)
            writeBytes(english, "%PDF-1.4\n");
        opened.clear();
        const bool viewer = c.viewer;
        // The opener records each URL it is asked to open and returns whether a viewer took it.
        // That return value decides between silence and the no-viewer message.
        window.setDocumentOpener([&opened, viewer](const QUrl &url) {
            opened << url;
            return viewer;
        });
        QString message;
        // The reader is armed before the trigger so that it catches the box the trigger shows;
        // message stays empty if no box comes.
        windowtesting::readNextMessage(message);
        window.findChild<QAction *>("mniFAQ")->trigger();
        EXPECT_EQ(message, c.message) << c.language;
        // A URL reaches the opener only for ENGLISH with the file present. A missing file or a
        // language without a FAQ is reported before anything is opened.
        EXPECT_EQ(opened, c.present && c.language == QByteArray("ENGLISH")
                              ? QList<QUrl>{QUrl::fromLocalFile(english)}
                              : QList<QUrl>())
            << c.language;
        QCoreApplication::processEvents(); // the reader of a message that did not come goes too
    }
}

} // namespace
