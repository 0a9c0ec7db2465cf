/*
 * Tests for the special-periods window, which holds six dated instants, each with an hour and a
 * minute field; the fields are paired as instant 1 = SpecialTime1/2, instant 2 = 3/4, and so on,
 * and each two instants form a row. Each test gets a fresh folder and a clock fixed at kToday. The
 * tests drive the window the way a user would, through menus, date edits and buttons, with the
 * windowtesting helpers answering its modal boxes. They then check the fields, the settings file
 * and the two texts the window produces: specialHoursText, and the 72-character send returned by
 * askForSend.
 */
#include "app/settings/inifile.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/choicefield.h"
#include "ui/tnewtime.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

// The window's only clock, so every default date is this day, written "10-03-2026" in the
// dd-MM-yyyy form the window uses.
const QDate kToday(2026, 3, 10);

// Members are built in declaration order, so dir must come before home and home before window,
// which is given home. Each test starts with no settings file in its own temporary folder.
class NewTimeTest : public ::testing::Test
{
protected:
    // The result of findChild is used unchecked, so a field number without a widget crashes the
    // test instead of failing it.
    QString text(int field) const
    {
        return window.findChild<QLineEdit *>(QStringLiteral("SpecialTime%1").arg(field))->text();
    }
    QDateEdit *dateEdit(int instant) const
    {
        return window.findChild<QDateEdit *>(QStringLiteral("dtpDate%1").arg(instant));
    }
    // A new reader each call, so it sees whatever the window has written to disk so far.
    IniFile settings() const { return IniFile(home.settingsFile()); }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    TnewTime window{home, [] { return kToday; }};
};

TEST_F(NewTimeTest, WithoutSettingsEveryDateIsTodayAndChoicesKeepTheInstantsInOrder)
{
    window.show();
    for (int instant = 1; instant <= 6; ++instant)
        EXPECT_EQ(dateEdit(instant)->date(), kToday) << instant;
    // 87 characters: six 10-character dates (60), the twelve two-digit time fields (24) and three
    // row check flags (3), all zero when nothing is stored.
    EXPECT_EQ(window.specialHoursText(), QStringLiteral("10-03-2026").repeated(6) + QString(27, '0'));

    ASSERT_TRUE(chooseFromMenu(&window, "SpecialTime1", "09"));
    EXPECT_EQ(text(1), "09");
    EXPECT_EQ(text(3), "09"); // the start is copied to the row's end
    EXPECT_EQ(text(5), "09"); // instant 3 was earlier than instant 2

    // A programmatic setDate, which goes through the same change handling a calendar pick does.
    dateEdit(4)->setDate(kToday.addDays(5)); // as the calendar sets it
    ASSERT_TRUE(chooseFromMenu(&window, "SpecialTime7", "20"));
    // Moving instant 2 past instants 3 and 4 pulls both later dates up to it and resets field 7,
    // which was set to 20, back to the start time 09.
    dateEdit(2)->setDate(kToday.addDays(7));
    EXPECT_EQ(dateEdit(3)->date(), kToday.addDays(7));
    EXPECT_EQ(dateEdit(4)->date(), kToday.addDays(7));
    EXPECT_EQ(text(7), "09");

    QTest::keyClicks(dateEdit(6), "11");
    EXPECT_EQ(dateEdit(6)->date(), kToday.addDays(7)); // typing does not change a date
}

TEST_F(NewTimeTest, ValidatingStoresThePeriodsAndPreparesTheSendWithoutSending)
{
    // Queued before askForSend because askForSend runs the window's modal loop, and the answer has
    // to run from inside that loop.
    answerNextModal([this](QWidget *modal) {
        ASSERT_TRUE(chooseFromMenu(modal, "SpecialTime5", "14"));
        ASSERT_TRUE(chooseFromMenu(modal, "SpecialTime8", "30"));
        window.findChild<QCheckBox *>("SpecialTimeCheck2")->click();
        EXPECT_FALSE(dateEdit(4)->isEnabled());
        EXPECT_FALSE(window.findChild<QWidget *>("SpecialTime8")->isEnabled());
        EXPECT_TRUE(window.findChild<QWidget *>("SpecialTime9")->isEnabled());
        clickChild(modal, "btnValider");
    });
    const std::optional<QString> asked = window.askForSend();

    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(asked);
    EXPECT_EQ(window.validatedTimeness(), asked);
    const QString send = *asked;
    // Six instants of 12 characters each, yyyyMMddhhmm; mid(24, 12) is instant 3, set to 14:00
    // through field 5.
    ASSERT_EQ(send.size(), 72);
    EXPECT_EQ(send.mid(24, 12), "202603101400");
    EXPECT_EQ(send.mid(36, 12), "202603101400"); // the row is not used: its start twice
    // The minute of the unused row's end is still stored, even though only its start is sent.
    EXPECT_EQ(settings().readString("time", "SpecialTime8", ""), "30");
    EXPECT_EQ(settings().readString("time", "SpecialTimeCheck2", ""), "1");
    EXPECT_EQ(settings().readString("time", "SpecialTimeYear6", ""), "10-03-2026");
    EXPECT_EQ(window.savedSpecialHoursText(), window.specialHoursText());
    // The last three characters are the row check flags, and only row 2 is checked.
    EXPECT_EQ(window.specialHoursText().right(3), "010");
}

// The stored date is in yyyy-MM-dd, not dd-MM-yyyy. The box is read before show() because show()
// is what brings it up. Field 1 stays "00" even though SpecialTime1=08 comes later in the file.
TEST_F(NewTimeTest, AStoredDateThatDoesNotReadIsReportedAndClosingCancels)
{
    testsupport::writeBytes(home.settingsFile(), "[time]\nSpecialTimeYear2=2026-04-01\nSpecialTime1=08\n");
    QString message;
    readNextMessage(message);
    window.show();
    EXPECT_EQ(message, "dd-MM-yyyy");
    EXPECT_EQ(text(1), "00"); // the load stopped
    window.close();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.validatedTimeness());
}

// "5m" in an in-use row is refused and shown empty, while "xx" in unused row 2 is kept as typed
// and left unmarked. A refused validation keeps the window open and leaves the settings file byte
// for byte as it was.
TEST_F(NewTimeTest, AFieldThatCannotBeSentIsShownEmptyAndMarkedAndStopsTheValidation)
{
    // Row 2 is not used: its end (fields 7, 8) is not sent.
    const QByteArray stored = "[time]\nSpecialTime2=5m\nSpecialTime8=xx\nSpecialTimeCheck2=1\n";
    testsupport::writeBytes(home.settingsFile(), stored);
    window.show();
    const auto field = [&](int index) {
        return window.findChild<ChoiceField *>(QStringLiteral("SpecialTime%1").arg(index));
    };
    EXPECT_EQ(text(2), "");
    EXPECT_TRUE(field(2)->isMarkedUnsendable());
    EXPECT_EQ(text(8), "xx");
    EXPECT_FALSE(field(8)->isMarkedUnsendable());

    QString refusal;
    readNextMessage(refusal);
    clickChild(&window, "btnValider");
    EXPECT_EQ(refusal, "special periods: SpecialTime2 = \"5m\" is not a minute");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.validatedTimeness());
    EXPECT_EQ(testsupport::readBytes(home.settingsFile()), stored);
}

TEST_F(NewTimeTest, RestoringFromAText)
{
    // The 87-character layout again: 2 + 4 dates, 24 time characters, then flags "001", so only
    // row 3 is checked.
    const QString stored = QStringLiteral("01-04-2026").repeated(2) +
                           QStringLiteral("02-04-2026").repeated(4) + "080018000800180008001800" + "001";
    ASSERT_TRUE(window.restoreFromText(stored));
    EXPECT_EQ(settings().readString("time", "SpecialTimeYear3", ""), "02-04-2026");
    EXPECT_EQ(settings().readString("time", "SpecialTimeCheck3", ""), "1");
    EXPECT_EQ(window.specialHoursText(), stored);

    EXPECT_FALSE(window.restoreFromText(""));
    QString bad = stored;
    // Replacing the first 10 characters with 10 others keeps the length at 87, so only the date
    // format is at fault. The failed restore leaves the earlier text unchanged.
    bad.replace(0, 10, "1-4-2026  ");
    QString message;
    readNextMessage(message);
    EXPECT_FALSE(window.restoreFromText(bad));
    EXPECT_EQ(message, "time:" + bad + "\ndd-MM-yyyy");
    EXPECT_EQ(window.specialHoursText(), stored);
}

} // namespace
