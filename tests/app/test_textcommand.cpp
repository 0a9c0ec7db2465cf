/*
 * Checks that parsing and then performing a text command turns each received text into the right
 * history calls, in the right order. RecordingTarget stands in for the window. It answers whether
 * the history is showing from a plain flag and appends one name for each action called. callsFor
 * builds a fresh target for every text, so no calls carry over from one case to the next, and
 * returns what was recorded.
 */
#include "app/textcommand.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records what a text command did, in order.
class RecordingTarget final : public TextCommandTarget
{
public:
    bool historyShowing = false;
    QStringList calls;

    bool isHistoryShowing() const override { return historyShowing; }
    void showHistory() override { calls << "show"; }
    void bringHistoryToFront() override { calls << "front"; }
    void historyCurrentProgram() override { calls << "program"; }
    void historyCurrentNormalProgram() override { calls << "normal"; }
    void historyCurrentSpecialProgram() override { calls << "special"; }
};

enum class HistoryWindow { Hidden, Shown };

QStringList callsFor(const QString &text, HistoryWindow history = HistoryWindow::Hidden)
{
    RecordingTarget target;
    // Only this flag decides isHistoryShowing, so the caller chooses whether a "show" call is
    // expected ahead of the program call.
    target.historyShowing = history == HistoryWindow::Shown;
    performTextCommand(parseTextCommand(text), target);
    return target.calls;
}

TEST(TextCommand, EachTextReachesItsAction)
{
    struct Case {
        QString text;
        QStringList calls;
    };
    // Read through the expectations: ProgramShow must be the whole text, and HistoryShow may sit
    // anywhere in it. Every CurrenShow is taken out and the rest must read as a number. 0 picks
    // normal and 1 picks special, 7 only shows the history, and -1, X or nothing left gives no
    // call. Matching is case-sensitive.
    const Case cases[] = {
        {"ProgramShow", {"show", "program"}},
        {"ProgramShow ", {}}, // not exactly the key word, and none of the others
        {"CurrenShow0", {"show", "normal"}},
        {"CurrenShow1", {"show", "special"}},
        {"CurrenShowCurrenShow0", {"show", "normal"}},
        {"0CurrenShow", {"show", "normal"}},
        {"CurrenShow7", {"show"}},
        {"CurrenShowX", {}},
        {"CurrenShow", {}},
        {"CurrenShow-1", {}},
        {"HistoryShow", {"show", "front"}},
        {"please HistoryShow now", {"show", "front"}},
        {"CurrenShow1 HistoryShow", {}}, // the number does not convert; the history word is not looked at
        {"historyshow", {}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(callsFor(c.text), c.calls) << c.text.toStdString();
}

// With the history already showing, each action runs without the "show" call in front of it.
TEST(TextCommand, AShowingHistoryIsNotShownAgain)
{
    EXPECT_EQ(callsFor("ProgramShow", HistoryWindow::Shown), QStringList{"program"});
    EXPECT_EQ(callsFor("CurrenShow1", HistoryWindow::Shown), QStringList{"special"});
    EXPECT_EQ(callsFor("HistoryShow", HistoryWindow::Shown), QStringList{"front"});
}

} // namespace
