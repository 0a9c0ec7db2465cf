/*
 * Checks the cross list window over Regedit/<serial>.ini files, whose [system] using flag marks
 * the crosses in use. The fixture writes three such files. Each test opens the window for a send,
 * for a recorded send or for managing, and drives its list, sync group and add and remove buttons.
 * It then reads confirmedChoice, the result of choose and the files themselves. Ticks are written
 * back to the files only when OK is clicked, so the helpers reread each file through IniFile after
 * that. The last test builds its own home with a thousand files to check that OK rewrites only the
 * files whose value changes.
 */
#include "ui/tfrmcrosslist.h"

#include "app/settings/inifile.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"

#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CrossListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The files are written out of serial order, but the list shows them sorted. Only
        // LD010-0006 starts in use, so it is the one row ticked when the window opens.
        addCross("LD010-0007", Use::Unused);
        addCross("LD010-0006", Use::InUse);
        addCross("GB010-0001", Use::Unused);
    }

    enum class Use { InUse, Unused };
    void addCross(const QString &serial, Use use)
    {
        testsupport::writeBytes(usingFile(serial),
                                use == Use::InUse ? "[system]\r\nusing=1\r\n" : "[system]\r\nusing=0\r\n");
    }
    QString usingFile(const QString &serial) const { return home.file("Regedit/" + serial + ".ini"); }
    // Rereads the file on each call; a missing file or key reads as false.
    bool using_(const QString &serial) const
    {
        return IniFile(usingFile(serial)).readBool("system", "using", false);
    }

    template <typename T> T *child(const char *name) { return window.findChild<T *>(QLatin1String(name)); }

    QStringList rows()
    {
        QStringList texts;
        auto *list = child<QListWidget>("lstCross");
        for (int row = 0; row < list->count(); ++row)
            texts.append((list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                         list->item(row)->text());
        return texts;
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    TfrmCrossList window{home};
};

TEST_F(CrossListWindow, TickTwoCrossesSynchroniseAndConfirm)
{
    EXPECT_EQ(window.objectName(), "frmCrossList");
    window.openForSend();
    window.show();
    EXPECT_EQ(rows(), (QStringList{"[ ] GB010-0001", "[x] LD010-0006", "[ ] LD010-0007"}));
    EXPECT_EQ(child<QListWidget>("lstCross")->currentRow(), 1);
    // The sync group is off with a single tick and turns on once a second LD010 cross is ticked.
    EXPECT_FALSE(child<QGroupBox>("grpSync")->isEnabled());

    child<QListWidget>("lstCross")->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(child<QGroupBox>("grpSync")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("rbNo")->isChecked());
    EXPECT_FALSE(child<QLineEdit>("edtSync")->isVisible());

    child<QRadioButton>("rbYes")->click();
    EXPECT_TRUE(child<QLineEdit>("edtSync")->isVisible());
    // The identifier offered here is the ticked serial that was already in use, followed by
    // MASTER.
    EXPECT_EQ(child<QLineEdit>("edtSync")->text(), "LD010-0006 MASTER");

    child<QPushButton>("btnOK")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const CrossChoice &choice = window.confirmedChoice();
    EXPECT_EQ(choice.crosses, (QStringList{"LD010-0006", "LD010-0007"}));
    // The LD010 crosses give class 2, and the GB010 cross gives class 1 in the next test. The
    // files change only through this OK.
    EXPECT_EQ(choice.crossClass, 2);
    EXPECT_TRUE(choice.synchronise);
    EXPECT_EQ(choice.syncIdentifier, "LD010-0006");
    EXPECT_TRUE(using_("LD010-0006"));
    EXPECT_TRUE(using_("LD010-0007"));
    EXPECT_FALSE(using_("GB010-0001"));
}

TEST_F(CrossListWindow, TickingAnotherClassUnticksTheOthers)
{
    window.openForSend();
    // Ticking GB010-0001 after an LD010 cross unticks both LD010 rows, leaving a single cross, so
    // the sync group turns off again.
    child<QListWidget>("lstCross")->item(2)->setCheckState(Qt::Checked);
    child<QListWidget>("lstCross")->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(rows(), (QStringList{"[x] GB010-0001", "[ ] LD010-0006", "[ ] LD010-0007"}));
    EXPECT_FALSE(child<QGroupBox>("grpSync")->isEnabled());

    child<QPushButton>("btnOK")->click();
    const CrossChoice &choice = window.confirmedChoice();
    EXPECT_EQ(choice.crosses, QStringList{"GB010-0001"});
    EXPECT_EQ(choice.crossClass, 1);
    EXPECT_TRUE(choice.nonLargeCross);
    // With no synchronisation, the identifier is this placeholder rather than an empty string.
    EXPECT_EQ(choice.syncIdentifier, "00000-0000");
    EXPECT_TRUE(using_("GB010-0001"));
    EXPECT_FALSE(using_("LD010-0006"));
}

TEST_F(CrossListWindow, ClosingWithoutOkCancelsTheSendAndKeepsTheFiles)
{
    window.openForSend();
    CrossChoice current;
    current.crosses = {"LD010-0007"};
    // The answer runs while choose shows the window modally. It ticks the GB010 row and closes
    // without OK, so choose returns nothing and no file is written, which leaves LD010-0006 in
    // use.
    windowtesting::answerNextModal([this](QWidget *modal) {
        child<QListWidget>("lstCross")->item(0)->setCheckState(Qt::Checked);
        modal->close();
    });
    EXPECT_EQ(window.choose(current), std::nullopt);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(using_("LD010-0006"));

    // Confirmed, the choice given is the one changed.
    window.openForSend();
    // openForSend reread the files, so the ticks are back to LD010-0006 alone. The crosses
    // returned come from those ticks, not from current.crosses, while the choiceMade set here is
    // carried over.
    current.choiceMade = true;
    windowtesting::answerNextModal([](QWidget *modal) { windowtesting::clickChild(modal, "btnOK"); });
    const std::optional<CrossChoice> chosen = window.choose(current);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->crosses, QStringList{"LD010-0006"});
    EXPECT_TRUE(chosen->choiceMade);
}

TEST_F(CrossListWindow, HistoryCrossesWithoutAFileGetNone)
{
    // Only the serials of the recorded send are listed. HD110-0009, which has no file, shows
    // ticked, and LD010-0007 shows its stored flag of 0. OK creates no file for HD110-0009.
    window.openForHistory({"LD010-0007", "HD110-0009"});
    EXPECT_EQ(rows(), (QStringList{"[x] HD110-0009", "[ ] LD010-0007"}));
    child<QPushButton>("btnOK")->click();
    EXPECT_EQ(window.confirmedChoice().crosses, QStringList{"HD110-0009"});
    EXPECT_FALSE(QFile::exists(usingFile("HD110-0009")));
    EXPECT_FALSE(using_("LD010-0007"));
    EXPECT_TRUE(using_("LD010-0006")); // not in the recorded send: left alone
}

// The serial typed in the add window, what the window says about it and
// whether OK may add it.
struct TypedSerial {
    QString serial;
    QString said;
    bool addable;
};

TEST_F(CrossListWindow, AddSaysWhatTheSerialMeansAndRefusesWhatCannotBeAdded)
{
    // messageNamed turns each message into its name and arguments, so the expected texts below
    // read as the message chosen and the values given to it.
    window.setMessageTexts(windowtesting::messageNamed);
    window.openForManaging();
    const TypedSerial typed[] = {
        {"", "", false},
        {"AL012-0001", "message CrossModel LD0 2", true},
        {"SL010-0002", "message CrossModel GB0 1", true},
        {"XY010-0002", "message CrossModel XY0 3", true},
        {"LD010-0006", "message CrossKnownAlready LD010-0006", false},
        {"LD010-006", "message CrossNotSerial LD010-006", false},
        {"LD010 0006", "message CrossNotSerial LD010 0006", false},
        {"LD010/0006", "message CrossNotFileName LD010/0006", false},
    };
    QStringList seen;
    windowtesting::ModalScript script;
    // The add window opens modally from btnAdd, so the script acts inside it. Each serial is typed
    // key by key into a cleared field, and any case whose label or OK state differs is collected
    // in seen, so one run reports every failing serial.
    script.then("frmAddCross", [&](QWidget *add) {
        auto *edit = add->findChild<QLineEdit *>("edtSerial");
        for (const TypedSerial &t : typed) {
            edit->clear();
            QTest::keyClicks(edit, t.serial);
            const bool addable = add->findChild<QPushButton *>("btnOK")->isEnabled();
            if (add->findChild<QLabel *>("lblModel")->text() != t.said || addable != t.addable)
                seen << t.serial + ": " + add->findChild<QLabel *>("lblModel")->text();
        }
        // Finally adds HD210-0001, which should create its file and a ticked row.
        edit->setText("HD210-0001");
        windowtesting::clickChild(add, "btnOK");
    });
    child<QPushButton>("btnAdd")->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen, QStringList());
    EXPECT_EQ(rows(), (QStringList{"[ ] GB010-0001", "[x] HD210-0001", "[x] LD010-0006", "[ ] LD010-0007"}));
    EXPECT_EQ(QDir(home.file("Regedit")).entryList(QDir::Files, QDir::Name),
              (QStringList{"GB010-0001.ini", "HD210-0001.ini", "LD010-0006.ini", "LD010-0007.ini"}));
    EXPECT_FALSE(using_("HD210-0001")); // until OK remembers the ticks

    // Managing, OK remembers the ticks and chooses nothing for a send.
    child<QPushButton>("btnOK")->click();
    EXPECT_TRUE(using_("HD210-0001"));
    EXPECT_TRUE(window.confirmedChoice().crosses.isEmpty());
}

TEST_F(CrossListWindow, RemoveAsksAndForgetsTheSelectedCross)
{
    window.setMessageTexts(windowtesting::messageNamed);
    window.openForSend();
    // Row 2 is LD010-0007 in the sorted list.
    child<QListWidget>("lstCross")->setCurrentRow(2);

    windowtesting::ModalScript keep;
    keep.thenMessage(QMessageBox::No);
    child<QPushButton>("btnRemove")->click();
    keep.stop();
    // The recorded line holds the box's text, which names the serial and the Regedit folder in
    // native separators, followed by the button pressed.
    EXPECT_EQ(keep.shown, QStringList{"QMessageBox CROSSES: message CrossRemoveAsk LD010-0007 " +
                                      QDir::toNativeSeparators(home.file("Regedit")) + " (&No)"});
    EXPECT_TRUE(QFile::exists(usingFile("LD010-0007")));

    windowtesting::ModalScript forget;
    forget.thenMessage(QMessageBox::Yes);
    child<QPushButton>("btnRemove")->click();
    forget.stop();
    EXPECT_FALSE(QFile::exists(usingFile("LD010-0007")));
    EXPECT_EQ(rows(), (QStringList{"[ ] GB010-0001", "[x] LD010-0006"}));
}

TEST_F(CrossListWindow, NoAddingToTheCrossesOfARecordedSend)
{
    // The same window reopened for a send shows the add button again, so each open sets the
    // buttons' visibility afresh.
    window.openForHistory({"LD010-0007"});
    EXPECT_TRUE(child<QPushButton>("btnAdd")->isHidden());
    EXPECT_TRUE(child<QPushButton>("btnRemove")->isHidden());
    window.openForSend();
    EXPECT_FALSE(child<QPushButton>("btnAdd")->isHidden());
}

// A large chain: confirming writes only the files whose value changes, and a
// file that cannot be written is named.
TEST(CrossListOfAChain, OkRewritesOnlyTheFilesWhoseValueChanged)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    // Every file is given this old modification time, so any file that OK rewrites shows up
    // through a changed time.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    QStringList files;
    for (int i = 0; i < 1000; ++i) {
        // Numbers are zero-padded to four digits, so 5 becomes LD010-0005 and the names sort in
        // number order.
        files << home.file(QStringLiteral("Regedit/LD010-%1.ini").arg(i, 4, 10, QLatin1Char('0')));
        testsupport::writeBytes(files.last(), "[system]\r\nusing=1\r\n");
    }
    // Its temporary file's name would be too long: it cannot be rewritten.
    const QString unwritable = home.file("Regedit/LD011-0000" + QString(236, 'x') + ".ini");
    testsupport::writeBytes(unwritable, "[system]\r\nusing=1\r\n");
    for (const QString &file : files + QStringList{unwritable}) {
        QFile handle(file);
        // setFileTime needs the file open, hence the open first.
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite) &&
                    handle.setFileTime(old, QFileDevice::FileModificationTime));
    }

    TfrmCrossList window(home);
    window.openForSend();
    auto *list = window.findChild<QListWidget *>("lstCross");
    // The list holds a thousand LD010 files plus the long-named one.
    ASSERT_EQ(list->count(), 1001);
    for (const int row : {5, 500, 999, 1000}) // LD011-0000... is the last row
        list->item(row)->setCheckState(Qt::Unchecked);
    // Unticking rows 5, 500 and 999 changes three LD010 flags from 1 to 0. The 997 rows left
    // ticked keep their value, so their files must keep the old time.
    QString warning;
    windowtesting::readNextMessage(warning);
    window.findChild<QPushButton *>("btnOK")->click();

    QStringList rewritten;
    for (const QString &file : files) {
        if (QFileInfo(file).lastModified() != old)
            rewritten << QFileInfo(file).fileName();
    }
    EXPECT_EQ(rewritten, (QStringList{"LD010-0005.ini", "LD010-0500.ini", "LD010-0999.ini"}));
    for (const QString &file : rewritten)
        EXPECT_FALSE(IniFile(home.file("Regedit/" + file)).readBool("system", "using", true));
    EXPECT_EQ(window.confirmedChoice().crosses.size(), SendDatabase::MaxCrosses); // a send reaches 61 at most
    // The warning for the file that could not be written ends with its native path.
    EXPECT_TRUE(warning.endsWith(QDir::toNativeSeparators(unwritable))) << warning.toStdString();
    EXPECT_TRUE(IniFile(unwritable).readBool("system", "using", false)); // it keeps its old value
}

} // namespace
