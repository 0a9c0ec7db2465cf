// The start buttons of the main window: START, the on-duty start and Guide.

#include "app/i18n/messagecatalogue.h"
#include "tests/app/editingfixture.h"

#include <QFileInfo>
#include <QLineEdit>

#include <QFile>
#include <QStatusBar>

namespace {

const QString AskSave = builtInMessageText(MessageId::AskSave);
const QString DeleteAll = builtInMessageText(MessageId::DeleteAll);

TEST_F(EditingWindow, TwoLineTextsOnlyForTheLargeCrosses)
{
    const struct {
        const char *serial;
        bool twoLine;
        int crossClass;
    } cases[] = {{"LD010-0006", true, 2}, {"GB010-0001", false, 1}, {"FP010-0001", false, 0}};
    for (const auto &c : cases) {
        QDir(dir.filePath("Regedit")).removeRecursively();
        QDir(dir.path()).mkpath("Regedit");
        addKnownCross(c.serial);
        click("btn11");
        EXPECT_EQ(child("btn6")->isEnabled(), c.twoLine) << c.serial;
        EXPECT_EQ(programs().crossClass(), c.crossClass) << c.serial;
        EXPECT_EQ(programs().itemAt(Program::Normal, 0).GBHDarray, c.crossClass) << c.serial;
    }
}

// Without a known cross a start shows the known-crosses window, where a new
// user adds one; closed without one, nothing starts.
TEST_F(EditingWindow, NoKnownCrossNoStart)
{
    QDir(dir.filePath("Regedit")).removeRecursively();
    for (const char *start : {"btn11", "btn12", "btn13"}) {
        windowtesting::ModalScript script;
        script.then("frmCrossList", [](QWidget *window) { window->close(); });
        click(start);
        script.stop();
        EXPECT_EQ(script.shown, QStringList{"frmCrossList"}) << start;
        EXPECT_EQ(programs().CurrentProgram, Program::None) << start;
        EXPECT_FALSE(child("btn2")->isEnabled()) << start;
    }
}

TEST_F(EditingWindow, AFirstStartAddsItsCrossFromTheWindow)
{
    QDir(dir.filePath("Regedit")).removeRecursively();
    windowtesting::ModalScript script;
    // The add window is modal on its own: it is opened once this answer has returned.
    script.then("frmCrossList",
                [](QWidget *window) {
                    QTimer::singleShot(0, window, [window] { windowtesting::clickChild(window, "btnAdd"); });
                })
        .then("frmAddCross",
              [](QWidget *add) {
                  QTest::keyClicks(add->findChild<QLineEdit *>("edtSerial"), "LD010-0006");
                  windowtesting::clickChild(add, "btnOK");
              })
        .then("frmCrossList", [](QWidget *window) { windowtesting::clickChild(window, "btnOK"); });
    click("btn11");
    script.stop();
    EXPECT_TRUE(script.done()) << script.shown.join(", ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Regedit/LD010-0006.ini")));
    EXPECT_EQ(programs().CurrentProgram, Program::Normal);
}

// The start asks to save a program that has items; a program made for
// crosses of another class then goes without the DeleteALL question.
TEST_F(EditingWindow, StartsAskToSaveThenClearByTheClassRule)
{
    const struct {
        int firstItemClass;
        QMessageBox::StandardButton confirm; // the DeleteALL answer, when asked
        QStringList asked;
        int itemsLeft;
    } cases[] = {
        {1, QMessageBox::Yes, {AskSave}, 0},
        {2, QMessageBox::Yes, {AskSave, DeleteAll}, 0},
        {2, QMessageBox::No, {AskSave, DeleteAll}, 1},
    };
    for (const auto &c : cases) {
        startWith({"btn2"});
        programs().itemAt(Program::Normal, 0).GBHDarray = c.firstItemClass;
        ModalAnswers answers;
        answers.question(QMessageBox::No);
        answers.question(c.confirm);
        click("btn11");
        EXPECT_EQ(answers.asked, c.asked) << c.firstItemClass;
        EXPECT_TRUE(answers.unexpected.isEmpty());
        EXPECT_EQ(programs().itemCount(Program::Normal), c.itemsLeft) << c.firstItemClass;
        EXPECT_EQ(normalList()->count(), c.itemsLeft);
        EXPECT_TRUE(programs().store(Program::Normal).hasPending()); // the text kind follows
        // Kept: its list is usable and the special one is not.
        EXPECT_EQ(normalList()->isEnabled(), c.itemsLeft > 0);
        EXPECT_FALSE(specialList()->isEnabled());
        click("btn11"); // ends with an empty program for the next case
    }
}

TEST_F(EditingWindow, AStartWhoseSaveFailsOrIsCancelledKeepsTheProgram)
{
    startWith({"btn2", "btn4"});
    const QStringList kept = captions(normalList());
    const struct {
        QString file;
        bool saved;
    } cases[] = {
        {QString(), false},                         // the dialog is cancelled
        {dir.filePath("missing/folder.db"), false}, // the save fails
        {dir.filePath("Data1/HD/kept.db"), true},
    };
    for (const auto &c : cases) {
        files.answers = {c.file};
        ModalAnswers answers;
        answers.question(QMessageBox::Yes);
        answers.question(QMessageBox::Yes);
        click("btn11");
        EXPECT_EQ(files.startFolders.takeLast(), dir.filePath("Data1/HD"));
        EXPECT_EQ(answers.asked.size(), c.saved ? 2 : 1) << c.file.toStdString();
        EXPECT_EQ(captions(normalList()), c.saved ? QStringList() : kept) << c.file.toStdString();
        EXPECT_EQ(programs().itemCount(Program::Normal), c.saved ? 0 : 2);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("Data1/HD/kept.db")));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("folder.db"));
}

TEST_F(EditingWindow, GuideReplacesTheProgramOnlyWithAFileRead)
{
    startWith({"btn2", "btn4"});
    const QStringList saved = captions(normalList());
    files.answers = {dir.filePath("Data1/HD/two.db")};
    ASSERT_TRUE(window->programFiles()->saveProgramToFolder("Data1/HD"));
    click("btn3");
    click("OK");

    ModalAnswers answers;
    answers.clickIn("btnNormal");
    files.answers = {QString()};
    click("btn13");
    EXPECT_EQ(normalList()->count(), 3); // cancelled: the program stays
    EXPECT_EQ(files.startFolders.last(), dir.filePath("Data1/HD"));

    answers.clickIn("btnNormal");
    files.answers = {dir.filePath("Data1/HD/two.db")};
    click("btn13");
    EXPECT_EQ(captions(normalList()), saved);
    EXPECT_TRUE(window->programArea()->isEnabled());
    EXPECT_TRUE(child("button16")->isEnabled());
    EXPECT_FALSE(child("cxButton6")->isEnabled());
    EXPECT_EQ(programs().store(Program::Normal).itemAt(2).nameint, 1); // then the animation kind

    // Closing the question any other way opens an on-duty program.
    answers.add([](QWidget *modal) { QMetaObject::invokeMethod(modal, "reject"); });
    files.answers = {QString()};
    click("btn13");
    EXPECT_EQ(programs().CurrentProgram, Program::Special);
    EXPECT_EQ(files.startFolders.last(), dir.filePath("Data2/HD"));
    EXPECT_TRUE(answers.allUsed());
    EXPECT_TRUE(answers.unexpected.isEmpty());
}

} // namespace
