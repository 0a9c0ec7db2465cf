/*
 * Checks the play and animations commands. play with --item prints at --ticks, or every --every
 * ticks, a header line of tick, phase, step and next-item count followed by 48 cross rows, so each
 * print takes 49 lines. play with --animation prints the file, the speed and the times at which
 * the program moves on. CliCatalogue gives these runs a home folder with an animation list and two
 * language files. Usage errors end with status 2 and no output.
 */
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The cross rows of `run` from output line `first` on.
QStringList crossRows(const CliRun &run, int first)
{
    // 48 lines, the rows of the cross; mid returns fewer when the output is shorter.
    return run.lines().mid(first, 48);
}

TEST(CliPlay, ACentredTimeFaceAfterTheEntryOfCodeThree)
{
    const CliRun run = runCli({"play", "--item", "time", "--effect", "3", "--ticks", "21", "--stay", "1",
                               "--at", "2026-05-01T09:05"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines().size(), 49);
    // After 21 ticks code 3 is already in phase 1, so the rows below show the face at rest.
    EXPECT_EQ(run.lines()[0], "tick 21 phase 1 step 42 next 0");
    // The same rows as the face standing still, centred.
    const CliRun face = runCli({"face", "time", "--font", "32", "--at", "2026-05-01T09:05"});
    ASSERT_EQ(face.status, 0);
    EXPECT_EQ(crossRows(run, 1), crossRows(face, 1));
}

TEST(CliPlay, PrintsEveryKTicksAndCountsNextItem)
{
    // Code 13 on a temperature face with speed 1: 64 ticks in, a 2000 ms
    // hold at 5 ms a tick (400 ticks), 64 out, then the next item: the same
    // one again.
    const CliRun run = runCli({"play", "--item", "temperature", "--effect", "13", "--ticks", "600", "--every",
                               "150", "--stay", "1", "--speed", "1", "--autoplay"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Four prints of 49 lines: 600 ticks printed every 150; 64 + 400 + 64 = 528 ticks, so the
    // prints at 150, 300 and 450 fall in the hold and the one at 600 comes after the next item
    // started.
    ASSERT_EQ(run.lines().size(), 4 * 49);
    EXPECT_EQ(run.lines()[0], "tick 150 phase 1 step 0 next 0");
    EXPECT_EQ(run.lines()[49], "tick 300 phase 1 step 0 next 0");
    EXPECT_EQ(run.lines()[98], "tick 450 phase 1 step 0 next 0");
    // Only the tick and the next count of the last header are fixed; its phase and step are left
    // open.
    EXPECT_TRUE(run.lines()[147].startsWith("tick 600 ")) << run.lines()[147].toStdString();
    EXPECT_TRUE(run.lines()[147].endsWith(" next 1")) << run.lines()[147].toStdString();
}

// At speed 1 the step grows by two a tick, so 48 ticks give step 96; tick 49 passes 96, the text
// starts again at step 0 and next counts 1. --at with :59 seconds is accepted.
TEST(CliPlay, TextSlidesOnTheTextTimerAndAtAcceptsSeconds)
{
    // "AB" is 16 columns: a picture of 48, gone once the step passes 96.
    const QStringList text = {"play", "--item",  "text", "--text",     "AB",   "--effect",
                              "3",    "--speed", "1",    "--autoplay", "--at", "2026-05-01T09:05:59"};
    const CliRun before = runCli(text + QStringList{"--ticks", "48"});
    ASSERT_EQ(before.status, 0) << before.err.toStdString();
    EXPECT_EQ(before.lines()[0], "tick 48 phase 0 step 96 next 0");
    const CliRun after = runCli(text + QStringList{"--ticks", "49"});
    EXPECT_EQ(after.lines()[0], "tick 49 phase 0 step 0 next 1");
}

// A still text stands as the text renderer draws its LD0 picture, and the
// pictures made for it do not stay in the home folder.
TEST(CliPlay, AStillTextIsTheRenderersPicture)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const CliRun picture =
        runCli({"render-text", "--text", "Pharmacie", "--out", "shown.bmp", "--grid", "LD0"}, home.path());
    ASSERT_EQ(picture.status, 0) << picture.err.toStdString();
    // The last 16 lines of render-text are the LD0 grid, 96 columns wide.
    const QStringList grid = picture.lines().mid(picture.lines().size() - 16);
    ASSERT_EQ(grid.first().size(), 96);
    // Listed after render-text wrote shown.bmp, so the later comparison catches only files that
    // play adds.
    const QStringList before = QDir(home.path()).entryList(QDir::Files);

    const CliRun run = runCli(
        {"play", "--item", "text", "--text", "Pharmacie", "--effect", "1", "--ticks", "1"}, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // After the header line, rows 16 to 31 of the 48 hold the 16 rows of text.
    const QStringList band = run.lines().mid(1 + 16, 16);
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(band[row], grid[row].left(48)) << row;
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), before);
}

class CliCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The lists feed the catalogue; LanguageAni=014 ties animation 14 to the language folders,
        // so with ENGLISH its file is read from SAnimination/English.
        testsupport::writeBytes(home.filePath("vividivu.ini"), "[AnimationList]\n"
                                                               "LDList=5,14\n"
                                                               "GBList=2\n"
                                                               "SpecilList=8\n"
                                                               "RandomList_FP=9\n"
                                                               "[GBAnimination]\n"
                                                               "LanguageAni=014\n"
                                                               "[Language]\n"
                                                               "Language=ENGLISH\n");
        // Language files sit under language/ in the home folder, named by the Language value.
        QDir(home.path()).mkpath("language");
        // Under ENGLISH the keys are the animation number minus one: 5 reads .4 Wave and 14 reads
        // .13 Pharmacy.
        testsupport::writeBytes(home.filePath("language/ENGLISH.ini"),
                                "[Translations]\nfiletypeForm.ComboBox2Items.4=Wave\n"
                                "filetypeForm.ComboBox2Items.13=Pharmacy\n");
        // FRANCAIS has only keys .0 and .1.
        testsupport::writeBytes(home.filePath("language/FRANCAIS.ini"),
                                "[Translations]\nfiletypeForm.ComboBox2Items.0=Vague\n"
                                "filetypeForm.ComboBox2Items.1=Pharmacie\n");
    }

    QTemporaryDir home;
};

TEST_F(CliCatalogue, AnimationsListsTheCatalogueOfTheCrosses)
{
    struct Case {
        QStringList arguments;
        QStringList lines;
    };
    // Each line holds the position, animation number, name, file and still file. With ENGLISH, 8
    // has no key .7 and shows Animination 8. With FRANCAIS the names follow the position, .0 and
    // .1 for the first two, the third falls back to Animination 3, and 14 uses the plain video
    // path. Without a serial the list is 2 and 8; the FP and GB serials give 2 and 9.
    const Case cases[] = {
        {{"--serial", "LD010-0006"},
         {"1\t5\tWave\tvideo/5.gif\tvideo/Ani_Static/5.gif",
          "2\t14\tPharmacy\tvideo/SAnimination/English/14.gif\tvideo/SAnimination/English/S/14.gif",
          "3\t8\tAnimination 8\tvideo/8.gif\tvideo/Ani_Static/8.gif"}},
        {{"--serial", "LD010-0006", "--language", "FRANCAIS"},
         {"1\t5\tVague\tvideo/5.gif\tvideo/Ani_Static/5.gif",
          "2\t14\tPharmacie\tvideo/14.gif\tvideo/Ani_Static/14.gif",
          "3\t8\tAnimination 3\tvideo/8.gif\tvideo/Ani_Static/8.gif"}},
        {{},
         {"1\t2\tAnimination 2\tvideo/2.gif\tvideo/Ani_Static/2.gif",
          "2\t8\tAnimination 8\tvideo/8.gif\tvideo/Ani_Static/8.gif"}},
        {{"--serial", "FP010-0001", "--serial", "GB010-0001"},
         {"1\t2\tAnimination 2\tvideo/2.gif\tvideo/Ani_Static/2.gif",
          "2\t9\tAnimination 9\tvideo/9.gif\tvideo/Ani_Static/9.gif"}},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli(QStringList{"animations"} + c.arguments, home.path());
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.lines(), c.lines) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CliCatalogue, AnAnimationMovesTheProgramOnAfterItsStay)
{
    // Stay 5 gives a move every 10000 ms, so 35 s holds three; below, stay 1 gives 2000 ms and 3.9
    // s holds one.
    const CliRun run = runCli({"play", "--animation", "14", "--stay", "5", "--speed", "1", "--seconds", "35",
                               "--serial", "LD010-0006"},
                              home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines(), (QStringList{"file video/SAnimination/English/14.gif", "speed 305", "next 10000",
                                        "next 20000", "next 30000"}));
    // --static takes the still file under Ani_Static.
    const CliRun still = runCli({"play", "--animation", "5", "--static", "--stay", "1", "--speed", "7",
                                 "--seconds", "3.9", "--serial", "LD110-0001"},
                                home.path());
    EXPECT_EQ(still.lines(), (QStringList{"file video/Ani_Static/5.gif", "speed 70", "next 2000"}));
    // Animation 2 is not in the LD010-0006 catalogue listed above, so play refuses it with status
    // 1.
    const CliRun missing = runCli({"play", "--animation", "2", "--stay", "1", "--speed", "7", "--seconds",
                                   "3", "--serial", "LD010-0006"},
                                  home.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "veltrano-cli play: animation 2 is not offered for these crosses\n");
}

TEST(CliPlay, UsageErrorsAreExplained)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    // --stay takes only 1, 3, 5, 7 or 9, --speed refuses 4, and --seconds is needed with
    // --animation as --ticks is with --item.
    const Case cases[] = {
        {{"play", "--ticks", "3"}, usageError("play", "give either --item or --animation")},
        {{"play", "--item", "clock", "--effect", "3", "--ticks", "1"},
         usageError("play", "--item must be time, date, temperature or text")},
        {{"play", "--item", "time", "--effect", "19", "--ticks", "1"},
         usageError("play", "--effect must be a code 0..18")},
        {{"play", "--item", "time", "--effect", "3"}, usageError("play", "--ticks is needed")},
        {{"play", "--item", "time", "--effect", "3", "--ticks", "1", "--stay", "4"},
         usageError("play", "--stay must be 1, 3, 5, 7 or 9")},
        {{"play", "--item", "time", "--effect", "3", "--ticks", "1", "--every", "0"},
         usageError("play", "--every must be a number of ticks from 1")},
        {{"play", "--item", "time", "--effect", "3", "--ticks", "1", "--at", "2026-05-01 09:05"},
         usageError("play", "--at must be a local time YYYY-MM-DDTHH:MM[:SS]")},
        {{"play", "--animation", "3", "--stay", "5", "--speed", "4", "--seconds", "1"},
         usageError("play", "--speed must be 1, 2, 3, 5 or 7")},
        {{"play", "--animation", "3", "--stay", "5", "--speed", "3"},
         usageError("play", "--seconds is needed")},
        {{"animations", "extra"}, usageError("animations", "unexpected argument extra")},
    };
    // Each case fails before anything is played: usageError's text on the error stream and no
    // output lines.
    for (const Case &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message.toStdString();
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(run.lines().isEmpty());
    }
}

} // namespace
