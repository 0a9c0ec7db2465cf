/*
 * Drives the newer brightness window and the older brightness form against an ini file in a
 * temporary home folder. The tests check which choice each opens with, what field OK prepares,
 * what it emits or returns, and what it writes. Sends come in two kinds: one opened from the menu
 * emits sendRequested, while one asked for by a program send returns the field from a modal run
 * instead. Closing without OK leaves the ini untouched; in a program send it also yields no field.
 */
#include "app/settings/inifile.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmbright.h"
#include "ui/tfrmnewbright.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

// Upper-case, space-separated hex makes byte fields readable in failure messages.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

class BrightnessTest : public ::testing::Test
{
protected:
    // An IniFile is rebuilt on every call, so each read sees what the window has written to the
    // file so far.
    IniFile settings() const { return IniFile(home.settingsFile()); }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    // Members are built in declaration order: dir, then home from its path, then the window from
    // home.
    TfrmNewBright window{home};
};

TEST_F(BrightnessTest, WithoutSettingsAutomaticIsChosenAndOkPreparesTheNormalField)
{
    QSignalSpy sends(&window, &TfrmNewBright::sendRequested);
    window.setProgramKind(ProgramKind::Special);
    // openForOwnSend switches back to the normal program even though Special was set just before.
    window.openForOwnSend(); // the menu entry: the normal program's brightness, sent alone
    EXPECT_EQ(window.programKind(), ProgramKind::Normal);
    EXPECT_EQ(window.shownIndex(), 0);
    clickChild(&window, "btnOK");
    EXPECT_EQ(hex(window.sendField()), "DC 30 FF 27");
    ASSERT_EQ(sends.count(), 1);
    EXPECT_EQ(hex(sends.at(0).at(0).toByteArray()), "DC 30 FF 27");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    // With automatic chosen, OK writes brightauto=1 and no level key at all.
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(settings().readString("bright", "bright", "absent"), "absent");
}

TEST_F(BrightnessTest, SpecialProgramButtonThreeThenOk)
{
    QSignalSpy sends(&window, &TfrmNewBright::sendRequested);
    // askForSend runs the window modally, so this callback does the clicking from inside that
    // modal run.
    answerNextModal([this](QWidget *modal) {
        clickChild(modal, "btnBright3");
        EXPECT_EQ(hex(window.sendField()), "DE 32");
        EXPECT_EQ(window.shownIndex(), 2);
        EXPECT_EQ(settings().readString("bright", "Sbrightauto", "absent"),
                  "absent"); // nothing stored yet
        clickChild(modal, "btnOK");
    });
    const std::optional<QByteArray> field = window.askForSend(ProgramKind::Special);
    ASSERT_TRUE(field);
    EXPECT_EQ(hex(*field), "DE 32");
    // Button 3 stores manual (2) with level 2, and only once OK is pressed.
    EXPECT_EQ(settings().readString("bright", "Sbrightauto", ""), "2");
    EXPECT_EQ(settings().readString("bright", "Sbright", ""), "2");
    EXPECT_EQ(sends.count(), 0); // part of a program send: the send goes on elsewhere

    // Opened from the menu before, a send's OK still sends nothing of its own.
    window.openForOwnSend();
    window.close();
    answerNextModal([](QWidget *modal) { clickChild(modal, "btnOK"); });
    EXPECT_TRUE(window.askForSend(ProgramKind::Normal));
    EXPECT_EQ(sends.count(), 0);
}

TEST_F(BrightnessTest, ClosingWithoutOkStoresNothingAndCancelsTheSend)
{
    // brightauto=2 with bright=3 is a manual level 3, shown as button index 3.
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=3\n");
    window.show();
    EXPECT_EQ(window.shownIndex(), 3);
    clickChild(&window, "btnBright1");
    EXPECT_EQ(hex(window.sendField()), "DC 30");
    window.close();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "2");
    // Closing without OK still leaves the stored manual level 3 as the last stored choice.
    EXPECT_EQ(window.lastStoredChoice(), BrightnessChoice::manual(3));

    // Automatic keeps the stored level; a later manual choice overwrites it.
    window.show();
    clickChild(&window, "btnBright1");
    clickChild(&window, "btnOK");
    // Automatic rewrites brightauto but leaves the stored level of 3 in place.
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(settings().readString("bright", "bright", ""), "3");
    window.show();
    clickChild(&window, "btnBright2");
    clickChild(&window, "btnOK");
    // Button 2 stores level 1.
    EXPECT_EQ(settings().readString("bright", "bright", ""), "1");
    EXPECT_EQ(hex(window.sendField()), "DC 31 FF 27");

    // Asked for by a send and closed without OK: the send gets nothing.
    answerNextModal([](QWidget *modal) {
        clickChild(modal, "btnBright4");
        modal->close();
    });
    EXPECT_EQ(window.askForSend(ProgramKind::Normal), std::nullopt);
    EXPECT_EQ(settings().readString("bright", "bright", ""), "1");
}

TEST_F(BrightnessTest, AStoredChoiceWithoutAButtonSendsThePendingChoice)
{
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=2\n");
    window.show();
    window.close();
    // Level 7 has no button, so nothing is shown as chosen. OK sends and writes back level 2, the
    // choice loaded at the previous opening.
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=7\n");
    window.show();
    EXPECT_EQ(window.shownIndex(), std::nullopt);
    clickChild(&window, "btnOK");
    EXPECT_EQ(hex(window.sendField()), "DC 32 FF 27"); // the last valid choice loaded
    EXPECT_EQ(settings().readString("bright", "bright", ""), "2");
}

TEST_F(BrightnessTest, TheNoticePageFollowsTheLanguage)
{
    // Languages without a page of their own, such as Chinese and French here, get page 0.
    const std::pair<const char *, int> cases[] = {{"ITALIANO", 2}, {"SPANISH", 2},    {"FRANCAIS", 0},
                                                  {"Chinese", 0},  {"NEDERLANDS", 3}, {"ENGLISH", 1}};
    for (const auto &[language, page] : cases) {
        ASSERT_TRUE(settings().writeString("Language", "Language", language));
        window.show();
        EXPECT_EQ(window.noticePage(), page) << language;
        window.close();
    }
}

TEST(OlderBrightnessForm, LoadsAndSavesTheSameChoice)
{
    QTemporaryDir dir;
    const HomeFolder home(dir.path());
    // The normal program has no brightauto key, which the second half relies on to open on
    // automatic.
    testsupport::writeBytes(home.settingsFile(), "[bright]\nSbrightauto=2\nSbright=3\nbright=2\n");
    TfrmBright form(home);
    form.setProgramKind(ProgramKind::Special);
    form.show();
    // Sbright=3 opens the special program on rbStrong; choosing rbNormal then Valider saves
    // Sbright 2.
    EXPECT_TRUE(form.findChild<QRadioButton *>("rbStrong")->isChecked());
    EXPECT_TRUE(form.findChild<QGroupBox *>("grpLevel")->isEnabled());
    form.findChild<QRadioButton *>("rbNormal")->click();
    clickChild(&form, "btnValider");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "Sbright", ""), "2");

    form.setProgramKind(ProgramKind::Normal);
    form.show();
    EXPECT_TRUE(form.findChild<QRadioButton *>("rbAuto")->isChecked());
    EXPECT_FALSE(form.findChild<QGroupBox *>("grpLevel")->isEnabled());
    form.findChild<QRadioButton *>("rbManual")->click();
    EXPECT_TRUE(form.findChild<QGroupBox *>("grpLevel")->isEnabled());
    form.findChild<QRadioButton *>("rbAuto")->click();
    // Leaving with Quitter writes nothing, even though automatic was chosen.
    clickChild(&form, "btnQuitter");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "brightauto", "absent"), "absent");
    form.show();
    clickChild(&form, "btnValider");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "bright", ""), "2");
}

} // namespace
