/*
 * Drives the main window's preview through its PreviewDriver, firing the timers by hand instead of
 * waiting, and reads the result off the cross canvas picture. The fixture writes a settings file
 * that lists animations 1 and 2, copies only the sample video/2.gif into the home folder, starts
 * an editor and shows the window on the normal program. Each test starts one kind of preview, then
 * checks which of the four timers runs, at which interval, and which band cells are lit.
 */
#include "app/editorwindows.h"
#include "app/ttpform.h"
#include "tests/app/startededitor.h"

#include "tests/support/testsupport.h"
#include "tests/ui/windowtesting.h"
#include "tools/animgen/sampleanimations.h"
#include "ui/animationpicturebox.h"
#include "ui/crosscanvas.h"
#include "ui/previewdriver.h"
#include "ui/tfrmanimation.h"

#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window's preview, its timers fired by hand.
class MainWindowPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        testsupport::writeBytes(dir.filePath("vividivu.ini"),
                                "[AnimationList]\nGBList=1,2\n[Language]\nLanguage=ENGLISH\n");
        for (const SampleFile &file : sampleAnimationFiles()) {
            if (file.path == QLatin1String("video/2.gif"))
                testsupport::writeBytes(dir.filePath(file.path), file.bytes);
        }
        editor = std::make_unique<StartedEditor>(HomeFolder(dir.path()));
        window = std::make_unique<Ttpform>(*editor, QString());
        window->show();
        editor->programs().CurrentProgram = Program::Normal;
    }

    QTimer *timer(const char *name) { return window->findChild<QTimer *>(QLatin1String(name)); }

    // Lists the running preview timers in a fixed order, so a test can compare against a list
    // holding exactly one name.
    QStringList activeTimers()
    {
        QStringList names;
        for (const char *name : {"tmrShowText", "tmrtimeDraw", "tmrtemperatureDraw", "tmrPreView"}) {
            if (timer(name)->isActive())
                names.append(QLatin1String(name));
        }
        return names;
    }

    // Emits timeout through the meta-object system, so each call advances the preview by one tick
    // without waiting for the interval.
    void fire(const char *name, int times)
    {
        for (int k = 0; k < times; ++k)
            QMetaObject::invokeMethod(timer(name), "timeout");
    }

    // Whether band cell (column, row) is lit in the canvas's picture.
    bool bandLit(int column, int row)
    {
        const QImage &picture = window->findChild<CrossCanvas *>(QStringLiteral("crossHost"))->picture();
        // Each band cell is 4 pixels square and the band starts at picture row 16. So cell (10, 8)
        // is sampled at pixel (42, 97). A cell counts as lit only when that pixel is pure green.
        return (picture.pixel(column * 4 + 2, (16 + row) * 4 + 1) & 0xFFFFFFu) == 0x00FF00u;
    }

    QTemporaryDir dir;
    std::unique_ptr<StartedEditor> editor;
    std::unique_ptr<Ttpform> window;
};

TEST_F(MainWindowPreview, ATimeItemWithCodeThreePlaysOnTheDrawnCross)
{
    // The committed time item gets effect code 3 in inmodeint. Previewing it starts the time timer
    // at 57 ms, and after 21 ticks the player is holding.
    ASSERT_NE(editor->programs().createItem(TLedProgram::mbtime), ProgramModel::CreateOutcome::Refused);
    ProgramItem &item = editor->programs().itemAt(Program::Normal, 0);
    item.inmodeint = 3;
    ASSERT_TRUE(editor->programs().commitPending());

    window->previewDriver().previewItem(editor->programs(), Program::Normal, 0);
    EXPECT_EQ(activeTimers(), QStringList{"tmrtimeDraw"});
    EXPECT_EQ(timer("tmrtimeDraw")->interval(), 57);
    fire("tmrtimeDraw", 21); // the face has slid in, centred
    EXPECT_EQ(window->previewDriver().preview().player().phase(), EffectPhase::Holding);
    // The four columns at each end of the 16-row band stay dark, and more than 40 cells between
    // them are lit.
    int litInside = 0;
    for (int row = 0; row < 16; ++row) {
        for (const int column : {0, 1, 2, 3, 44, 45, 46, 47})
            EXPECT_FALSE(bandLit(column, row)) << column << ',' << row;
        for (int column = 4; column < 44; ++column)
            litInside += bandLit(column, row) ? 1 : 0;
    }
    EXPECT_GT(litInside, 40);
    windowtesting::saveScreenshot(*window, QStringLiteral("mainwindow-time-code3"));

    // Stopping halts every timer and leaves the band dark.
    window->previewDriver().stop();
    EXPECT_TRUE(activeTimers().isEmpty());
    EXPECT_FALSE(bandLit(10, 8));
}

TEST_F(MainWindowPreview, AnimationsFromTheChooserPlayInTheBandsPictureBox)
{
    ASSERT_NE(editor->programs().createItem(TLedProgram::mbtemp), ProgramModel::CreateOutcome::Refused);
    ASSERT_TRUE(editor->programs().commitPending());
    TfrmAnimation *chooser = window->windows().animationChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(editor->animationCatalogue().size(), 2);
    // Checking the second entry and pressing OK adds an animation item, giving two normal items.
    // It also starts the hold timer, with the gif playing in the picture box laid exactly over the
    // canvas picture.
    chooser->prepare(editor->programs(), editor->animationCatalogue());
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("chklstAnimation"));
    list->item(1)->setCheckState(Qt::Checked);
    chooser->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();

    EXPECT_EQ(editor->programs().itemCount(Program::Normal), 2);
    EXPECT_EQ(activeTimers(), QStringList{"tmrPreView"});
    EXPECT_EQ(timer("tmrPreView")->interval(), 1000);
    AnimationPictureBox *box = window->previewDriver().animationBox();
    ASSERT_NE(box->movie(), nullptr);
    EXPECT_EQ(box->movie()->fileName(), dir.filePath("video/2.gif"));
    EXPECT_EQ(box->movie()->speed(), 203);
    EXPECT_EQ(box->geometry(), QRect(CrossCanvas::pictureOrigin(), QSize(192, 192)));

    // The hold moves on to the temperature item after 18 s (the chooser's stop 5).
    fire("tmrPreView", 17);
    EXPECT_EQ(activeTimers(), QStringList{"tmrPreView"});
    // The eighteenth tick ends the hold: the temperature timer takes over and the box loses its
    // movie.
    fire("tmrPreView", 1);
    EXPECT_EQ(activeTimers(), QStringList{"tmrtemperatureDraw"});
    EXPECT_EQ(box->movie(), nullptr);
}

// What the text renderer hands over runs on the window's text timer.
TEST_F(MainWindowPreview, ATextPreviewStartSlidesOnTheTextTimer)
{
    // A 16 by 96 source with every cell lit slides left at 57 ms. Column 45 is dark before the
    // first tick. After one tick, columns 44 and 45 are lit in the top and bottom rows while
    // column 43 stays dark.
    TextPreviewStart start;
    start.motion = TextPreviewMotion::SlideLeft;
    start.source = TMyArray(16, std::vector<std::uint8_t>(96, 1));
    start.sourceWidth = 96;
    start.textTimerIntervalMs = 57;
    window->previewDriver().playTextPreview(start);
    EXPECT_EQ(activeTimers(), QStringList{"tmrShowText"});
    EXPECT_EQ(timer("tmrShowText")->interval(), 57);
    EXPECT_FALSE(bandLit(45, 0));
    fire("tmrShowText", 1);
    EXPECT_TRUE(bandLit(44, 0));
    EXPECT_TRUE(bandLit(45, 15));
    EXPECT_FALSE(bandLit(43, 0));
}

} // namespace
