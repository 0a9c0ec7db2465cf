// The program editing of the main window, driven through its controls.

#include "app/i18n/messagecatalogue.h"
#include "program/itemkinds.h"
#include "tests/app/editingfixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>

namespace {

// The question Clear all must ask, taken from the built-in messages so the checks below compare
// against it.
const QString DeleteAll = builtInMessageText(MessageId::DeleteAll);

// Before btn11, every kind button, OK and the program area are disabled. btn11 makes the normal
// program current and creates a pending text item, which enables the kind buttons. Clicking btn2
// twice only replaces the pending item's kind, so there is one working entry and no committed
// item.
TEST_F(EditingWindow, StartBeginsATextAndAKindButtonKeepsOnePendingEntry)
{
    for (const char *kind : {"btn1", "btn2", "btn5", "btn6", "OK"})
        EXPECT_FALSE(child(kind)->isEnabled()) << kind;
    EXPECT_FALSE(window->programArea()->isEnabled());

    click("btn11");
    const ProgramStore &normal = programs().store(Program::Normal);
    EXPECT_EQ(programs().CurrentProgram, Program::Normal);
    ASSERT_TRUE(normal.hasPending());
    EXPECT_EQ(normal.itemAt(0).nameint, kindcode::Text);
    for (const char *kind : {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "OK"})
        EXPECT_TRUE(child(kind)->isEnabled()) << kind;

    click("btn2");
    click("btn2");
    EXPECT_EQ(normal.workingCount(), 1);
    EXPECT_EQ(normal.itemCount(), 0);
    EXPECT_EQ(normal.itemAt(0).nameint, kindcode::Time);
    EXPECT_TRUE(child("btn2")->isChecked());
    EXPECT_EQ(child<QLineEdit>("memo1")->text(), "12:30");
    EXPECT_TRUE(child<QTimer>("tmrtimeDraw")->isActive()); // the item being created plays

    // OK commits the pending time item as list row 0. OK is disabled again and the program area
    // enabled. In the area, the normal program's controls are enabled and the special program's
    // list and buttons are not.
    click("OK");
    EXPECT_EQ(captions(normalList()), QStringList{programs().captionOf(Program::Normal, 0)});
    EXPECT_EQ(normalList()->currentRow(), 0);
    EXPECT_FALSE(child("OK")->isEnabled());
    EXPECT_TRUE(window->programArea()->isEnabled());
    for (const char *control : {"listview2", "Button3", "button16", "button6"})
        EXPECT_TRUE(child<QWidget>(control)->isEnabled()) << control;
    for (const char *control : {"ListView3", "cxButton4", "cxButton6", "cxButton5"})
        EXPECT_FALSE(child<QWidget>(control)->isEnabled()) << control;
}

// The normal program takes 44 items: a forty-fifth btn2 leaves the working count at 44 with OK
// disabled. The special program stops at 6 although OK is pressed seven times, and neither program
// changes the other's count.
TEST_F(EditingWindow, TheProgramsStopAtFortyFourAndSixItems)
{
    click("btn11");
    for (int k = 0; k < 44; ++k) {
        click("btn2");
        click("OK");
    }
    EXPECT_EQ(normalList()->count(), 44);
    click("btn2");
    EXPECT_EQ(programs().store(Program::Normal).workingCount(), 44);
    EXPECT_FALSE(child("OK")->isEnabled());

    click("btn12"); // the special program is empty: nothing is asked
    for (int k = 0; k < 7; ++k) {
        click("btn4");
        click("OK");
    }
    EXPECT_EQ(specialList()->count(), 6);
    EXPECT_EQ(programs().itemCount(Program::Special), 6);
    EXPECT_EQ(programs().itemCount(Program::Normal), 44);
}

TEST_F(EditingWindow, ClickingTheListDropsThePendingItemAndShowsTheClickedOne)
{
    // startWith commits a time item and a temperature item. btn3 then adds a pending date, which
    // makes three working entries.
    startWith({"btn2", "btn4"});
    click("btn3");
    ASSERT_EQ(programs().store(Program::Normal).workingCount(), 3);

    // Clicking row 0 drops the pending date and disables OK. The time item is shown: its kind
    // button is checked and its preview timer runs.
    clickEntry(normalList(), 0);
    EXPECT_EQ(programs().store(Program::Normal).workingCount(), 2);
    EXPECT_FALSE(child("OK")->isEnabled());
    EXPECT_EQ(programs().CurrentItemIndex, 0);
    EXPECT_EQ(window->editorPanel()->kindIndex(), TLedProgram::mbtime);
    EXPECT_TRUE(child("btn2")->isChecked());
    EXPECT_TRUE(child<QTimer>("tmrtimeDraw")->isActive());

    // The keys select too.
    QTest::keyClick(normalList(), Qt::Key_Down);
    EXPECT_EQ(programs().CurrentItemIndex, 1);
    EXPECT_EQ(window->editorPanel()->kindIndex(), TLedProgram::mbtemp);
    EXPECT_TRUE(child<QTimer>("tmrtemperatureDraw")->isActive());

    // Any key in the list, even one that moves nothing, drops the item being
    // created and shows the selected entry again.
    click("btn3");
    ASSERT_EQ(programs().store(Program::Normal).workingCount(), 3);
    QTest::keyClick(normalList(), Qt::Key_End); // the last entry is selected already
    EXPECT_EQ(programs().store(Program::Normal).workingCount(), 2);
    EXPECT_FALSE(child("OK")->isEnabled());
    EXPECT_EQ(window->editorPanel()->kindIndex(), TLedProgram::mbtemp);
}

TEST_F(EditingWindow, DeletingSelectsTheNextOrTheNewLastAndAnEmptyProgramDisablesTheArea)
{
    // Deleting the selected last of three items moves the selection to the new last row, row 1.
    startWith({"btn2", "btn3", "btn4"});
    const ProgramItem time = programs().itemAt(Program::Normal, 0);
    const ProgramItem date = programs().itemAt(Program::Normal, 1);
    const ProgramItem temperature = programs().itemAt(Program::Normal, 2);

    clickEntry(normalList(), 2);
    click("Button3");
    EXPECT_EQ(normalList()->count(), 2);
    EXPECT_EQ(normalList()->currentRow(), 1);
    EXPECT_EQ(programs().CurrentItemIndex, 1);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0), time);
    EXPECT_EQ(programs().itemAt(Program::Normal, 1), date);
    EXPECT_EQ(programs().itemAt(Program::Normal, 2), temperature); // the slot after the last keeps it

    // Deleting row 0 selects the item that moved into its place, and its caption is renumbered
    // from 1.
    clickEntry(normalList(), 0);
    click("Button3");
    EXPECT_EQ(normalList()->currentRow(), 0);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).nameint, kindcode::Date);
    EXPECT_TRUE(normalList()->item(0)->text().startsWith("1:"));
    EXPECT_TRUE(window->programArea()->isEnabled());

    // Deleting the only item left sets CurrentItemIndex to -1 and disables the program area.
    click("Button3");
    EXPECT_EQ(normalList()->count(), 0);
    EXPECT_FALSE(window->programArea()->isEnabled());
    EXPECT_EQ(programs().CurrentItemIndex, -1);
}

TEST_F(EditingWindow, MovesStopAtTheEndsAndWhileAnItemIsPending)
{
    // BitBtn1 on row 0, BitBtn2 on the last row and BitBtn1 while an item is pending must each
    // leave the captions unchanged.
    startWith({"btn2", "btn3"});
    const QStringList before = captions(normalList());

    clickEntry(normalList(), 0);
    click("BitBtn1");
    EXPECT_EQ(captions(normalList()), before);
    clickEntry(normalList(), 1);
    click("BitBtn2");
    EXPECT_EQ(captions(normalList()), before);
    click("btn4");
    click("BitBtn1");
    EXPECT_EQ(captions(normalList()), before);

    // Moving row 1 up puts the date first, selects it and renumbers both captions.
    clickEntry(normalList(), 1);
    click("BitBtn1");
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).nameint, kindcode::Date);
    EXPECT_EQ(normalList()->currentRow(), 0);
    EXPECT_EQ(programs().CurrentItemIndex, 0); // the editor follows the item it shows
    EXPECT_TRUE(normalList()->item(0)->text().startsWith("1:"));
    EXPECT_TRUE(normalList()->item(1)->text().startsWith("2:"));
}

TEST_F(EditingWindow, ClearAllAsksAndLeavesAnAnimationBeingCreated)
{
    startWith({"btn2", "btn3"});
    // Date window 44 is flagged so the test can see Clear all reset it.
    programs().dateWindow(44).setFlag(1);
    ModalAnswers answers;
    // The answer No keeps both items. The answer Yes empties the list, clears the flag, disables
    // the area and leaves a pending animation item. Each click asks once, and nothing else is
    // asked.
    answers.question(QMessageBox::No);
    click("BitBtn3");
    EXPECT_EQ(normalList()->count(), 2);

    answers.question(QMessageBox::Yes);
    click("BitBtn3");
    EXPECT_EQ(answers.asked, (QStringList{DeleteAll, DeleteAll}));
    EXPECT_EQ(normalList()->count(), 0);
    EXPECT_FALSE(window->programArea()->isEnabled());
    EXPECT_EQ(programs().dateWindow(44).flag(), 0);
    const ProgramStore &normal = programs().store(Program::Normal);
    ASSERT_TRUE(normal.hasPending());
    EXPECT_EQ(normal.itemAt(0).nameint, 1); // the catalogue's first animation
    EXPECT_TRUE(answers.unexpected.isEmpty());
}

TEST_F(EditingWindow, InverserOfASpecialItemLeavesTheNormalItemsAlone)
{
    startWith({"btn2"});
    // btn12 switches to the special program. The Yes radio on its pending time item sets fontbold
    // to 16 there, while the committed normal item keeps 0.
    click("btn12");
    click("btn2");
    click("cxrdgrp1Yes");
    EXPECT_EQ(programs().itemAt(Program::Special, 0).fontbold, 16);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).fontbold, 0);
    EXPECT_TRUE(child("chk2")->isChecked()); // the check box follows the choice
    click("OK");

    // Unchecking chk2 selects the No radio, and the committed special item goes back to fontbold
    // 0.
    child("chk2")->setChecked(false);
    EXPECT_TRUE(child<QRadioButton>("cxrdgrp1No")->isChecked());
    EXPECT_EQ(programs().itemAt(Program::Special, 0).fontbold, 0);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).fontbold, 0);
}

TEST_F(EditingWindow, OptionsChangeTheItemBeingEdited)
{
    click("btn11");
    click("btn3"); // a date: Static moves its effect and its sliders
    auto *speed = child<QSlider>("inTb");
    auto *pause = child<QSlider>("stoptb");
    // rg1Yes sets Check_BB and inmodeint to 1 on the pending date. That disables the speed slider
    // but not the pause slider.
    click("rg1Yes");
    ProgramItem &date = programs().itemAt(Program::Normal, 0);
    EXPECT_EQ(date.Check_BB, 1);
    EXPECT_EQ(date.inmodeint, 1);
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_TRUE(pause->isEnabled());
    // Button9 sets showlab_1 to 64, pause value 5 gives stoptime 9, and rg2No clears the low four
    // bits of showlab.
    click("Button9");
    EXPECT_EQ(date.showlab_1, 64);
    pause->setValue(5);
    EXPECT_EQ(date.stoptime, 9);
    click("rg2No");
    EXPECT_EQ(date.showlab & 0x0F, 0);

    click("btn2"); // a time: effect code 1 has no speed
    auto *effects = child<QListWidget>("lst2");
    EXPECT_EQ(effects->count(), 17);
    // Row 2 of the time's 17 effects gives inmodeint 3 and enables the speed slider. Speed value 5
    // gives inspeed 1, and going back to row 0 disables the slider again.
    effects->setCurrentRow(2);
    ProgramItem &time = programs().itemAt(Program::Normal, 0);
    EXPECT_EQ(time.inmodeint, 3);
    EXPECT_TRUE(speed->isEnabled());
    speed->setValue(5);
    EXPECT_EQ(time.inspeed, 1);
    effects->setCurrentRow(0);
    EXPECT_FALSE(speed->isEnabled());

    click("btn5"); // a text offers four effects and the four sizes
    EXPECT_EQ(effects->count(), 4);
    EXPECT_EQ(effects->currentRow(), 2); // its slide to the left
    auto *sizes = child<QComboBox>("cbb1");
    ASSERT_EQ(sizes->count(), 4);
    QTest::keyClick(sizes, Qt::Key_A); // chosen from, never typed in
    sizes->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
    // Index 3 gives fontsize 17 and showlab_1 160.
    emit sizes->activated(3);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).fontsize, 17);
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).showlab_1, 160);
}

TEST_F(EditingWindow, TheListWarningComesUntilOkAndSpecialItemsStayChecked)
{
    startWith({"btn2"});
    ModalAnswers answers;
    // Two answers are queued: btnNO for the warning on the first uncheck, btnOK for the one on the
    // uncheck after it. After OK, showListWarning is cleared and the warning stops.
    answers.clickIn("btnNO");
    answers.clickIn("btnOK");
    QListWidgetItem *entry = normalList()->item(0);
    entry->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(programs().isChecked(Program::Normal, 0));
    entry->setCheckState(Qt::Checked);
    EXPECT_TRUE(programs().isChecked(Program::Normal, 0));
    EXPECT_TRUE(answers.allUsed());
    entry->setCheckState(Qt::Unchecked); // OK was answered: no more warning
    EXPECT_TRUE(answers.unexpected.isEmpty());
    EXPECT_FALSE(editor->runFlags().showListWarning);

    click("btn12");
    click("btn2");
    click("OK");
    // Unchecking a special entry is undone: it stays checked in the list and in the model.
    specialList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(specialList()->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(programs().isChecked(Program::Special, 0));
}

TEST_F(EditingWindow, CtrlClickCopiesTheDateWindowAndItsPrefix)
{
    startWith({"btn2", "btn3", "btn4"});
    // Date window 0 is filled and its prefix stored, then showProgram refreshes the captions.
    DateWindow &source = programs().dateWindow(0);
    source.setFlag(1);
    source.setDateTime({0x21, 0x05, 0x01, 0x21, 0x06, 0x15, 0x08, 0x00, 0x23, 0x59, 0, 0, 0, 0});
    source.setDates("01-05-2021");
    programs().store(Program::Normal).setDatePrefix(0, datePrefixOf(source));
    window->programArea()->showProgram(Program::Normal, 0);

    clickEntry(normalList(), 0);
    // With row 0 selected, a click on row 2 while Ctrl is held copies the whole date window to
    // item 2 and puts its prefix before that item's number.
    QTest::keyPress(normalList(), Qt::Key_Control);
    const QRect third = normalList()->visualItemRect(normalList()->item(2));
    QTest::mouseClick(normalList()->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    QTest::keyRelease(normalList(), Qt::Key_Control);
    EXPECT_EQ(programs().dateWindow(2), source);
    EXPECT_TRUE(normalList()->item(2)->text().startsWith("1/5 To 15/6  3:"))
        << normalList()->item(2)->text().toStdString();

    clickEntry(normalList(), 1); // Ctrl is up: nothing is copied
    EXPECT_EQ(programs().dateWindow(1).flag(), 0);
    EXPECT_TRUE(normalList()->item(1)->text().startsWith("2:"));
}

TEST_F(EditingWindow, TheTwoLineFieldsFollowTheLineRules)
{
    // btn6 creates the two-line item. The first field drops - and !, and after eight characters
    // focus moves on to the second field.
    click("btn11");
    click("btn6");
    window->activateWindow();
    QApplication::processEvents(); // the activation reaches the window
    auto *first = child<QLineEdit>("edt5");
    auto *second = child<QLineEdit>("edt6");
    first->setFocus();
    QTest::keyClicks(first, "Gar-de!");
    EXPECT_EQ(first->text(), "Garde");
    QTest::keyClicks(first, "24h");
    EXPECT_EQ(first->text(), "Garde24h");
    EXPECT_TRUE(second->hasFocus()); // the eighth character goes on
    QTest::keyClicks(second, "Ouvert");
    const ProgramItem &item = programs().itemAt(Program::Normal, 0);
    // datastring joins the two lines with CRLF and the memo shows them with a newline. A bitmap
    // named after the item's file with _LD0 appears in the home folder.
    EXPECT_EQ(item.datastring, "Garde24h\r\nOuvert");
    EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(), "Garde24h\nOuvert");
    EXPECT_TRUE(QFile::exists(dir.filePath(QFileInfo(item.dirstr).completeBaseName() + "_LD0.bmp")));

    // Each row starts in a field at a caret position, presses one key, and names the field and
    // position where the caret must land. Up and Down keep the column, Left at 0 and Right at the
    // end cross over to the other field, Return goes to the start of the second field, and Left
    // inside a field just moves back one place.
    const struct {
        QLineEdit *from;
        int caret;
        Qt::Key key;
        QLineEdit *to;
        int landsAt;
    } moves[] = {
        {second, 6, Qt::Key_Up, first, 6},     {first, 3, Qt::Key_Down, second, 3},
        {second, 0, Qt::Key_Left, first, 8},   {first, 8, Qt::Key_Right, second, 0}, // "Ouvert" is shorter
        {first, 2, Qt::Key_Return, second, 0}, {second, 2, Qt::Key_Left, second, 1},
    };
    for (const auto &m : moves) {
        m.from->setFocus();
        m.from->setCursorPosition(m.caret);
        QTest::keyClick(m.from, m.key);
        EXPECT_TRUE(m.to->hasFocus()) << m.key << " from " << m.caret;
        EXPECT_EQ(m.to->cursorPosition(), m.landsAt) << m.key << " from " << m.caret;
    }
}

TEST_F(EditingWindow, TypingATextRendersItAndATooWideTextLosesItsLastCharacter)
{
    click("btn11");
    auto *memo = child<QPlainTextEdit>("Memo2");
    memo->setFocus();
    QTest::keyClicks(memo, "Pharmacie");
    QTest::keyClick(memo, Qt::Key_Return); // a one-line text takes no line break
    const ProgramItem &item = programs().itemAt(Program::Normal, 0);
    EXPECT_EQ(item.datastring, "Pharmacie");
    // Typing renders a bitmap with _HD4 after the item file's base name, in the home folder.
    EXPECT_TRUE(QFile::exists(dir.filePath(QFileInfo(item.dirstr).completeBaseName() + "_HD4.bmp")));
    EXPECT_TRUE(child<QTimer>("tmrShowText")->isActive()); // a text slides in by default

    // A text of 200 W characters is cut to 199, and datastring follows the cut. A further typed
    // character is refused.
    memo->setPlainText(QString(200, QLatin1Char('W')));
    EXPECT_EQ(memo->toPlainText(), QString(199, QLatin1Char('W')));
    EXPECT_EQ(item.datastring, memo->toPlainText());
    QTest::keyClicks(memo, "X");
    EXPECT_EQ(memo->toPlainText(), QString(199, QLatin1Char('W')));
}

TEST_F(EditingWindow, ThePreviewButtonPlaysTheWholeProgramAndStopsIt)
{
    click("btn11");
    for (const int animation : {0, 1}) {
        click("btn1"); // the kind's click, not the press that opens the chooser
        child<QListWidget>("lst1")->item(animation)->setSelected(true);
        emit child<QListWidget>("lst1")->itemClicked(child<QListWidget>("lst1")->item(animation));
        child<QSlider>("stoptb")->setValue(1); // 2 s
        click("OK");
    }
    // Both animation items are committed. Starting the preview at row 0 turns button16 into Stop
    // preview. Two hold ticks move the preview and the list selection to row 1, and a second click
    // stops the preview and restores the caption.
    clickEntry(normalList(), 0);
    click("button16");
    EXPECT_EQ(child("button16")->text(), builtInMessageText(MessageId::StopPreview));
    QTimer *hold = child<QTimer>("tmrPreView");
    ASSERT_TRUE(hold->isActive());
    for (int tick = 0; tick < 2; ++tick)
        QMetaObject::invokeMethod(hold, "timeout");
    EXPECT_EQ(normalList()->currentRow(), 1);
    EXPECT_EQ(programs().CurrentItemIndex, 1);
    EXPECT_EQ(programs().itemAt(Program::Normal, 1).nameint, 2);

    click("button16");
    EXPECT_EQ(child("button16")->text(), builtInMessageText(MessageId::StartPreview));
    EXPECT_FALSE(hold->isActive());
}

TEST_F(EditingWindow, ALeftPressOnTheAnimationKindOpensTheChooser)
{
    click("btn11");
    ModalAnswers answers;
    QString opened;
    // The handler records the name of the dialog that opens and rejects it, so the press returns
    // and the test goes on.
    answers.add([&opened](QWidget *modal) {
        opened = modal->objectName();
        QMetaObject::invokeMethod(modal, "reject");
    });
    QTest::mousePress(child("btn1"), Qt::LeftButton);
    QTest::mouseRelease(child("btn1"), Qt::LeftButton);
    EXPECT_EQ(opened, "frmAnimation");
    // The press created nothing: the text item of the start is still pending.
    EXPECT_EQ(programs().itemAt(Program::Normal, 0).nameint, kindcode::Text);
}

// Each kind shows its own option controls, and nothing of the window is cut
// off or covered at the start size.
TEST_F(EditingWindow, EachKindShowsItsOptions)
{
    // All option controls. Each case below lists the ones that must be visible for its kind, and
    // every other control must be hidden.
    const char *const controls[] = {"rg1",  "rg2",    "cxrdgrp1", "lst2",        "lst1",
                                    "inTb", "stoptb", "Button8",  "memo1",       "Memo2",
                                    "cbb1", "edt5",   "edt6",     "edtTypeHint", "lblTwoLinesHint"};
    const struct {
        const char *kind;
        QStringList shown;
    } cases[] = {
        {"btn1", {"rg1", "lst1", "inTb", "stoptb"}},
        {"btn2", {"rg2", "cxrdgrp1", "lst2", "inTb", "stoptb", "Button8", "memo1"}},
        {"btn3", {"rg1", "rg2", "cxrdgrp1", "inTb", "stoptb", "Button8", "memo1"}},
        {"btn4", {"rg2", "cxrdgrp1", "lst2", "inTb", "stoptb", "Button8", "memo1"}},
        {"btn5", {"rg2", "cxrdgrp1", "lst2", "inTb", "Memo2", "cbb1", "edtTypeHint"}},
        {"btn6", {"rg2", "cxrdgrp1", "lst2", "inTb", "stoptb", "edt5", "edt6", "lblTwoLinesHint"}},
    };
    click("btn11");
    const QRect inside = window->centralWidget()->rect();
    for (const auto &c : cases) {
        click(c.kind);
        windowtesting::saveScreenshot(*window, QStringLiteral("editing-kind-%1").arg(QLatin1String(c.kind)));
        for (const char *name : controls) {
            QWidget *control = child<QWidget>(name);
            EXPECT_EQ(control->isVisible(), c.shown.contains(QLatin1String(name))) << c.kind << ' ' << name;
            if (!control->isVisible())
                continue;
            // Each visible control's rectangle, mapped into the central widget, must lie wholly
            // inside it.
            const QRect place(control->mapTo(window->centralWidget(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(inside.contains(place)) << c.kind << ' ' << name;
        }
    }
}

TEST_F(EditingWindow, LayoutFollowsAResize)
{
    // The minimum size hint fits within 708 by 561. At 1000 by 760, the normal list and the editor
    // panel grow.
    EXPECT_LE(window->minimumSizeHint().width(), 708);
    EXPECT_LE(window->minimumSizeHint().height(), 561);
    window->resize(1000, 760);
    QApplication::processEvents();
    EXPECT_GT(normalList()->width(), 185 + 60);
    EXPECT_GT(window->editorPanel()->height(), 300);

    // Shrinking stops where the controls would overlap.
    window->resize(400, 300);
    // The window does not shrink below its minimum size hint, which is itself larger than the 400
    // by 300 asked for.
    QApplication::processEvents();
    EXPECT_GE(window->width(), window->minimumSizeHint().width());
    EXPECT_GE(window->height(), window->minimumSizeHint().height());
    EXPECT_GT(window->minimumSizeHint().width(), 400);
    EXPECT_GT(window->minimumSizeHint().height(), 300);
}

} // namespace
