/*
 * Checks the animation chooser window against a program model and an animation catalogue built
 * from files in a temporary home. The fixture writes the settings, an English language file and
 * the sample pictures of two animations, then builds the catalogue and message table from them and
 * hands the messages to the window. Each test sets the current program, may commit items through
 * addItem, and then calls prepare, which fills the list from the catalogue and ticks the program's
 * animations. It then drives the list, sliders and radio buttons and reads the window's entries,
 * preview movie and signal. Items must be committed before prepare for their ticks and values to
 * show.
 */
#include "ui/tfrmanimation.h"

#include "app/i18n/languagefile.h"
#include "app/i18n/messagetable.h"
#include "app/settings/inifile.h"

#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "tools/animgen/sampleanimations.h"
#include "ui/animationpicturebox.h"

#include <QDir>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A home with four animations, 7 and 9 in the random list, and the sample
// pictures of two of them.
class AnimationChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        testsupport::writeBytes(home.file("vividivu.ini"), "[AnimationList]\nLDList=2,5\nRandomList=7,9\n");
        QDir(dir.path()).mkpath("language");
        testsupport::writeBytes(home.file("language/ENGLISH.ini"),
                                "[Translations]\n"
                                "filetypeForm.ComboBox2Items.1=Heart\nfiletypeForm.ComboBox2Items.4=Wave\n"
                                "filetypeForm.ComboBox2Items.6=Ball\nfiletypeForm.ComboBox2Items.8=Rings\n"
                                "[Message]\nRandomEnable_Tip=Random!\nRandomEnable_C1=Line one\n");
        // Copies only the samples whose path ends in /2.gif or /5.gif, which also takes the static
        // copy under Ani_Static. Every other entry has no picture, and the tests expect an empty
        // preview box for it.
        for (const SampleFile &file : sampleAnimationFiles()) {
            if (file.path.endsWith("/2.gif") || file.path.endsWith("/5.gif")) {
                QDir(dir.path()).mkpath(QFileInfo(home.file(file.path)).path());
                testsupport::writeBytes(home.file(file.path), file.bytes);
            }
        }
        const IniValues settings = IniFile(home.settingsFile()).snapshot();
        const IniValues names = IniFile(home.file("language/ENGLISH.ini")).snapshot();
        catalogue = AnimationCatalogue::build(settings, names, "ENGLISH", {true, false});
        // The message table reads the same language file as the names, so the random-list
        // explanation the window shows comes from that file's Message section.
        messages.load(LanguageFile::fromValues(names));
        window.setMessageTexts(messages.lookup());
        programs.setCrossClass(2);
    }

    template <typename T> T *child(const char *name) { return window.findChild<T *>(QLatin1String(name)); }
    QListWidget *list() { return child<QListWidget>("chklstAnimation"); }

    // Renders each row as its tick mark and text, so one comparison checks both the order of the
    // list and every tick.
    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts.append((list()->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                         list()->item(row)->text());
        return texts;
    }

    void tick(int row, Qt::CheckState state = Qt::Checked) { list()->item(row)->setCheckState(state); }

    // Commits an item of the current program: an animation at `position`,
    // else a time item.
    void addItem(int position, std::uint8_t speed = 3, std::uint8_t stay = 5)
    {
        // Edits and commits the item at the model's current index, which the helper takes to be
        // the item just created. Speed and stay are stored as raw item values, not slider
        // positions.
        if (position > 0)
            programs.createAnimationItem(position, catalogue.atPosition(position)->name);
        else
            programs.createItem(TLedProgram::mbtime);
        ProgramItem &item = programs.store(programs.CurrentProgram).itemAt(programs.CurrentItemIndex);
        item.inspeed = speed;
        item.stoptime = stay;
        programs.commitPending();
    }

    // Returns an empty path when the preview box holds no movie, so a missing picture compares as
    // empty.
    QString playing()
    {
        return window.previewBox()->movie() ? window.previewBox()->movie()->fileName() : QString();
    }

    QTemporaryDir dir;
    HomeFolder home{dir.path()};
    AnimationCatalogue catalogue;
    MessageTable messages;
    ProgramModel programs{dir.path(), [](const QString &) { return true; }};
    TfrmAnimation window{home};
};

TEST_F(AnimationChooser, ListsTheCatalogueWithTheProgramsAnimationsTicked)
{
    programs.CurrentProgram = Program::Normal;
    // Ball, at catalogue position 3, is stored with inspeed 7 and stoptime 1. Selecting its row
    // later shows both sliders at 1, the same pairing the next test sees when speed slider 1
    // writes inspeed 7.
    addItem(3, 7, 1);
    addItem(0);
    window.prepare(programs, catalogue);
    EXPECT_EQ(window.objectName(), "frmAnimation");
    EXPECT_EQ(window.size(), QSize(702, 533));
    EXPECT_EQ(rows(), (QStringList{"[ ] Heart", "[ ] Wave", "[x] Ball", "[ ] Rings"}));
    // The first entry plays with the chooser's defaults: speed 4 (code 2), stop 5.
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(playing(), home.file("video/2.gif"));
    EXPECT_EQ(window.previewBox()->movie()->speed(), 203);
    EXPECT_EQ(window.previewBox()->movie()->state(), QMovie::Running);
    EXPECT_EQ(window.previewBox()->movie()->scaledSize(), QSize(192, 192));
    EXPECT_EQ(child<QSlider>("tbSpeed")->value(), 4);
    EXPECT_EQ(child<QSlider>("tbStop")->value(), 5);
    EXPECT_TRUE(child<QRadioButton>("rbStaticNo")->isChecked());
    window.show();
    // Moves past the first frame so the saved screenshot shows the animation in play.
    window.previewBox()->movie()->jumpToFrame(3);
    windowtesting::saveScreenshot(window, QStringLiteral("chooser-playing"));

    // The program's own animation shows its values; its picture is missing.
    list()->setCurrentRow(2);
    EXPECT_EQ(child<QSlider>("tbSpeed")->value(), 1);
    EXPECT_EQ(child<QSlider>("tbStop")->value(), 1);
    EXPECT_EQ(window.previewBox()->movie(), nullptr) << "a missing file leaves the box empty";
}

TEST_F(AnimationChooser, StaticAndSpeedChangeTheSelectedEntry)
{
    programs.CurrentProgram = Program::Normal;
    window.prepare(programs, catalogue);
    list()->setCurrentRow(1);
    // The static choice is held per entry. It swaps the preview to the Ani_Static copy of the same
    // picture and sets Check_BB of the selected entry only.
    child<QRadioButton>("rbStaticYes")->setChecked(true);
    EXPECT_EQ(playing(), home.file("video/Ani_Static/5.gif"));
    child<QSlider>("tbSpeed")->setValue(1);
    EXPECT_EQ(window.previewBox()->movie()->speed(), 70);
    // Worked pairs from these checks: speed slider 1 gives inspeed 7 and stop slider 2 gives
    // stoptime 3. The untouched first entry keeps inspeed 2, the value paired with the default
    // slider 4.
    child<QSlider>("tbStop")->setValue(2);
    EXPECT_EQ(window.entryValues(1).Check_BB, 1);
    EXPECT_EQ(window.entryValues(1).inspeed, 7);
    EXPECT_EQ(window.entryValues(1).stoptime, 3);
    EXPECT_EQ(window.entryValues(0).inspeed, 2) << "other entries keep theirs";

    list()->setCurrentRow(0);
    EXPECT_TRUE(child<QRadioButton>("rbStaticNo")->isChecked());
    list()->setCurrentRow(1);
    EXPECT_TRUE(child<QRadioButton>("rbStaticYes")->isChecked());
    EXPECT_EQ(child<QSlider>("tbSpeed")->value(), 1);
}

TEST_F(AnimationChooser, TicksBeyondTheProgramsLimitAreRefused)
{
    // With these limits, the expected rows show that the Special program accepts two ticks and the
    // Normal program three. prepare is called again for each program on the same window, so it
    // must clear the ticks left by the previous pass.
    programs.setAnimationLimits(3, 2);
    for (const Program program : {Program::Special, Program::Normal}) {
        programs.CurrentProgram = program;
        window.prepare(programs, catalogue);
        // Random mode keeps the explanation of a random-list animation from coming up while all
        // four rows are ticked.
        window.setRandomMode(true);
        for (int row = 0; row < 4; ++row)
            tick(row);
        const QStringList expected = program == Program::Special
                                         ? QStringList{"[x] Heart", "[x] Wave", "[ ] Ball", "[ ] Rings"}
                                         : QStringList{"[x] Heart", "[x] Wave", "[x] Ball", "[ ] Rings"};
        EXPECT_EQ(rows(), expected);
        tick(0, Qt::Unchecked);
        tick(3);
        EXPECT_EQ(list()->item(3)->checkState(), Qt::Checked) << "room again after an untick";
    }
}

TEST_F(AnimationChooser, TheFirstRandomAnimationTickedIsExplained)
{
    programs.CurrentProgram = Program::Normal;
    window.prepare(programs, catalogue);
    QString message;
    // The reader is armed before the tick that should raise the message, and again before each
    // later check.
    windowtesting::readNextMessage(message);
    tick(2);
    EXPECT_EQ(message, "Random!\nLine one") << "the lines of the language file, those it lacks left out";

    message.clear();
    windowtesting::readNextMessage(message);
    tick(3);
    tick(0);
    // Gives a message that would be raised later in the event loop the chance to appear before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(message.isEmpty()) << "another random animation is ticked already";

    tick(2, Qt::Unchecked);
    tick(3, Qt::Unchecked);
    window.setRandomMode(true);
    windowtesting::readNextMessage(message);
    tick(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(message.isEmpty()) << "random mode is on";
}

// In a plain list widget, Down moves the current row, Space toggles a checkable item and a letter
// jumps to a matching entry; the window is expected to let none of these act.
TEST_F(AnimationChooser, TypedKeysAreIgnored)
{
    programs.CurrentProgram = Program::Normal;
    window.prepare(programs, catalogue);
    window.show();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Space);
    QTest::keyClick(list(), Qt::Key_W);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(rows(), (QStringList{"[ ] Heart", "[ ] Wave", "[ ] Ball", "[ ] Rings"}));
    window.close();
}

TEST_F(AnimationChooser, OkReplacesTheAnimationItemsAndKeepsTheOthers)
{
    programs.CurrentProgram = Program::Normal;
    addItem(1);
    addItem(0);
    addItem(3);
    window.prepare(programs, catalogue);
    window.setRandomMode(true);
    // Heart and Ball come ticked from the program's items; the time item has no row in the list.
    EXPECT_EQ(rows(), (QStringList{"[x] Heart", "[ ] Wave", "[x] Ball", "[ ] Rings"}));
    tick(0, Qt::Unchecked);
    tick(1);
    list()->setCurrentRow(1);
    child<QSlider>("tbSpeed")->setValue(5);
    QSignalSpy appended(&window, &TfrmAnimation::animationsAppended);
    window.show();
    child<QPushButton>("btnOK")->click();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.previewBox()->movie(), nullptr);
    const ProgramStore &normal = programs.store(Program::Normal);
    QStringList captions;
    for (int index = 0; index < normal.itemCount(); ++index)
        captions.append(normal.captionOf(index));
    // Heart's item goes, Wave is added and Ball keeps its place, while the time item stays first.
    // Speed slider 5 gives Wave inspeed 1, and Ball keeps inspeed 3, the default of addItem.
    EXPECT_EQ(captions, (QStringList{"1:Temperature", "2:Wave", "3:Ball"}));
    EXPECT_EQ(normal.itemAt(1).inspeed, 1);
    EXPECT_EQ(normal.itemAt(2).inspeed, 3) << "Ball kept the values it had in the program";
    ASSERT_EQ(appended.size(), 1);
    EXPECT_EQ(appended[0][0].value<Program>(), Program::Normal);
    EXPECT_EQ(appended[0][1].toInt(), 2);
}

} // namespace
