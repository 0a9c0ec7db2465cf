#include "app/settings/inifile.h"
#include "link/senddatabase.h"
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

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

class BrightnessTest : public ::testing::Test
{
protected:
    IniFile settings() const { return IniFile(home.settingsFile()); }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    SendSession session;
    TfrmNewBright window{home, session};
};

TEST_F(BrightnessTest, WithoutSettingsAutomaticIsChosenAndOkPreparesTheNormalField)
{
    QSignalSpy sends(&window, &TfrmNewBright::sendRequested);
    session.pendingSendKind = PendingSendKind::Brightness;
    window.show();
    EXPECT_EQ(window.shownIndex(), 0);
    clickChild(&window, "btnOK");
    EXPECT_EQ(hex(session.record.Brightness), "DC 30 FF 27");
    EXPECT_EQ(sends.count(), 1);
    EXPECT_EQ(session.pendingSendKind, PendingSendKind::Program);
    EXPECT_FALSE(session.sendCancelled);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(settings().readString("bright", "bright", "absent"), "absent");
}

TEST_F(BrightnessTest, SpecialProgramButtonThreeThenOk)
{
    QSignalSpy sends(&window, &TfrmNewBright::sendRequested);
    window.setProgramKind(ProgramKind::Special);
    window.show();
    clickChild(&window, "btnBright3");
    EXPECT_EQ(hex(session.record.Brightness), "DE 32");
    EXPECT_EQ(window.shownIndex(), 2);
    EXPECT_EQ(settings().readString("bright", "Sbrightauto", "absent"),
              "absent"); // nothing stored yet
    clickChild(&window, "btnOK");
    EXPECT_EQ(settings().readString("bright", "Sbrightauto", ""), "2");
    EXPECT_EQ(settings().readString("bright", "Sbright", ""), "2");
    EXPECT_EQ(hex(session.record.Brightness), "DE 32");
    EXPECT_EQ(sends.count(), 0); // part of a program send: the send goes on elsewhere
}

TEST_F(BrightnessTest, ClosingWithoutOkStoresNothingAndCancelsTheSend)
{
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=3\n");
    window.show();
    EXPECT_EQ(window.shownIndex(), 3);
    clickChild(&window, "btnBright1");
    EXPECT_EQ(hex(session.record.Brightness), "DC 30");
    window.close();
    EXPECT_TRUE(session.sendCancelled);
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "2");
    EXPECT_EQ(window.lastStoredChoice(), BrightnessChoice::manual(3));

    // Automatic keeps the stored level; a later manual choice overwrites it.
    window.show();
    clickChild(&window, "btnBright1");
    clickChild(&window, "btnOK");
    EXPECT_EQ(settings().readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(settings().readString("bright", "bright", ""), "3");
    window.show();
    clickChild(&window, "btnBright2");
    clickChild(&window, "btnOK");
    EXPECT_EQ(settings().readString("bright", "bright", ""), "1");
    EXPECT_EQ(hex(session.record.Brightness), "DC 31 FF 27");
}

TEST_F(BrightnessTest, AStoredChoiceWithoutAButtonSendsThePendingChoice)
{
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=2\n");
    window.show();
    window.close();
    testsupport::writeBytes(home.settingsFile(), "[bright]\nbrightauto=2\nbright=7\n");
    window.show();
    EXPECT_EQ(window.shownIndex(), std::nullopt);
    clickChild(&window, "btnOK");
    EXPECT_EQ(hex(session.record.Brightness), "DC 32 FF 27"); // the last valid choice loaded
    EXPECT_EQ(settings().readString("bright", "bright", ""), "2");
}

TEST_F(BrightnessTest, TheNoticePageFollowsTheLanguage)
{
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
    testsupport::writeBytes(home.settingsFile(), "[bright]\nSbrightauto=2\nSbright=3\nbright=2\n");
    TfrmBright form(home);
    form.setProgramKind(ProgramKind::Special);
    form.show();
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
    clickChild(&form, "btnQuitter");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "brightauto", "absent"), "absent");
    form.show();
    clickChild(&form, "btnValider");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(IniFile(home.settingsFile()).readString("bright", "bright", ""), "2");
}

} // namespace
