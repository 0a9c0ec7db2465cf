// The editor's windows answering what a send asks: each window shown modally
// in its turn, its answer as the send receives it, a window closed without
// validating as no answer; and the communication window telling how the send
// went.

#include "app/editor.h"
#include "app/editorwindows.h"
#include "app/i18n/languagefile.h"
#include "app/sendwindows.h"
#include "link/sendsummary.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tformerror.h"
#include "ui/tfrmcrosslist.h"

#include <QListWidget>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using windowtesting::ModalScript;

void click(QWidget *window, const char *button)
{
    windowtesting::clickChild(window, QString::fromLatin1(button));
}

class SendWindowsTest : public ::testing::Test
{
protected:
    SendWindowsTest()
    {
        for (const char *serial : {"LD010-0006", "LD010-0007"})
            testsupport::writeBytes(home.file(QStringLiteral("Regedit/%1.ini").arg(QLatin1String(serial))),
                                    "[system]\nusing=0\n");
        // The message texts, each named after its key.
        testsupport::writeBytes(home.file("language/TEST.ini"),
                                "[Message]\nSystemMSG=message SystemMSG\nSavehint=message Savehint\n"
                                "Sendhint=message Sendhint\nSendingOk=message SendingOk\n"
                                "AnswerError=message AnswerError\nSendCancelled=message SendCancelled\n");
        editor.messages().load(LanguageFile::read(home, "TEST"));
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    Editor editor{home}; // never started: the windows only
    QMainWindow mainWindow;
    EditorWindows editorWindows{editor, mainWindow};
    SendWindows windows{editorWindows, nullptr};
};

TEST_F(SendWindowsTest, AFullSendsWindowsAndQuestionsComeInTurnWithTheirAnswers)
{
    ModalScript script;
    script
        .then("frmNewBright",
              [](QWidget *w) {
                  click(w, "btnBright3");
                  click(w, "btnOK");
              })
        .then("timeForm", [](QWidget *w) { click(w, "btnValider"); })
        .then("newTime", [](QWidget *w) { click(w, "btnValider"); })
        .thenMessage(QMessageBox::Yes)
        .thenMessage(QMessageBox::No);
    const std::optional<QByteArray> bright = windows.brightness(ProgramKind::Normal);
    const std::optional<WeekSendFields> week = windows.openingHours();
    const std::optional<QString> special = windows.specialPeriods();
    const bool save = windows.confirm(SendQuestion::SaveProgram);
    const bool send = windows.confirm(SendQuestion::SendProgram);
    script.stop();

    EXPECT_TRUE(script.done()) << script.shown.join(" / ").toStdString();
    EXPECT_EQ(script.shown, QStringList({"frmNewBright", "timeForm", "newTime",
                                         "QMessageBox message SystemMSG: message Savehint (&No)",
                                         "QMessageBox message SystemMSG: message Sendhint (&No)"}));
    EXPECT_EQ(bright, QByteArray("\xDC"
                                 "2\xFF\x27"));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->timeness, QString("0900170009001700").repeated(7));
    ASSERT_TRUE(special);
    EXPECT_EQ(special->size(), 72);
    EXPECT_TRUE(save);
    EXPECT_FALSE(send);
}

TEST_F(SendWindowsTest, AWindowClosedWithoutValidatingGivesNoAnswer)
{
    ModalScript script;
    for (const char *window : {"frmNewBright", "timeForm", "newTime", "frmCrossList"})
        script.then(window, [](QWidget *w) { w->close(); });
    EXPECT_EQ(windows.brightness(ProgramKind::Special), std::nullopt);
    EXPECT_EQ(windows.openingHours(), std::nullopt);
    EXPECT_EQ(windows.specialPeriods(), std::nullopt);
    EXPECT_EQ(windows.chooseCrosses({}, CrossChoice()), std::nullopt);
    script.stop();
    EXPECT_TRUE(script.done()) << script.shown.join(" / ").toStdString();
}

TEST_F(SendWindowsTest, TheKnownCrossesOrTheRecordsCrossesAreOffered)
{
    const auto rows = [this] {
        QStringList texts;
        const auto *list = editorWindows.crossList()->findChild<QListWidget *>("lstCross");
        for (int row = 0; row < list->count(); ++row)
            texts.append((list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                         list->item(row)->text());
        return texts;
    };
    CrossChoice current;
    current.choiceMade = true;
    struct Case {
        CrossRequest request;
        QStringList rows;
        QStringList chosen;
    };
    const Case cases[] = {
        {{}, {"[x] LD010-0006", "[ ] LD010-0007"}, {"LD010-0006"}},
        {{CrossRequest::Source::HistoryRecord, {"LD010-0007", "LD010-0009"}},
         {"[x] LD010-0007", "[ ] LD010-0009"},
         {"LD010-0007"}},
    };
    for (const Case &c : cases) {
        QStringList shownRows;
        ModalScript script;
        script.then("frmCrossList", [&](QWidget *w) {
            shownRows = rows();
            click(w, "btnOK");
        });
        const std::optional<CrossChoice> chosen = windows.chooseCrosses(c.request, current);
        script.stop();
        EXPECT_EQ(shownRows, c.rows);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->crosses, c.chosen);
        EXPECT_TRUE(chosen->choiceMade) << "the rest of the choice is the one given";
    }
}

TEST_F(SendWindowsTest, TheCommunicationWindowTellsHowTheSendWent)
{
    struct Case {
        SendOutcome outcome;
        const char *status;
        bool help;
    };
    const Case cases[] = {
        {SendOutcome::Acknowledged, "message SendingOk", false},
        {SendOutcome::Failed, "message AnswerError", true},
        {SendOutcome::Cancelled, "message SendCancelled", false},
    };
    Tformerror &communication = *editorWindows.communicationWindow();
    for (const Case &c : cases) {
        windows.sendStarted();
        EXPECT_TRUE(communication.isVisible());
        EXPECT_EQ(communication.statusText(), "patientez svp...");
        EXPECT_TRUE(communication.isCancelShown());
        SendSummary summary;
        summary.steps.append(
            StepReport{{SendStep::Clock, "LD010-0006"}, StepOutcome::Acknowledged, 1, 200ms, {}});
        windows.stepsReported(summary);
        EXPECT_EQ(communication.summaryText(), summaryText(summary));

        windows.sendFinished(c.outcome);
        EXPECT_EQ(communication.statusText(), c.status);
        EXPECT_EQ(communication.isHelpPanelShown(), c.help) << c.status;
        EXPECT_FALSE(communication.isCancelShown());
        EXPECT_TRUE(communication.isVisible());
        communication.hide();
    }
}

} // namespace
