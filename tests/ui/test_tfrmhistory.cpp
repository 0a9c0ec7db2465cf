/*
 * Checks the history window over send records written into a temporary home by the history
 * fixture. FakeTarget stands in for the editor: it logs each restore and repeat with the record's
 * bianhao and answers restores with `accepts`. The window reads the records when shown or
 * refreshed. The tests drive its grid, its repeat and delete-all buttons and restoreNewest, then
 * compare the calls logged, the rows and the temp copies. A question box is answered through
 * answerQuestion, which must be armed before the click that opens the box.
 */
#include "program/historydatabase.h"
#include "tests/program/historyfixture.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "ui/tfrmhistory.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using historyfixture::at;
using historyfixture::send;

// Remembers what the window asked of the editor.
class FakeTarget final : public HistoryRecordTarget
{
public:
    // Returns `accepts`, so a test can make the editor refuse a record.
    bool restoreRecord(const HistoryRecord &record) override
    {
        calls.append(QStringLiteral("restore %1").arg(record.bianhao));
        return accepts;
    }
    void repeatRecord(const HistoryRecord &record) override
    {
        calls.append(QStringLiteral("repeat %1").arg(record.bianhao));
    }

    bool accepts = true;
    QStringList calls;
};

void answerQuestion(QMessageBox::StandardButton answer)
{
    windowtesting::answerNextModal([answer](QWidget *modal) {
        // Clicks the chosen button of a message box; any other modal is left as it is.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(answer)->click();
    });
}

class HistoryWindowTest : public ::testing::Test
{
protected:
    // A clock send, a brightness send and a full send of the normal program.
    void recordThreeSends()
    {
        // Recorded in this order with growing times, the sends show newest first as program,
        // brightness, clock. The logged calls give the brightness send bianhao 2.
        historyfixture::record(home, send(PendingSendKind::Clock, Program::Normal, at(1)));
        historyfixture::record(home, send(PendingSendKind::Brightness, Program::Normal, at(2)));
        historyfixture::record(home, send(PendingSendKind::Program, Program::Normal, at(3)));
    }

    QTableView *grid() { return window.findChild<QTableView *>("grdHistory"); }
    QAbstractItemModel *rows() { return grid()->model(); }
    QString cell(int row, int column) { return rows()->index(row, column).data().toString(); }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    FakeTarget target;
    TfrmHistory window{home, target, windowtesting::messageNamed};
};

TEST_F(HistoryWindowTest, TheGridShowsTheRecordsNewestFirstWithTheirTimeAndName)
{
    recordThreeSends();
    window.show();

    EXPECT_EQ(window.objectName(), "frmHistory");
    EXPECT_EQ(window.windowTitle(), "History");
    ASSERT_EQ(rows()->rowCount(), 3);
    const QStringList shown = {cell(0, 2) + " | " + cell(0, 3), cell(1, 2) + " | " + cell(1, 3),
                               cell(2, 2) + " | " + cell(2, 3)};
    EXPECT_EQ(shown, (QStringList{"2026-03-03 07:05:09 | Programme dete", "2026-03-02 07:05:09 | Luminosite",
                                  "2026-03-01 07:05:09 | SET TIME"}));
    EXPECT_TRUE(grid()->isColumnHidden(0)); // Bianhao
    EXPECT_TRUE(grid()->isColumnHidden(1)); // ID
    EXPECT_FALSE(grid()->isColumnHidden(2));
    EXPECT_EQ(rows()->headerData(2, Qt::Horizontal).toString(),
              windowtesting::messageNamed(MessageId::HistoryTime));
    EXPECT_EQ(rows()->headerData(3, Qt::Horizontal).toString(),
              windowtesting::messageNamed(MessageId::HistoryName));
    EXPECT_EQ(grid()->columnWidth(3), 280);
    // The newest record, bianhao 3, is the one chosen once the window shows.
    EXPECT_EQ(window.chosenRecord(), 3);

    // Shown again, it reads the records again.
    window.close();
    // This record is made while the window is closed; showing the window again rereads the
    // records.
    historyfixture::record(home, send(PendingSendKind::OpeningHours, Program::Normal, at(4)));
    window.show();
    EXPECT_EQ(cell(0, 3), "Heures douverture");
}

TEST_F(HistoryWindowTest, RepeatRestoresTheChosenRecordThenClosesAndSendsItAgain)
{
    struct Case {
        const char *what;
        bool accepts;
        QStringList calls;
        bool staysOpen;
    };
    const QList<Case> cases = {
        {"restored", true, {"restore 2", "repeat 2"}, false},
        {"refused by the editor", false, {"restore 2"}, true},
    };
    recordThreeSends();
    // Both cases use the same window. A restore the editor refuses stops before repeat and leaves
    // the window open, so the window is shown again at the start of each pass.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        target.accepts = test.accepts;
        target.calls.clear();
        window.show();
        grid()->selectRow(1);
        windowtesting::clickChild(&window, "btnRepeat");
        EXPECT_EQ(target.calls, test.calls);
        EXPECT_EQ(window.isVisible(), test.staysOpen);
    }
}

TEST_F(HistoryWindowTest, RepeatOnAnEmptyHistoryDoesNothing)
{
    window.show();
    // With no records nothing is chosen, and repeat logs no call.
    EXPECT_FALSE(window.chosenRecord());
    windowtesting::clickChild(&window, "btnRepeat");
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HistoryWindowTest, DeleteAllAsksFirstThenEmptiesTheGridAndTheCopies)
{
    recordThreeSends();
    window.show();
    ASSERT_TRUE(QFileInfo::exists(home.file("temp/3.db")));

    // Answering No keeps the three rows and the temp copy 3.db. Answering Yes empties the grid and
    // the temp folder but keeps the folder itself.
    answerQuestion(QMessageBox::No);
    windowtesting::clickChild(&window, "btnDeleteAll");
    EXPECT_EQ(rows()->rowCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(home.file("temp/3.db")));

    answerQuestion(QMessageBox::Yes);
    windowtesting::clickChild(&window, "btnDeleteAll");
    EXPECT_EQ(rows()->rowCount(), 0);
    EXPECT_TRUE(QDir(home.file("temp")).isEmpty());
    EXPECT_TRUE(QFileInfo(home.file("temp")).isDir());
}

TEST_F(HistoryWindowTest, ASendRecordedWhileTheWindowIsShownAppearsAtOnce)
{
    window.show();
    historyfixture::record(home, send(PendingSendKind::Clock));
    // While shown, the window needs refresh to read a record made since.
    window.refresh();
    EXPECT_EQ(rows()->rowCount(), 1);
}

TEST_F(HistoryWindowTest, TheNewestProgramsAreRestoredWithoutASend)
{
    struct Case {
        HistoryRestoreChoice choice;
        QStringList calls;
    };
    const QList<Case> cases = {
        {HistoryRestoreChoice::Normal, {"restore 2"}},
        {HistoryRestoreChoice::Special, {"restore 3"}},
        {HistoryRestoreChoice::Both, {"restore 2", "restore 3"}},
    };
    window.show();
    // With no records nothing is restored, false is returned and the window stays open.
    EXPECT_FALSE(window.restoreNewest(HistoryRestoreChoice::Both));
    EXPECT_TRUE(window.isVisible());

    // As the expected calls show, the normal program sends get bianhao 1 and 2 and the special one
    // gets 3. The clock send at 5 is the newest record but not a program send, so the newest
    // normal is 2 and the newest special is 3. Both restores normal before special.
    historyfixture::record(home, send(PendingSendKind::Program, Program::Normal, at(1)));
    historyfixture::record(home, send(PendingSendKind::Program, Program::Normal, at(2)));
    historyfixture::record(home, send(PendingSendKind::Program, Program::Special, at(1)));
    historyfixture::record(home, send(PendingSendKind::Clock, Program::Normal, at(5)));
    for (const Case &test : cases) {
        target.calls.clear();
        // Each restore closes the window, so it is shown again for each case.
        window.show();
        EXPECT_TRUE(window.restoreNewest(test.choice));
        EXPECT_EQ(target.calls, test.calls);
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
