/*
 * Tests for the weekly opening-hours form. Each day has two periods, each with start and end hour
 * and minute fields; the widget starth1_1 is stored under the key starth1.1. Days can also be
 * non-stop, and there is a switch-off close and restart time used when NormalCheck is on. The form
 * and its non-stop warning box share one RunFlags. The tests check the fields' rules, the
 * 128-character hoursText, what validation produces (WeekSendFields, the sendRequested signal, the
 * stored settings) and what closing or a bad stored value leaves behind.
 */
#include "app/settings/inifile.h"
#include "schedule/hourstext.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/choicefield.h"
#include "ui/runflags.h"
#include "ui/tfrmnonstopmsg.h"
#include "ui/ttimeform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

// flags and message come before form because form is built from them, and members are built in
// declaration order.
class TimeFormTest : public ::testing::Test
{
protected:
    QString text(const char *field) const { return form.findChild<QLineEdit *>(field)->text(); }
    bool enabled(const char *field) const { return form.findChild<QWidget *>(field)->isEnabled(); }
    IniFile settings() const { return IniFile(home.settingsFile()); }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    RunFlags flags;
    TfrmNonStopMsg message{flags};
    TtimeForm form{home, flags, message};
};

// The stored "9" is shown as written, but hoursText pads it to "0900". Day 1's end of 17:00 comes
// from the form, since the file has no end for that day.
TEST_F(TimeFormTest, ShowsTheStoredWeekAndAppliesTheRulesOfTheChosenValues)
{
    testsupport::writeBytes(home.settingsFile(), "[time]\nstarth1.1=9\nendh5.2=19\nendm5.2=30\n");
    form.show();
    EXPECT_EQ(text("starth1_1"), "9"); // as read from the file
    EXPECT_EQ(form.hoursText().left(8), "09001700");
    EXPECT_EQ(text("NormalCloseth"), "18");
    EXPECT_FALSE(enabled("NormalCloseth"));

    // Choosing an end of 13 for day 1's first period pushes the second period's start and end up
    // to 13 as well.
    ASSERT_TRUE(chooseFromMenu(&form, "endh1_1", "13"));
    EXPECT_EQ(text("endh1_1"), "13");
    EXPECT_EQ(text("starth1_2"), "13");
    EXPECT_EQ(text("endh1_2"), "13");
    // Every day choice brings the close time to the week's latest closing.
    EXPECT_EQ(text("NormalCloseth"), "19");
    EXPECT_EQ(text("NormalClosetm"), "30");

    EXPECT_TRUE(chooseFromMenu(&form, "startm2_1", "05") && text("startm2_1") == "05");
    // The minute menu offers only multiples of five, so "07" is not found and no choice is made.
    EXPECT_FALSE(chooseFromMenu(&form, "startm2_1", "07")); // minutes go by five

    form.findChild<QCheckBox *>("NormalCheck")->click();
    ASSERT_TRUE(enabled("NormalCloseth"));
    // Choosing 22 for the restart is shown as 19:00 once the form applies its rules.
    ASSERT_TRUE(chooseFromMenu(&form, "NormalStartth", "22"));
    EXPECT_EQ(text("NormalStartth"), "19");
    EXPECT_EQ(text("NormalStarttm"), "00");
}

// Keys typed into a field never change it. A field holding two characters hands the focus to the
// next field; "9" has one character, so the focus stays; the week's last field, endm3_2, keeps the
// focus.
TEST_F(TimeFormTest, TypingIsDiscardedAndAReleasedKeyMovesTheFocusOn)
{
    testsupport::writeBytes(home.settingsFile(), "[time]\nstarth3.1=9\n");
    form.show();
    // The window has to be active before hasFocus can report true for its widgets.
    QApplication::setActiveWindow(&form);

    auto *oneDigit = form.findChild<QLineEdit *>("starth3_1");
    oneDigit->setFocus();
    QTest::keyClicks(oneDigit, "45");
    EXPECT_EQ(oneDigit->text(), "9");
    EXPECT_TRUE(oneDigit->hasFocus()); // one character: the focus stays

    auto *field = form.findChild<QLineEdit *>("startm3_1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_7);
    EXPECT_EQ(field->text(), "00");
    EXPECT_TRUE(form.findChild<QLineEdit *>("endh3_1")->hasFocus());

    auto *last = form.findChild<QLineEdit *>("endm3_2");
    last->setFocus();
    QTest::keyClick(last, Qt::Key_1);
    EXPECT_TRUE(last->hasFocus());
}

// openForOwnSend returns with the form still showing, so validation happens later through
// btnValider. That click closes the form, accepts it and emits sendRequested exactly once.
TEST_F(TimeFormTest, ValidatingPreparesTheSendStoresTheWeekAndAsksForTheSend)
{
    QSignalSpy sends(&form, &TtimeForm::sendRequested);
    form.openForOwnSend();
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(chooseFromMenu(&form, "endm4_2", "45"));
    form.findChild<QCheckBox *>("NormalCheck")->click();
    ASSERT_TRUE(chooseFromMenu(&form, "NormalCloseth", "20"));
    ASSERT_TRUE(chooseFromMenu(&form, "NormalStartth", "07"));
    clickChild(&form, "btnValider");

    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(sends.count(), 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_TRUE(form.validatedFields());
    const WeekSendFields sent = *form.validatedFields();
    // 112 = 7 days × 16 characters (four hhmm times); offset 48 is day 4, whose second period now
    // ends at 17:45.
    EXPECT_EQ(sent.timeness.size(), 112);
    EXPECT_EQ(sent.timeness.mid(48, 16), "0900170009001745");
    EXPECT_EQ(sent.timeStop, "2000");
    EXPECT_EQ(sent.timeStart, "0700");
    EXPECT_EQ(sends.at(0).at(0).value<WeekSendFields>().timeness, sent.timeness);
    EXPECT_EQ(settings().readString("time", "endm4.2", ""), "45");
    EXPECT_EQ(settings().readString("time", "NormalCheck", ""), "1");
    EXPECT_EQ(form.savedHoursText(), form.hoursText());
    // hoursText is the 112 times, 7 non-stop flags, the NormalCheck flag and two hhmm times, 128
    // in all; offset 119 starts at the check flag "1", followed by 2000 and 0700.
    EXPECT_EQ(form.hoursText().mid(119), "120000700");

    // Asked for by a program send, validating does not ask for a send of its own.
    answerNextModal([](QWidget *modal) { clickChild(modal, "btnValider"); });
    // When askForSend brings the form up, validating returns the fields to the caller, and the
    // signal count stays at 1.
    const std::optional<WeekSendFields> asked = form.askForSend();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->timeStop, "2000");
    EXPECT_EQ(sends.count(), 1);
}

TEST_F(TimeFormTest, AFieldThatCannotBeSentIsShownEmptyAndMarkedAndStopsTheValidation)
{
    // "ab" is not an hour. "7" is a valid one-digit minute. Day 7 is non-stop, so its "99" is
    // neither sent nor checked. The switch-off is on, so the undecodable restart minute is checked
    // and marked.
    const QByteArray stored = "[time]\nstarth2.1=ab\nendm6.2=7\nnon-stop7=1\nendh7.1=99\n"
                              "NormalCheck=1\nNormalStarttm=\x01\xFF\x28\n";
    testsupport::writeBytes(home.settingsFile(), stored);
    QSignalSpy sends(&form, &TtimeForm::sendRequested);
    form.openForOwnSend();
    const auto field = [&](const char *name) { return form.findChild<ChoiceField *>(name); };
    EXPECT_EQ(text("starth2_1"), "");
    EXPECT_TRUE(field("starth2_1")->isMarkedUnsendable());
    EXPECT_EQ(field("starth2_1")->toolTip(), "opening hours: starth2.1 = \"ab\" is not an hour");
    EXPECT_TRUE(field("NormalStarttm")->isMarkedUnsendable());
    // A one-digit value is a time; a non-stop day's fields are not sent.
    EXPECT_EQ(text("endm6_2"), "7");
    EXPECT_FALSE(field("endm6_2")->isMarkedUnsendable());
    EXPECT_EQ(text("endh7_1"), "99");
    EXPECT_FALSE(field("endh7_1")->isMarkedUnsendable());

    QString refusal;
    readNextMessage(refusal);
    clickChild(&form, "btnValider");
    EXPECT_EQ(refusal, "opening hours: starth2.1 = \"ab\" is not an hour");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(sends.count(), 0);
    EXPECT_FALSE(form.validatedFields());
    // The refusal writes nothing, so the file keeps the stored bytes exactly.
    EXPECT_EQ(testsupport::readBytes(home.settingsFile()), stored);

    // Chosen again, the fields are sent.
    ASSERT_TRUE(chooseFromMenu(&form, "starth2_1", "08"));
    EXPECT_FALSE(field("starth2_1")->isMarkedUnsendable());
    // Turning the switch-off off takes its fields out of what is sent, which clears their marking.
    form.findChild<QCheckBox *>("NormalCheck")->click(); // the switch-off is no longer in use
    EXPECT_FALSE(field("NormalStarttm")->isMarkedUnsendable());
    clickChild(&form, "btnValider");
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(sends.count(), 1);
    // Offset 16 is day 2; all four of its times read 0800 after the new start is chosen.
    EXPECT_EQ(form.validatedFields()->timeness.mid(16, 16), "0800080008000800");
}

// Closing rejects the form and writes no key (the "absent" default shows the key is missing).
// Afterwards hoursText matches savedHoursText again.
TEST_F(TimeFormTest, ClosingWithoutValidatingCancelsTheSendAndStoresNothing)
{
    QSignalSpy sends(&form, &TtimeForm::sendRequested);
    form.openForOwnSend();
    ASSERT_TRUE(chooseFromMenu(&form, "starth1_1", "10"));
    form.close();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(sends.count(), 0);
    EXPECT_EQ(settings().readString("time", "starth1.1", "absent"), "absent");
    EXPECT_EQ(form.savedHoursText(), form.hoursText());
    EXPECT_FALSE(form.validatedFields());

    // Asked for by a send and closed: the send gets nothing.
    answerNextModal([](QWidget *modal) { modal->close(); });
    // Closing the form opened by askForSend gives an empty optional and no signal.
    EXPECT_FALSE(form.askForSend());
    EXPECT_EQ(sends.count(), 0);
}

// Loading a non-stop day sets the master box without the warning. Clicking the box shows the
// warning with the panel for the new state; btnNO keeps showWarning on, btnOK turns it off. After
// btnOK, a later click shows no warning (finished stays at 2), and the queued answer finds no
// modal box and does nothing.
TEST_F(TimeFormTest, TheNonStopWarningIsShownUntilItIsAnsweredOk)
{
    testsupport::writeBytes(home.settingsFile(), "[time]\nnon-stop1=1\n");
    QSignalSpy shown(&message, &QDialog::finished);
    form.show();
    auto *master = form.findChild<QCheckBox *>("chkNonStop");
    EXPECT_TRUE(master->isChecked()); // from Monday, without the warning
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(enabled("starth1_1"));
    EXPECT_TRUE(enabled("starth2_1"));

    answerNextModal([](QWidget *modal) { clickChild(modal, "btnNO"); });
    master->click(); // cleared
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(message.panel(), NonStopPanel::Cleared);
    EXPECT_TRUE(flags.showNonStopWarning);
    EXPECT_TRUE(enabled("starth1_1"));

    answerNextModal([](QWidget *modal) { clickChild(modal, "btnOK"); });
    master->click(); // set
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(message.panel(), NonStopPanel::Set);
    EXPECT_FALSE(flags.showNonStopWarning);
    for (const char *field : {"starth2_1", "endm7_2"})
        EXPECT_FALSE(enabled(field)) << field;

    answerNextModal([](QWidget *modal) { clickChild(modal, "btnNO"); }); // in case it came again
    master->click();
    EXPECT_EQ(shown.count(), 2);
    EXPECT_TRUE(enabled("endm7_2"));
}

TEST_F(TimeFormTest, HelpAndRestoringFromAText)
{
    // Only AskTimeClose gets a text; every other message is empty.
    form.setMessageTexts([](MessageId message) {
        return message == MessageId::AskTimeClose ? QStringLiteral("Fermé: mettez la même heure partout.")
                                                  : QString();
    });
    form.show();
    QString help;
    readNextMessage(help);
    clickChild(&form, "btnHelp");
    EXPECT_EQ(help, "Fermé: mettez la même heure partout.");

    // 56 + 56 time characters, non-stop flags for days 6 and 7, the switch-off flag, then close
    // 20:00 and restart 08:00: 128 characters.
    const QString sent = QStringLiteral("08001200").repeated(7) + QStringLiteral("13301900").repeated(7) +
                         "0000011" + "1" + "20000800";
    ASSERT_TRUE(form.restoreFromText(sent));
    EXPECT_EQ(text("starth3_2"), "13");
    EXPECT_FALSE(enabled("starth7_1"));
    EXPECT_EQ(settings().readString("time", "endm2.2", ""), "00");
    EXPECT_EQ(settings().readString("time", "non-stop6", ""), "1");
    EXPECT_EQ(settings().readString("time", "NormalCloseth", ""), "20");
    EXPECT_EQ(form.hoursText(), sent);
    // A 100-character text is refused, and the form keeps the earlier week.
    EXPECT_FALSE(form.restoreFromText(sent.left(100)));
    EXPECT_EQ(form.hoursText(), sent);
}

} // namespace
